/*
 * Builds the route table from small helpers, each returning a Route with the closure that makes
 * its page. The closures hold the container by reference and get the router as an argument when
 * they run. They read path parameters, query values and the location's extra, and hand them to the
 * page constructors. The entry pages stand beside the shell route, whose children are the pages
 * shown inside AppShell.
 */
#include "app_routes.h"

#include "core/routing/router.h"
#include "features/accounts/accounts_page.h"
#include "features/activity/activity_screen.h"
#include "features/bills/bill_detail_page.h"
#include "features/bills/bills_page.h"
#include "features/bookings/booking_detail.h"
#include "features/bookings/bookings_page.h"
#include "features/calendar/calendar_page.h"
#include "features/frontdesk/board_page.h"
#include "features/guests/docs_settings_page.h"
#include "features/home/home_page.h"
#include "features/hotels/choose_hotel_screen.h"
#include "features/more/settings_page.h"
#include "features/not_added/not_added_screen.h"
#include "features/reports/reports_page.h"
#include "features/setup/hotel_setup_page.h"
#include "features/shell/app_shell.h"
#include "features/signin/sign_in_screen.h"
#include "features/splash/splash_screen.h"
#include "features/team/role_permissions_screen.h"
#include "features/team/team_screen.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The top-level pages and the frame: they rise into place.
const PageTransition fade { 500ms, 350ms, Easing::standard, QPointF(0, 0.025), false };
// The pages inside the frame: they come in from the right, and not at all with motion reduced.
const PageTransition page { 380ms, 260ms, Easing::standard, QPointF(0.02, 0), true };

template <typename P> Route plain(QString pattern, const PageTransition &transition)
{
    return Route::page(std::move(pattern), transition, [](const RouteState &, Router &) { return new P; });
}

// A page outside the frame: it reads the session from the container and moves on by the router.
template <typename P> Route entryPage(QString pattern, ProviderContainer &container)
{
    return Route::page(std::move(pattern), fade,
        [&container](const RouteState &, Router &router) { return new P(container, router); });
}

// A page inside the frame that reads the container and moves on by the router.
template <typename P> Route withState(QString pattern, ProviderContainer &container)
{
    return Route::page(std::move(pattern), page,
        [&container](const RouteState &, Router &router) { return new P(container, router); });
}

// A booking has two locations: the child route "/app/bookings/42" and the list with "?open=42". On
// a desktop redirectFor turns the first into the second, so BookingDetailPage serves the other
// screen sizes. The query name "open" must stay the same in both places.
Route bookings(ProviderContainer &container)
{
    return Route::page(u"/app/bookings"_s, page,
        [&container](const RouteState &state, Router &router) {
            return new BookingsPage(container, router, u"upcoming"_s, state.query(u"open"_s));
        },
        { Route::page(u":id"_s, page, [&container](const RouteState &state, Router &router) {
            // The page takes a plain string, so a missing id would reach it as an empty one.
            return new BookingDetailPage(container, router, state.parameter(u"id"_s).value_or(QString()));
        }) });
}

// Follows the same scheme as bookings: redirectFor sends "/app/bills/42" to "/app/bills?open=42"
// on a desktop, and the child route shows the bill elsewhere.
Route bills(ProviderContainer &container)
{
    return Route::page(u"/app/bills"_s, page,
        [&container](const RouteState &state, Router &router) {
            // Only "tab=dues" gives true; another value, or no tab at all, gives false.
            return new BillsPage(container, router, state.query(u"tab"_s) == u"dues"_s, state.query(u"open"_s));
        },
        { Route::page(u":id"_s, page, [&container](const RouteState &state, Router &router) {
            return new BillDetailPage(container, router, state.parameter(u"id"_s).value_or(QString()));
        }) });
}

// The accounts page, one route per pattern and each a page of its own (a section never stands
// over the overview): "/app/accounts", then "ledger/:id" and "entry/:id" before ":tab".
Route accounts(ProviderContainer &container, const QString &below = {})
{
    // `below` is copied into the closure, since the caller's string is a temporary. It holds the
    // pattern and not the visited path, so comparing it tells which of the four accounts routes
    // was matched.
    return Route::page(u"/app/accounts"_s + below, page, [&container, below](const RouteState &state, Router &router) {
        const std::optional<QString> id = state.parameter(u"id"_s);
        // The id goes into a different argument for each kind: "/app/accounts/ledger/7" passes "7"
        // as the first optional with the stmt tab, "/app/accounts/entry/7" passes it as the second
        // with the day tab.
        if (below == u"/ledger/:id"_s)
            return new AccountsPage(container, router, AccTab::stmt, id, std::nullopt);
        if (below == u"/entry/:id"_s)
            return new AccountsPage(container, router, AccTab::day, std::nullopt, id);
        // Reached by the bare overview and by "/:tab"; both leave it to AccTab::of to pick the tab
        // from the whole path.
        return new AccountsPage(container, router, AccTab::of(state.location.path()), std::nullopt, std::nullopt);
    });
}

