/*
 * Holds the providers through which the rest of the program reads the reports of the open hotel. A
 * report provider runs readReport, which may watch the live tick and then calls the service that
 * reportsApiProvider gives for the current hotel. reportFamily makes the providers that need a
 * key, such as a span or a month, while those without a key call readReport directly.
 * refreshReports drops kept results on demand.
 */
#include "reports_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/state/provider_container.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace {

// Whether a report also depends on the live tick or is left as first read.
enum class OnTick { readAgain, keep };

// A report through the open hotel's service.
template <typename T> QCoro::Task<T> readThroughApi(Ref &ref, std::function<QCoro::Task<T>(ReportsApi &)> call)
{
    // This copy of the pointer keeps the service alive until the reading ends. The coroutines of
    // ReportsApi use its members, so they must not outlive it, even if the hotel changes
    // meanwhile.
    const std::shared_ptr<ReportsApi> api = ref.watch(reportsApiProvider);
    // The pointer is null while no hotel is open. As this is a coroutine, the error arrives
    // through the task and not at the call.
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api);
    co_return co_await reading;
}

// Every report, each time it runs, and again on the live tick unless it is kept.
template <typename T>
QCoro::Task<T> readReport(Ref &ref, std::function<QCoro::Task<T>(ReportsApi &)> call, OnTick onTick = OnTick::readAgain)
{
    // Watched here, before the reading starts, so the dependency is in place while the request is
    // still under way.
    if (onTick == OnTick::readAgain)
        ref.watch(liveTickProvider);
    return readThroughApi<T>(ref, std::move(call));
}

template <typename T, typename Key>
AsyncFamily<T, Key> reportFamily(
    std::function<QCoro::Task<T>(ReportsApi &, const Key &)> call, OnTick onTick = OnTick::readAgain)
{
    // The outer lambda outlives this function and therefore holds its own copies of call and
    // onTick. The inner one copies the key as well, because the reading may go on after the
    // reference passed in has ended.
    return AsyncFamily<T, Key>(
        [call, onTick](Ref &ref, const Key &key) {
            return readReport<T>(ref, [call, key](ReportsApi &api) { return call(api, key); }, onTick);
        },
        Lifetime::AutoDispose);
}

} // namespace

const Provider<std::shared_ptr<ReportsApi>> reportsApiProvider([](Ref &ref) -> std::shared_ptr<ReportsApi> {
    // Depends on the selected id alone, and a different id leads to a new ReportsApi, which in
    // turn makes the reports that watch this provider run again.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<ReportsApi>(ref.read(apiProvider), *hotelId);
});

const NotifierProvider<RepTimeController> repTimeProvider;

const AsyncFamily<RepWork, RepSpan> repWorkProvider =
    reportFamily<RepWork, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.work(span); });

const AsyncProvider<RepDuesList> repDuesProvider(
    [](Ref &ref) { return readReport<RepDuesList>(ref, [](ReportsApi &api) { return api.dues(); }); },
    Lifetime::AutoDispose);

const AsyncFamily<RepMoneyByPerson, RepSpan> repMoneyProvider =
    reportFamily<RepMoneyByPerson, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.money(span); });

// The key includes `all`, so the first payments and the full list of one person are separate
// entries.
const AsyncFamily<RepPersonPayments, RepPersonKey> repPersonProvider = reportFamily<RepPersonPayments, RepPersonKey>(
    [](ReportsApi &api, const RepPersonKey &key) { return api.person(key.userId, key.span, key.all); });

const AsyncFamily<RepCancelled, RepSpan> repCancelledProvider =
    reportFamily<RepCancelled, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.cancelled(span); });

const AsyncFamily<RepOperators, RepSpan> repOperatorsProvider =
    reportFamily<RepOperators, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.operators(span); });

const AsyncFamily<RepOperator, RepOperatorKey> repOperatorProvider = reportFamily<RepOperator, RepOperatorKey>(
    [](ReportsApi &api, const RepOperatorKey &key) { return api.tourOperator(key.key, key.span); });

const AsyncFamily<RepRegister, RepSpan> repRegisterProvider =
    reportFamily<RepRegister, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.guestRegister(span); });

const AsyncFamily<RepSeasons, RepSpan> repSeasonsProvider =
    reportFamily<RepSeasons, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.seasons(span); });

const AsyncFamily<RepRooms, RepSpan> repRoomsProvider =
    reportFamily<RepRooms, RepSpan>([](ReportsApi &api, const RepSpan &span) { return api.rooms(span); });

const AsyncProvider<RepBooksList> repBooksProvider(
    [](Ref &ref) { return readReport<RepBooksList>(ref, [](ReportsApi &api) { return api.books(); }); },
    Lifetime::AutoDispose);

// No year is a key of its own, held apart from the same financial year asked for by number.
const AsyncFamily<RepFilledYear, std::optional<int>> repFilledProvider = reportFamily<RepFilledYear, std::optional<int>>(
    [](ReportsApi &api, const std::optional<int> &fy) { return api.filled(fy); });

// The key is the whole date although only its month is sent, so callers should pass one fixed day,
// such as the first, to share an entry.
const AsyncFamily<RepFilledMonth, QDate> repFilledMonthProvider =
    reportFamily<RepFilledMonth, QDate>([](ReportsApi &api, const QDate &month) { return api.filledMonth(month); });

const AsyncFamily<RepNight, QDate> repNightProvider =
    reportFamily<RepNight, QDate>([](ReportsApi &api, const QDate &date) { return api.night(date); });

// RepTime compares by its key() text, so two equal choices share one entry.
const AsyncFamily<RepDashboard, RepTime> repDashboardProvider =
    reportFamily<RepDashboard, RepTime>([](ReportsApi &api, const RepTime &time) { return api.dashboard(time); });
const AsyncProvider<RepSummary> repSummaryProvider(
    [](Ref &ref) { return readReport<RepSummary>(ref, [](ReportsApi &api) { return api.todaySummary(); }); },
    Lifetime::AutoDispose);
// Kept on the tick, so a workbook's figures do not change while it is in use.
const AsyncFamily<RepMonthExcel, QDate> repMonthExcelProvider = reportFamily<RepMonthExcel, QDate>(
    [](ReportsApi &api, const QDate &month) { return api.monthExcel(month); }, OnTick::keep);

void refreshReports(ProviderContainer &container)
{
    // The families have different types, so they are reached through their common base. The list
    // is written by hand: a new family is refreshed here only once it is added.
    for (const FamilyBase *family : std::initializer_list<const FamilyBase *> { &repDashboardProvider, &repFilledProvider,
             &repFilledMonthProvider, &repNightProvider, &repRoomsProvider, &repSeasonsProvider, &repRegisterProvider,
             &repOperatorsProvider, &repOperatorProvider, &repCancelledProvider, &repMoneyProvider, &repPersonProvider,
             &repWorkProvider })
        container.invalidate(*family);
    // These two have no key and are not families, so each is invalidated by itself.
    container.invalidate(repBooksProvider);
    container.invalidate(repDuesProvider);
}
