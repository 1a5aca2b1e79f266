// The application's route table: which page each location builds, with which arguments.

#include "core/widgets/controls/painted_control.h"
#include "app/app_router.h"
#include "core/layout/page_placeholder.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/theme/ctx_root.h"
#include "fake_clock.h"
#include "features/accounts/accounts_page.h"
#include "features/shell/app_shell.h"
#include "features/team/team_role.h"
#include "fixed_session.h"
#include "shoot.h"
#include "features/bills/bills_page.h"
#include "test_main.h"


using namespace Qt::StringLiterals;

namespace {

// Signed in with the hotel open, the router shown in a window of a width.
struct Desk {
    // The session and the chosen hotel are put in the container before the router is read from it,
    // so the router starts out signed in with a hotel open.
    explicit Desk(int width)
        : container(fixedSession())
    {
        fixedAuth(container).become(signedInWith(2));
        fixedHotel(container).choose(hotelSummary(u"h1"_s));
        // Owned by the window, like the view below. It carries the same width as the window shown,
        // so a page that asks the context and one that measures itself get the same answer.
        new CtxRoot(&window, Ctx { .width = qreal(width) });
        view = new RouterView(container.read(routerProvider), &window);
        showWithContext(&window, { .width = width, .height = 700 });
        // The window has no layout, so the view is sized by hand, after showing has given the
        // window its size.
        view->setGeometry(window.rect());
    }
    Router &router() { return view->router(); }
    // The page on top, inside the frame when there is one.
    QWidget *top()
    {
        // The outer stack holds either a bare page or the frame, and the frame has a PageStack of
        // its own, whose top is then the page meant. Call it only after a location has been built,
        // as the outer top is used without a null check.
        QWidget *shown = view->stack().top();
        if (auto *inner = shown->findChild<PageStack *>())
            shown = inner->top();
        return shown;
    }
    // The same when it is a placeholder still.
    PagePlaceholder *page() { return dynamic_cast<PagePlaceholder *>(top()); }

    // Members are destroyed in reverse order: the window goes first and takes the view and the
    // CtxRoot with it while the container is still alive, and the clock outlives them all.
    FakeClock clock;
    ProviderContainer container;
    QWidget window;
    RouterView *view;
};

} // namespace

