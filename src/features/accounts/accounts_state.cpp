/*
 * Supplies the open hotel's books to the screens as cached, watchable answers. Each read goes
 * through one service object, made for the open hotel's id, so opening another hotel replaces the
 * service and the answers that depend on it. Most providers differ only in the service call and in
 * how their text key becomes dates or ids; two helpers decide whether a read is repeated on the
 * live tick. After a write, refreshAccounts marks the cached answers stale.
 */
#include "accounts_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_read.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_state.h"
#include "features/setup/setup_data/setup_dates.h"

#include <stdexcept>

namespace {

// One read through the open hotel's accounts service, again on every live tick.
template <typename T> QCoro::Task<T> readBooks(Ref &ref, std::function<QCoro::Task<T>(AccountsApi &)> call)
{
    return readLive<AccountsApi, T>(ref, accountsApiProvider, std::move(call));
}

// The same, left alone by the live tick.
template <typename T> QCoro::Task<T> readBooksOnce(Ref &ref, std::function<QCoro::Task<T>(AccountsApi &)> call)
{
    // Watched before the first suspension, so the read depends on the service and is made again
    // when another hotel brings a new one. The local shared pointer also keeps this service alive
    // until the read ends, even if the hotel is changed meanwhile.
    const std::shared_ptr<AccountsApi> api = ref.watch(accountsApiProvider);
    // With no hotel open the service is null. The exception is carried by the task, so the watcher
    // gets a failure and not an endless loading state.
    if (!api)
        throw std::runtime_error("no hotel is open");
    // `call` is a by-value parameter and so lives in the coroutine's frame; whatever its closure
    // captured, such as an id, stays valid across the wait.
    auto reading = call(*api);
    co_return co_await reading;
}

} // namespace

const Provider<std::shared_ptr<AccountsApi>> accountsApiProvider([](Ref &ref) -> std::shared_ptr<AccountsApi> {
    // Only the id is selected: a change in the hotel's rights or name does not make a new service,
    // which would read every watched answer again.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    // The api is read, not watched, so a change there does not by itself rebuild the service.
    return std::make_shared<AccountsApi>(ref.read(apiProvider), *hotelId);
});

const AsyncProvider<AccBooks> accBooksProvider(
    [](Ref &ref) { return readBooks<AccBooks>(ref, [](AccountsApi &api) { return api.books(); }); },
    Lifetime::AutoDispose);

const AsyncProvider<AccOverview> accOverviewProvider(
    [](Ref &ref) { return readBooks<AccOverview>(ref, [](AccountsApi &api) { return api.overview(); }); },
    Lifetime::AutoDispose);

const AsyncProvider<AccDesk> deskProvider(
    [](Ref &ref) { return readBooks<AccDesk>(ref, [](AccountsApi &api) { return api.desk(); }); },
    Lifetime::AutoDispose);

const AsyncProvider<AccOpening> openingProvider(
    [](Ref &ref) { return readBooks<AccOpening>(ref, [](AccountsApi &api) { return api.opening(); }); },
    Lifetime::AutoDispose);

// Kept when nothing watches it, unlike the other answers, so a later watcher finds the names at
// once.
const AsyncProvider<AccLedgerNames> accLedgerNamesProvider(
    [](Ref &ref) { return readBooks<AccLedgerNames>(ref, [](AccountsApi &api) { return api.ledgerNames(); }); },
    Lifetime::KeepAlive);

const AsyncFamily<DayBookPage, DayBookKey> dayBookProvider(
    [](Ref &ref, const DayBookKey &key) {
        // The key is captured by copy because the closure is stored for the read and can run or
        // resume after this function's reference has ended. The families below do the same with
        // their ids and days.
        return readBooks<DayBookPage>(ref, [key](AccountsApi &api) {
            // Keys hold days as text, which gives them plain comparison as cache keys; they become
            // dates only here, at the call. Two keys that differ in any field, even just the skip,
            // are separate cached pages.
            return api.dayBook(ymdDate(key.from), ymdDate(key.to), key.q, key.type, false, key.skip);
        });
    },
    Lifetime::AutoDispose);

