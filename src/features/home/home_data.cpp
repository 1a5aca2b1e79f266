/*
 * Loads a few history entries, keeps the put-away flag of the setup card in the preferences, and
 * refreshes the home page. homeRefreshSteps() picks the steps by the user's rights in the hotel
 * and invalidateStep() maps each to its provider, so a new step needs a place in both.
 */
#include "home_data.h"

#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_state.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/calendar_data.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/team/team_screens.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int recentLimit = 4;

} // namespace

const AsyncProvider<QList<ActivityItem>> recentActivityProvider(
    [](Ref &ref) -> QCoro::Task<QList<ActivityItem>> {
        // The value is not used: watching it is what runs this body again on a tick.
        ref.watch(liveTickProvider);
        const std::optional<HotelSummary> hotel = ref.watch(currentHotelProvider);
        if (!hotel || !hotel->can(u"activity.view"_s))
            co_return QList<ActivityItem> {};
        auto request = fetchActivity(ref.read(apiProvider), hotel->id(), { .limit = recentLimit });
        co_return (co_await request).items;
    },
    Lifetime::AutoDispose);

QString setupHiddenKey(const QString &hotelId) { return u"home_setup_hidden_"_s + hotelId; }

SetupCardHidden::SetupCardHidden(QString hotelId)
    : hotelId(std::move(hotelId))
{ }

bool SetupCardHidden::build(Ref &ref)
{
    // Read, not watched: within a run the flag changes through hide(). A hotel with nothing stored
    // shows the card.
    return ref.read(sharedPrefsProvider)->getBool(setupHiddenKey(hotelId)).value_or(false);
}

void SetupCardHidden::hide()
{
    setState(true);
    ref().read(sharedPrefsProvider)->setBool(setupHiddenKey(hotelId), true);
}

const NotifierFamily<SetupCardHidden, QString> setupCardHiddenProvider;

QList<HomeRefresh> homeRefreshSteps(const HotelSummary &hotel)
{
    // These five run for everyone; a user with "activity.view" but not "team.manage" gets six
    // steps.
    QList<HomeRefresh> steps { HomeRefresh::setup, HomeRefresh::today, HomeRefresh::board, HomeRefresh::calendar,
        HomeRefresh::moneyToday };
    if (hotel.can(u"activity.view"_s))
        steps << HomeRefresh::activity;
    if (hotel.can(u"team.manage"_s))
        steps << HomeRefresh::members;
    return steps;
}

namespace {

void invalidateStep(ProviderContainer &container, HomeRefresh step)
{
    // Without a default, compilers can warn when a new step has no case.
    switch (step) {
    case HomeRefresh::setup:
        container.invalidate(setupProvider);
        return;
    case HomeRefresh::today:
        container.invalidate(todayProvider);
        return;
    case HomeRefresh::board:
        container.invalidate(boardProvider);
        return;
    case HomeRefresh::calendar:
        container.invalidate(calendarProvider);
        return;
    case HomeRefresh::moneyToday:
        container.invalidate(moneyTodayProvider);
        return;
    case HomeRefresh::activity:
        container.invalidate(recentActivityProvider);
        return;
    case HomeRefresh::members:
        container.invalidate(membersProvider);
        return;
    }
}

} // namespace

QCoro::Task<> refreshHome(ProviderContainer &container)
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // Without an open hotel the user is not read again either.
    if (!hotel)
        co_return;
    for (const HomeRefresh step : homeRefreshSteps(*hotel))
        invalidateStep(container, step);
    // The invalidations above stand even if this read fails.
    try {
        auto reload = container.notifier(authProvider).reloadMe();
        co_await reload;
    } catch (const std::exception &) {
        // The page stays as it was; the indicator ends.
    }
}