// Each test builds its own Desk, so no location, session or page carries over from one test or
// data row to the next.
class AppRoutesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row gives what is typed and what the router should report afterwards. The two differ where
    // a route sends the user on, so location is checked as well as page.
    void eachLocationBuildsItsPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withRole");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("arguments");
        // Fills in what most rows share: a width of 1280 and no role. The one row that carries a
        // role is added without this helper.
        const auto row = [](const char *name, const QString &typed, const QString &location, const QString &page,
                             const QString &arguments, int width = 1280) {
            QTest::newRow(name) << typed << width << false << location << page << arguments;
        };
        row("home", u"/app"_s, u"/app"_s, u"HomePage"_s, u""_s);
        row("room board", u"/app/rooms"_s, u"/app/rooms"_s, u"RoomBoardPage"_s, u""_s);
        row("calendar", u"/app/calendar"_s, u"/app/calendar"_s, u"CalendarPage"_s, u""_s);
        row("bookings", u"/app/bookings"_s, u"/app/bookings"_s, u"BookingsPage"_s, u""_s);
        // The same typed location ends in two ways. At 1280 it becomes the list with open=42 in
        // the query; at 500, in the next row, it stays as typed and builds the detail page. The
        // bill rows below follow the same rule.
        row("a booking on a desktop", u"/app/bookings/42"_s, u"/app/bookings?open=42"_s, u"BookingsPage"_s,
            u""_s);
        row("a booking on a phone", u"/app/bookings/42"_s, u"/app/bookings/42"_s, u"BookingDetailPage"_s, u""_s, 500);
        row("the bills on their dues", u"/app/bills?tab=dues"_s, u"/app/bills?tab=dues"_s, u"BillsPage"_s, u""_s);
        // An unknown tab is not corrected in the location, which stays as typed. What the page
        // makes of it is checked in theBillsPageTakesItsTabFromTheQuery.
        row("the bills with another tab", u"/app/bills?tab=x"_s, u"/app/bills?tab=x"_s, u"BillsPage"_s, u""_s);
        row("a bill on a desktop", u"/app/bills/7"_s, u"/app/bills?open=7"_s, u"BillsPage"_s, u""_s);
        row("a bill on a phone", u"/app/bills/7"_s, u"/app/bills/7"_s, u"BillDetailPage"_s, u""_s, 500);
        row("accounts", u"/app/accounts"_s, u"/app/accounts"_s, u"AccountsPage"_s,
            u"tab: home · ledgerId: none · voucherId: none"_s);
        row("a ledger's statement", u"/app/accounts/ledger/7"_s, u"/app/accounts/ledger/7"_s, u"AccountsPage"_s,
            u"tab: stmt · ledgerId: 7 · voucherId: none"_s);
        row("one entry of the day book", u"/app/accounts/entry/9"_s, u"/app/accounts/entry/9"_s, u"AccountsPage"_s,
            u"tab: day · ledgerId: none · voucherId: 9"_s);
        row("a section by its segment", u"/app/accounts/gst"_s, u"/app/accounts/gst"_s, u"AccountsPage"_s,
            u"tab: gst · ledgerId: none · voucherId: none"_s);
        row("profit and loss", u"/app/accounts/profit-loss"_s, u"/app/accounts/profit-loss"_s, u"AccountsPage"_s,
            u"tab: pl · ledgerId: none · voucherId: none"_s);
        // "ledger" without an id names no section, so the page falls back to its home tab and the
        // ledger stays none, while the location is left as typed.
        row("an unknown section", u"/app/accounts/ledger"_s, u"/app/accounts/ledger"_s, u"AccountsPage"_s,
            u"tab: home · ledgerId: none · voucherId: none"_s);
        row("reports", u"/app/reports?g=money"_s, u"/app/reports?g=money"_s, u"ReportsPage"_s, u""_s);
        row("a report kind", u"/app/reports/register?d=2026-01-02"_s, u"/app/reports/register?d=2026-01-02"_s,
            u"ReportsPage"_s, u""_s);
        row("the police register", u"/app/reports/police"_s, u"/app/reports/police"_s, u"ReportsPage"_s, u""_s);
        row("an unknown report kind", u"/app/reports/nothing"_s, u"/app/reports/nothing"_s, u"ReportsPage"_s, u""_s);
        row("setup", u"/app/setup"_s, u"/app/setup"_s, u"HotelSetupPage"_s, u""_s);
        row("team", u"/app/team"_s, u"/app/team"_s, u"TeamScreen"_s, u""_s);
        // Without a role handed along there is nothing for the role page to show, so the location
        // falls back to the staff page.
        row("the role page without a role", u"/app/team/role"_s, u"/app/team"_s, u"TeamScreen"_s, u""_s);
        QTest::newRow("the role page with its role") << u"/app/team/role"_s << 1280 << true << u"/app/team/role"_s
                                                     << u"RolePermissionsScreen"_s << u""_s;
        row("one person's history", u"/app/activity?who=u7&name=Rina%20Das"_s,
            u"/app/activity?who=u7&name=Rina%20Das"_s, u"ActivityScreen"_s, u""_s);
        row("everyone's history", u"/app/activity"_s, u"/app/activity"_s, u"ActivityScreen"_s, u""_s);
        row("settings", u"/app/settings"_s, u"/app/settings"_s, u"SettingsPage"_s, u""_s);
        row("guest documents", u"/app/docs"_s, u"/app/docs"_s, u"DocsSettingsPage"_s, u""_s);
        row("a location no route takes: the start of the session", u"/app/nowhere"_s, u"/app"_s, u"HomePage"_s, u""_s);
    }
    void eachLocationBuildsItsPage()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(bool, withRole);
        Desk desk(width);
        // The role travels beside the path as the location's extra value and is not part of its
        // text, which is why typing /app/team/role alone cannot supply it.
        desk.router().go(Location::parse(typed, withRole ? std::any(TeamRole(u"r1"_s, u"Cook"_s, u"Cook"_s, false, {}, 0)) : std::any()));
        QTEST(desk.router().location().text(), "location");
        QVERIFY(desk.top());
        QTEST(desk.top()->objectName(), "page");
        const PagePlaceholder *placeholder = desk.page();
        const auto *accounts = qobject_cast<const AccountsPage *>(desk.top());
        // A placeholder prints its own arguments, and for the accounts page the same form is put
        // together here from its getters. For any other page the text stays empty, as its row
        // expects.
        const QString arguments = placeholder ? placeholder->argumentsText()
            : accounts ? u"tab: %1 · ledgerId: %2 · voucherId: %3"_s.arg(accounts->tab().name(),
                             PagePlaceholder::shown(accounts->ledger()), PagePlaceholder::shown(accounts->voucher()))
                       : QString();
        QTEST(arguments, "arguments");
    }

    // Both locations share a path and differ only in the query, so the second step shows that the
    // dues tab does not stick. The page is looked up again after each go, as the first pointer may
    // no longer be the page on top.
    void theBillsPageTakesItsTabFromTheQuery()
    {
        Desk desk(1280);
        desk.router().go(Location::parse(u"/app/bills?tab=dues"_s));
        auto *dues = qobject_cast<BillsPage *>(desk.top());
        QVERIFY(dues);
        QVERIFY(dues->onDues());
        desk.router().go(Location::parse(u"/app/bills?tab=x"_s));
        auto *bills = qobject_cast<BillsPage *>(desk.top());
        QVERIFY(bills);
        QVERIFY(!bills->onDues());
    }

    void theFrameIsBuiltWithThePathWithoutItsQuery()
    {
        Desk desk(1280);
        desk.router().go(Location::parse(u"/app/bills?tab=dues"_s));
        // This is the outer stack's top, the frame itself, where Desk::top() would step into it
        // and give the page inside.
        auto *shell = qobject_cast<AppShell *>(desk.view->stack().top());
        QVERIFY(shell);
        QCOMPARE(shell->location(), u"/app/bills"_s);
        desk.router().go(Location::parse(u"/app/rooms"_s));
        // The very same frame object must stay while the page within it changes, so its location
        // has to be updated in place: from /app/bills to /app/rooms, without a new AppShell.
        QCOMPARE(desk.view->stack().top(), shell);
        QCOMPARE(shell->location(), u"/app/rooms"_s);
    }

    // A role's page goes back to the staff page on every width, as the header's arrow.
    void theRolePageGoesBackToTheStaffPage()
    {
        Desk desk(1280);
        desk.router().go(Location::parse(u"/app/team/role"_s, TeamRole(u"r1"_s, u"Cook"_s, u"Cook"_s, false, {}, 0)));
        // The arrow is waited for in two steps: first until a control of that name exists in the
        // page, then until it is no longer hidden. Tapping earlier could meet a null pointer or a
        // hidden control.
        QTRY_VERIFY(desk.top() && desk.top()->findChild<PaintedControl *>(u"page-back"_s));
        auto *back = desk.top()->findChild<PaintedControl *>(u"page-back"_s);
        QTRY_VERIFY(!back->isHidden());
        back->tap();
        QCOMPARE(desk.router().location().text(), u"/app/team"_s);
    }

    // The setup, guest documents, history and staff pages offer their back action on phones, as the header's arrow.
    void theBackArrowOnAPhoneGoesToTheSettings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("setup") << u"/app/setup"_s;
        QTest::newRow("guest documents") << u"/app/docs"_s;
        QTest::newRow("history") << u"/app/activity?who=u1"_s;
        QTest::newRow("staff") << u"/app/team"_s;
    }
    // At 390 the arrow leads to /app/settings from each of these pages, although the test never
    // opened the settings before. The target is thus fixed and not taken from a history of visited
    // pages.
    void theBackArrowOnAPhoneGoesToTheSettings()
    {
        QFETCH(QString, page);
        Desk desk(390);
        desk.router().go(Location::parse(page));
        QTRY_VERIFY(desk.top() && desk.top()->findChild<PaintedControl *>(u"page-back"_s));
        auto *back = desk.top()->findChild<PaintedControl *>(u"page-back"_s);
        QTRY_VERIFY(!back->isHidden());
        back->tap();
        QCOMPARE(desk.router().location().text(), u"/app/settings"_s);
    }
};

TOLLORA_TEST_MAIN(AppRoutesTest)
#include "tst_app_routes.moc"