const AsyncFamily<Voucher, QString> voucherProvider(
    [](Ref &ref, const QString &id) {
        return readBooks<Voucher>(ref, [id](AccountsApi &api) { return api.voucher(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<AccExpenses, QString> expensesProvider(
    [](Ref &ref, const QString &day) {
        return readBooks<AccExpenses>(ref, [day](AccountsApi &api) { return api.expenses(ymdDate(day)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<AccStatement, StatementKey> statementProvider(
    [](Ref &ref, const StatementKey &key) {
        return readBooks<AccStatement>(
            ref, [key](AccountsApi &api) { return api.statement(key.ledgerId, ymdDate(key.from), ymdDate(key.to)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<TrialBalance, QString> trialBalanceProvider(
    [](Ref &ref, const QString &on) {
        return readBooks<TrialBalance>(ref, [on](AccountsApi &api) { return api.trialBalance(ymdDate(on)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<ProfitLoss, PeriodKey> profitLossProvider(
    [](Ref &ref, const PeriodKey &key) {
        return readBooks<ProfitLoss>(
            ref, [key](AccountsApi &api) { return api.profitLoss(ymdDate(key.from), ymdDate(key.to)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<BalanceSheet, QString> balanceSheetProvider(
    [](Ref &ref, const QString &on) {
        return readBooks<BalanceSheet>(ref, [on](AccountsApi &api) { return api.balanceSheet(ymdDate(on)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<GstMonth, QString> gstMonthProvider(
    [](Ref &ref, const QString &day) {
        return readBooks<GstMonth>(ref, [day](AccountsApi &api) { return api.gst(ymdDate(day)); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<BookingAccount, QString> bookingAccountProvider(
    [](Ref &ref, const QString &id) {
        return readBooks<BookingAccount>(ref, [id](AccountsApi &api) { return api.bookingAccount(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<LedgerUse, QString> ledgerUseProvider(
    [](Ref &ref, const QString &id) {
        return readBooks<LedgerUse>(ref, [id](AccountsApi &api) { return api.ledgerUse(id); });
    },
    Lifetime::AutoDispose);

// An empty optional is a successful answer, meaning the ledger has no link; a failed read is
// reported apart from it.
const AsyncFamily<std::optional<ShareLink>, QString> statementLinkProvider(
    [](Ref &ref, const QString &id) {
        return readBooks<std::optional<ShareLink>>(ref, [id](AccountsApi &api) { return api.statementLinkOf(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<std::optional<QByteArray>, QString> photoProvider(
    [](Ref &ref, const QString &id) {
        // Read once for as long as it is watched: the bytes are not fetched again on each live
        // tick.
        return readBooksOnce<std::optional<QByteArray>>(ref, [id](AccountsApi &api) { return api.photo(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<JoinPreview, JoinKey> joinPreviewProvider(
    [](Ref &ref, const JoinKey &key) {
        // The order matters: `into` is the ledger that stays and `from` the one that goes into it.
        // Swapping them would be a different key and preview the opposite join.
        return readBooksOnce<JoinPreview>(ref, [key](AccountsApi &api) { return api.joinPreview(key.into, key.from); });
    },
    Lifetime::AutoDispose);

void refreshAccounts(ProviderContainer &container)
{
    // Families are named without a key, so every cached page, entry or period is covered, not just
    // the one on screen. The service itself is not invalidated, as a write does not change the
    // hotel.
    container.invalidate(bookingAccountProvider);
    container.invalidate(accBooksProvider);
    container.invalidate(accOverviewProvider);
    container.invalidate(dayBookProvider);
    container.invalidate(accLedgerNamesProvider);
    container.invalidate(voucherProvider);
    container.invalidate(statementProvider);
    container.invalidate(trialBalanceProvider);
    container.invalidate(profitLossProvider);
    container.invalidate(balanceSheetProvider);
    container.invalidate(gstMonthProvider);
    container.invalidate(expensesProvider);
    container.invalidate(deskProvider);
    container.invalidate(openingProvider);
    // Bills are kept by their own feature, so a write in the books has to refresh them separately.
    refreshBills(container);
}
