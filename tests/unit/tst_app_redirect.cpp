// Where the session and the open hotel let each location go, and where a start goes.

#include "app/app_redirect.h"
#include "features/team/team_role.h"
#include "fixed_session.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// Checks redirectFor, which may send a location elsewhere, and homeFor, which gives the path a
// session starts on. Rows hold plain values such as a session kind, a hotel count and flags;
// sessionOf and openHotel turn these into the real arguments just before the call. Results are
// compared as location text, except where a decoded query value is the point. The tests keep no
// state between rows.
enum class Session { Unknown, SignedOut, SignedIn };

// The hotel count and the super admin flag matter only for SignedIn; the other two kinds ignore
// them.
AuthState sessionOf(Session session, int hotels, bool superAdmin)
{
    switch (session) {
    case Session::Unknown:
        return AuthUnknown {};
    case Session::SignedOut:
        return AuthSignedOut {};
    // SignedIn leaves the switch for the return below it, so every path returns a value. Without a
    // default case, the compiler can warn when a new kind is not handled.
    case Session::SignedIn:
        break;
    }
    return signedInWith(hotels, superAdmin);
}

// Whether a hotel is open is set apart from the hotel count, so a row can have two hotels and none
// open.
std::optional<HotelSummary> openHotel(bool open) { return open ? std::optional(hotelSummary(u"h1"_s)) : std::nullopt; }

} // namespace

class AppRedirectTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLocationGoesWhereTheSessionLetsIt_data()
    {
        // Values are streamed by position, so each row must give all eight in the order of these
        // columns.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Session>("session");
        QTest::addColumn<int>("hotels");
        QTest::addColumn<bool>("superAdmin");
        QTest::addColumn<bool>("open");
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<bool>("withRole");
        // Empty when the location stays.
        QTest::addColumn<QString>("goesTo");

        // Fixes what most rows share: no super admin, a desktop screen and no role passed along.
        // Rows that need another value there are written out in full below.
        const auto row = [](const char *name, const QString &typed, Session session, int hotels, bool open,
                             const QString &goesTo) {
            QTest::newRow(name) << typed << session << hotels << false << open << ScreenSize::Desktop << false
                                << goesTo;
        };
        const auto unknown = Session::Unknown, out = Session::SignedOut, in = Session::SignedIn;
        row("unknown session: the splash stays", u"/"_s, unknown, 0, false, u""_s);
        // Until the session is known, every path but the splash goes back to the splash, sign-in
        // included, so no screen is chosen on a guess.
        row("unknown session elsewhere: to the splash", u"/app/bookings"_s, unknown, 0, false, u"/"_s);
        row("unknown session at sign-in: to the splash", u"/signin"_s, unknown, 0, false, u"/"_s);
        row("signed out: the splash stays", u"/"_s, out, 0, false, u""_s);
        row("signed out on bookings: to sign-in", u"/app/bookings"_s, out, 0, false, u"/signin"_s);
        row("signed out at sign-in: stays", u"/signin"_s, out, 0, false, u""_s);
        row("signed out at the hotels: to sign-in", u"/hotels"_s, out, 0, false, u"/signin"_s);
        row("no open hotel on the rooms: to the hotels", u"/app/rooms"_s, in, 2, false, u"/hotels"_s);
        // The path is matched without its query, and the query is dropped on the way to the
        // hotels.
        row("no open hotel under /app with a query", u"/app?x=1"_s, in, 2, false, u"/hotels"_s);
        row("no open hotel at the hotels: stays", u"/hotels"_s, in, 2, false, u""_s);
        row("no open hotel at sign-in: to the hotels", u"/signin"_s, in, 2, false, u"/hotels"_s);
        // A single hotel is not opened by itself: the user still goes to the hotels to choose it.
        row("no open hotel at not-added: to the hotels", u"/not-added"_s, in, 1, false, u"/hotels"_s);
        row("open hotel at sign-in: to the app", u"/signin"_s, in, 2, true, u"/app"_s);
        row("open hotel at not-added: to the app", u"/not-added"_s, in, 1, true, u"/app"_s);
        // Unlike sign-in and not-added, the hotels page does not move on to the app once a hotel
        // is open.
        row("the hotels stay while a hotel opens", u"/hotels"_s, in, 2, true, u""_s);
        row("open hotel in the app: stays", u"/app/rooms"_s, in, 2, true, u""_s);
        row("open hotel at the splash: stays", u"/"_s, in, 2, true, u""_s);
        // With no hotels there is nothing to choose, so the hotels page redirects too. Only
        // not-added itself and the splash stay.
        row("no hotels in the app: to not-added", u"/app"_s, in, 0, false, u"/not-added"_s);
        row("no hotels at the hotels: to not-added", u"/hotels"_s, in, 0, false, u"/not-added"_s);
        row("no hotels at sign-in: to not-added", u"/signin"_s, in, 0, false, u"/not-added"_s);
        row("no hotels at not-added: stays", u"/not-added"_s, in, 0, false, u""_s);
        row("no hotels at the splash: stays", u"/"_s, in, 0, false, u""_s);
        // A super admin with no hotels is treated like a user who has hotels but none open, and
        // never lands on not-added in these rows.
        QTest::newRow("super admin without hotels at sign-in: to the hotels")
            << u"/signin"_s << in << 0 << true << false << ScreenSize::Desktop << false << u"/hotels"_s;
        QTest::newRow("super admin without hotels at the hotels: stays")
            << u"/hotels"_s << in << 0 << true << false << ScreenSize::Desktop << false << u""_s;
        QTest::newRow("super admin without hotels in the app: to the hotels")
            << u"/app"_s << in << 0 << true << false << ScreenSize::Desktop << false << u"/hotels"_s;

        // Holds the session still, signed in with two hotels and one open, so that only the path
        // and the screen decide.
        const auto wide = [](const char *name, const QString &typed, ScreenSize screen, const QString &goesTo) {
            QTest::newRow(name) << typed << Session::SignedIn << 2 << false << true << screen << false << goesTo;
        };
        // On a desktop the id moves from the path into the open query of the list. Tablet and
        // phone keep the separate page.
        wide("a booking on a desktop opens beside the list", u"/app/bookings/42"_s, ScreenSize::Desktop,
            u"/app/bookings?open=42"_s);
        wide("a booking on a tablet has its page", u"/app/bookings/42"_s, ScreenSize::Tablet, u""_s);
        wide("a booking on a phone has its page", u"/app/bookings/42"_s, ScreenSize::Phone, u""_s);
        // The id in the path reads "B/7 x" once decoded. It must be encoded again in the query, so
        // the expected text has %2F and %20 as before.
        wide("a bill on a desktop opens beside the list, its id encoded", u"/app/bills/B%2F7%20x"_s,
            ScreenSize::Desktop, u"/app/bills?open=B%2F7%20x"_s);
        wide("a bill on a phone has its page", u"/app/bills/9"_s, ScreenSize::Phone, u""_s);
        // There is no id after the list's path, so nothing moves and the tab in the query is kept.
        wide("the bills list stays on a desktop", u"/app/bills?tab=dues"_s, ScreenSize::Desktop, u""_s);
        // The page needs a role handed over with the location, which a typed address cannot carry.
        // The next row hands one over and the page stays.
        wide("the role page typed by hand: to the team", u"/app/team/role"_s, ScreenSize::Desktop, u"/app/team"_s);
        QTest::newRow("the role page with its role: stays")
            << u"/app/team/role"_s << in << 2 << false << true << ScreenSize::Desktop << true << u""_s;
        // The session is judged before the screen. Otherwise this would go to the list with
        // open=42 instead of sign-in.
        QTest::newRow("signed out on a booking on a desktop: to sign-in first")
            << u"/app/bookings/42"_s << out << 0 << false << false << ScreenSize::Desktop << false << u"/signin"_s;
    }
    void everyLocationGoesWhereTheSessionLetsIt()
    {
        QFETCH(QString, typed);
        QFETCH(Session, session);
        QFETCH(int, hotels);
        QFETCH(bool, superAdmin);
        QFETCH(bool, open);
        QFETCH(ScreenSize, screen);
        QFETCH(bool, withRole);
        QFETCH(QString, goesTo);
        // The role travels beside the text as a std::any, and an empty one stands for a typed
        // address. Its contents are only filler here, as the rows vary just its presence.
        const Location at = Location::parse(
            typed, withRole ? std::any(TeamRole(u"r1"_s, u"Cook"_s, u"Cook"_s, false, {}, 0)) : std::any());
        const std::optional<Location> moved
            = redirectFor(at, sessionOf(session, hotels, superAdmin), openHotel(open), screen);
        // No redirect becomes a null string, which equals the empty goesTo because Qt compares
        // null and empty strings as equal.
        QCOMPARE(moved ? moved->text() : QString(), goesTo);
    }

    void theDetailRedirectKeepsTheIdWhole()
    {
        // The id decodes to a&b=c. If it went into the query without being encoded again, the &
        // would end the value and open would read back as just "a".
        const auto moved = redirectFor(
            Location::parse(u"/app/bookings/a%26b%3Dc"_s), signedInWith(1), hotelSummary(u"h1"_s), ScreenSize::Desktop);
        // Must come before the next line: QVERIFY leaves the slot on failure, so an empty optional
        // is not dereferenced.
        QVERIFY(moved);
        QCOMPARE(moved->query(u"open"_s), u"a&b=c"_s);
    }

    // Until the reports have an overview, their page is the police register for a user who may give it.
    void theReportsOpenOnThePoliceRegisterForAUserWhoMayGiveIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("mayGive");
        QTest::addColumn<QString>("goesTo");
        QTest::newRow("the reports, allowed") << u"/app/reports"_s << true << u"/app/reports/police"_s;
        QTest::newRow("the reports, not allowed") << u"/app/reports"_s << false << u""_s;
        // A query naming a group is enough to stop the redirect, even for a user with the
        // permission.
        QTest::newRow("a group of reports stays") << u"/app/reports?g=money"_s << true << u""_s;
        QTest::newRow("another kind stays") << u"/app/reports/register"_s << true << u""_s;
    }
    void theReportsOpenOnThePoliceRegisterForAUserWhoMayGiveIt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, mayGive);
        // The permission set of the open hotel is the only thing that differs between an allowed
        // and a refused user.
        const HotelSummary open(u"h1"_s, u"Hotel h1"_s, u"Puri"_s, u"Front desk"_s, u"Staff"_s,
            mayGive ? QSet<QString> { u"register.export"_s } : QSet<QString> {}, 3);
        const std::optional<Location> moved
            = redirectFor(Location::parse(typed), signedInWith(1), open, ScreenSize::Desktop);
        // QTEST fetches the goesTo column itself, so there is no QFETCH for it above.
        QTEST(moved ? moved->text() : QString(), "goesTo");
    }

    void homeForGivesTheStartOfASession_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<int>("hotels");
        QTest::addColumn<bool>("superAdmin");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("home");
        // homeFor has to name a starting place, so an unknown session gives sign-in here, where
        // redirectFor would send it to the splash.
        QTest::newRow("unknown") << Session::Unknown << 0 << false << false << u"/signin"_s;
        QTest::newRow("signed out") << Session::SignedOut << 0 << false << false << u"/signin"_s;
        QTest::newRow("hotels, none open") << Session::SignedIn << 2 << false << false << u"/hotels"_s;
        QTest::newRow("a hotel open") << Session::SignedIn << 1 << false << true << u"/app"_s;
        // These two rows differ only in the super admin flag, which turns not-added into the
        // hotels, as in the redirect table.
        QTest::newRow("no hotels") << Session::SignedIn << 0 << false << false << u"/not-added"_s;
        QTest::newRow("super admin without hotels") << Session::SignedIn << 0 << true << false << u"/hotels"_s;
    }
    void homeForGivesTheStartOfASession()
    {
        QFETCH(Session, session);
        QFETCH(int, hotels);
        QFETCH(bool, superAdmin);
        QFETCH(bool, open);
        QTEST(homeFor(sessionOf(session, hotels, superAdmin), openHotel(open)), "home");
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it, the class's meta-object code would be missing at link time.
TOLLORA_TEST_MAIN(AppRedirectTest)
#include "tst_app_redirect.moc"