// A bare "/app/reports" without a query may never get here: redirectFor sends a user whose hotel
// grants "register.export" on to "/app/reports/police". With a query the location stays.
Route reports(ProviderContainer &container)
{
    const auto build = [&container](const RouteState &state, Router &router) -> QWidget * {
        const std::optional<QString> name = state.parameter(u"rep"_s);
        // The parent route has no "rep" parameter and so passes no kind; "/app/reports/police"
        // passes "police" through RepKind::of. The query map goes along in both cases.
        return new ReportsPage(container, router, name ? RepKind::of(*name) : std::nullopt, state.location.queryMap());
    };
    return Route::page(u"/app/reports"_s, page, build, { Route::page(u":rep"_s, page, build) });
}

// The role travels from the list to its page as the location's extra and not in the path. A typed
// "/app/team/role" therefore carries none, and redirectFor sends it back to "/app/team".
Route team(ProviderContainer &container)
{
    const auto role = [&container](const RouteState &state, Router &router) {
        // The redirect lets this page show only with its role.
        const TeamRole *given = state.location.extraAs<TeamRole>();
        // The blank role only keeps the dereference valid if the page is ever built without an
        // extra.
        return new RolePermissionsScreen(container, given ? *given : TeamRole({}, {}, {}, false, {}, 0),
            router.backTo(Location(u"/app/team"_s)));
    };
    return Route::page(
        u"/app/team"_s, page,
        [&container](const RouteState &, Router &router) {
            // The callback refers to the router object itself, not to the builder's parameter, so
            // it still works after the builder has returned, for as long as the router lives.
            return new TeamScreen(container, router.backTo(Location(u"/app/settings"_s)),
                [&router](const TeamRole &role) { router.go(Location(u"/app/team/role"_s, {}, role)); });
        },
        { Route::page(u"role"_s, page, role) });
}

// The page is given two ways out: back, with settings as the target, and a callback that goes on
// to the team page.
Route setup(ProviderContainer &container)
{
    return Route::page(u"/app/setup"_s, page, [&container](const RouteState &, Router &router) {
        return new HotelSetupPage(container, router.backTo(Location(u"/app/settings"_s)),
            [&router] { router.go(Location(u"/app/team"_s)); });
    });
}

// Both query values are passed on as they stand: "/app/activity?who=u1&name=Rina" hands over "u1"
// and "Rina".
Route activity(ProviderContainer &container)
{
    return Route::page(u"/app/activity"_s, page, [&container](const RouteState &state, Router &router) {
        return new ActivityScreen(container, router.backTo(Location(u"/app/settings"_s)), state.query(u"who"_s),
            state.query(u"name"_s));
    });
}

Route docs(ProviderContainer &container)
{
    return Route::page(u"/app/docs"_s, page, [&container](const RouteState &, Router &router) {
        return new DocsSettingsPage(container, router.backTo(Location(u"/app/settings"_s)));
    });
}

Route frame(ProviderContainer &container)
{
    // The first callback makes the AppShell around `pages`, the widget it is given for the inner
    // pages. The second receives a shell that already stands and only tells it the new path.
    return Route::shell(
        u"shell"_s, fade,
        [&container](const RouteState &state, QWidget *pages, Router &router) {
            return new AppShell(container, router, state.location.path(), pages);
        },
        [](QWidget *shell, const RouteState &state) {
            // The shell arrives as a plain QWidget; a null pointer or another type is passed over.
            if (auto *appShell = dynamic_cast<AppShell *>(shell))
                appShell->setLocation(state.location.path());
        },
        { withState<HomePage>(u"/app"_s, container), withState<RoomBoardPage>(u"/app/rooms"_s, container),
            withState<CalendarPage>(u"/app/calendar"_s, container), bookings(container), bills(container), accounts(container),
            accounts(container, u"/ledger/:id"_s), accounts(container, u"/entry/:id"_s), accounts(container, u"/:tab"_s),
            reports(container),
            setup(container), team(container), activity(container),
            withState<SettingsPage>(u"/app/settings"_s, container),
            docs(container) });
}

} // namespace

// redirectFor and homeFor spell out several of these patterns themselves, among them "/signin",
// "/not-added", "/hotels" and "/app". A pattern renamed here must be renamed there too, or the
// redirect leads to a location without a route.
std::vector<Route> appRoutes(ProviderContainer &container)
{
    return { entryPage<SplashScreen>(u"/"_s, container), entryPage<SignInScreen>(u"/signin"_s, container),
        entryPage<NotAddedScreen>(u"/not-added"_s, container),
        entryPage<ChooseHotelScreen>(u"/hotels"_s, container), frame(container) };
}
