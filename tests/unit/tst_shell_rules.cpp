// The shell's destinations and its decisions: routes to destinations, permission gates, labels,
// back targets, the forced narrow sidebar, the setup coach and the live toasts.

#include "core/auth/hotel_summary.h"
#include "core/theme/ctx.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/shell/nav.h"
#include "features/shell/shell_rules.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The permissions are what the gates and labels are tested with; the other values are fixed. The
// id matters only to the coach, which compares it with the id of the setup document.
HotelSummary hotelWith(const QStringList &permissions, const QString &id = u"h1"_s)
{
    return { id, u"Sea View"_s, u"Puri"_s, u"Owner"_s, u"Owner"_s, QSet<QString>(permissions.begin(), permissions.end()),
        3 };
}

// Without rooms the hotel still has a name and a floor, but no types and no rooms. With rooms, the
// single room points at floor f1 and type t1, both present in the same document, so its references
// can be resolved.
SetupData shellSetupOf(const QString &hotelId, bool withRooms)
{
    QJsonArray types, rooms;
    if (withRooms) {
        types << QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC"_s }, { u"beds"_s, 2 },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } };
        rooms << QJsonObject { { u"id"_s, u"r1"_s }, { u"number"_s, u"101"_s }, { u"floorId"_s, u"f1"_s },
            { u"roomTypeId"_s, u"t1"_s } };
    }
    const QJsonObject json { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sea View"_s } } },
        { u"floors"_s, QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } } } },
        { u"roomTypes"_s, types }, { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray() } };
    return SetupData::fromJson(json, hotelId);
}

// A live connection whose latest notice is a booking change by the given person. The sequence
// number tells a new notice from one already seen, so tests choose it on purpose.
LiveState noteState(int seq, const QString &by, const QString &action)
{
    return LiveState().copy(LiveStatus::Live, ChangedNote(u"booking"_s, u"b1"_s, {}, by, action), seq);
}


} // namespace

// Test columns and QFETCH pass their values through QMetaType, which these lines register the
// types with. They must stand outside any namespace and before the class that uses the types.
Q_DECLARE_METATYPE(ScreenSize)
Q_DECLARE_METATYPE(LiveState)
Q_DECLARE_METATYPE(std::optional<LiveState>)

class ShellRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Some names differ from their paths: rooms is the board, team is staff and activity is
    // history. Deeper paths belong to the section above them, so a single booking still selects
    // Bookings. An unknown page, or a path outside /app, falls back to home.
    void ofFindsTheDestinationOfEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("dest");
        // The column holds an int, so Dest is first turned into its Value and then into a number.
        // The slot below converts its result the same way.
        const auto row = [](const QString &path, Dest dest) { QTest::newRow(qPrintable(path)) << path << int(Dest::Value(dest)); };
        row(u"/app"_s, Dest::home);
        row(u"/app/rooms"_s, Dest::board);
        row(u"/app/calendar"_s, Dest::calendar);
        row(u"/app/bookings"_s, Dest::bookings);
        row(u"/app/bookings/b42"_s, Dest::bookings);
        row(u"/app/bills/7"_s, Dest::bills);
        row(u"/app/accounts/ledger/7"_s, Dest::accounts);
        row(u"/app/reports/register"_s, Dest::reports);
        row(u"/app/setup"_s, Dest::setup);
        row(u"/app/settings"_s, Dest::settings);
        row(u"/app/team/role"_s, Dest::staff);
        row(u"/app/activity"_s, Dest::history);
        row(u"/app/docs"_s, Dest::docs);
        row(u"/app/nowhere"_s, Dest::home);
        row(u"/hotels"_s, Dest::home);
    }
    void ofFindsTheDestinationOfEveryPath()
    {
        QFETCH(QString, path);
        QTEST(int(Dest::Value(Dest::of(path))), "dest");
    }

    // Leads each destination through its own route and back, so two destinations sharing a route,
    // or a route that Dest::of does not know, would fail here. The count of 12 makes a newly added
    // destination come past this test.
    void everyDestinationHasItsRouteAndKey()
    {
        QCOMPARE(Dest::all().size(), 12);
        for (Dest dest : Dest::all()) {
            QVERIFY(dest.route().startsWith(u"/app"_s));
            QCOMPARE(Dest::of(dest.route()), dest);
            QVERIFY(!dest.icon().isEmpty() && !dest.selectedIcon().isEmpty());
        }
        QVERIFY(Dest(Dest::calendar).isNew() && Dest(Dest::reports).isNew() && !Dest(Dest::home).isNew());
    }

    void allowedForFollowsThePermissions_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QList<int>>("shown");
        // These eight are shown whatever the role may do, setup and settings included. Each row
        // adds the one destination that its permission opens; accounts opens with either of two
        // permissions.
        const QList<int> always { Dest::home, Dest::board, Dest::calendar, Dest::bookings, Dest::bills, Dest::setup,
            Dest::settings, Dest::docs };
        QTest::newRow("none") << QStringList() << always;
        QTest::newRow("accounts.view") << QStringList { u"accounts.view"_s } << always + QList<int> { Dest::accounts };
        QTest::newRow("accounts.expense") << QStringList { u"accounts.expense"_s }
                                          << always + QList<int> { Dest::accounts };
        QTest::newRow("reports.view") << QStringList { u"reports.view"_s } << always + QList<int> { Dest::reports };
        QTest::newRow("team.manage") << QStringList { u"team.manage"_s } << always + QList<int> { Dest::staff };
        QTest::newRow("activity.view") << QStringList { u"activity.view"_s } << always + QList<int> { Dest::history };
    }
    void allowedForFollowsThePermissions()
    {
        QFETCH(QStringList, permissions);
        QFETCH(QList<int>, shown);
        const HotelSummary hotel = hotelWith(permissions);
        // Compares the answer for each destination with the expected list in both directions, so
        // one shown by mistake fails just like one that is hidden. The key in the message tells
        // which it was.
        for (Dest dest : Dest::all())
            QVERIFY2(dest.allowedFor(hotel) == shown.contains(int(Dest::Value(dest))), qPrintable(dest.key()));
    }

    // Someone who may only write expenses sees the entry as Expenses. With accounts.view as well,
    // the name stays Accounts, so the wider permission decides.
    void labelForNamesTheAccountsOfExpenseWritersExpenses_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("view") << QStringList { u"accounts.view"_s, u"accounts.expense"_s } << u"Accounts"_s << u"হিসাব"_s;
        QTest::newRow("expense only") << QStringList { u"accounts.expense"_s } << u"Expenses"_s << u"খরচ"_s;
    }
    void labelForNamesTheAccountsOfExpenseWritersExpenses()
    {
        QFETCH(QStringList, permissions);
        const Dest accounts = Dest::accounts;
        // QTEST takes the column by name, as a string. The columns "english" and "bengali"
        // therefore do not hide the two language objects of the same names, which are passed to
        // labelFor.
        QTEST(accounts.labelFor(english, hotelWith(permissions)), "english");
        QTEST(accounts.labelFor(bengali, hotelWith(permissions)), "bengali");
        // label knows no hotel and so cannot depend on permissions: it says Accounts in any case.
        // The last check shows that another destination keeps its name even for a role with no
        // permissions.
        QCOMPARE(accounts.label(english), u"Accounts"_s);
        QCOMPARE(Dest(Dest::bills).labelFor(english, hotelWith({})), u"Bills & dues"_s);
    }

    void parentOfEveryRowOnEachScreen_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<std::optional<QString>>("target");
        // An empty target means there is nowhere to go back to, which among these rows holds only
        // for home.
        const std::optional<QString> none;
        // Adds one row per screen size for targets that do not depend on it. The size goes into
        // the row name, so a failure shows which screen it was.
        const auto all = [&](const char *name, const QString &location, const std::optional<QString> &target) {
            for (ScreenSize screen : { ScreenSize::Phone, ScreenSize::Tablet, ScreenSize::Desktop })
                QTest::addRow("%s %d", name, int(screen)) << location << screen << target;
        };
        all("home", u"/app"_s, none);
        all("a role", u"/app/team/role"_s, u"/app/team"_s);
        all("a booking", u"/app/bookings/b1"_s, u"/app/bookings"_s);
        all("a bill", u"/app/bills/7"_s, u"/app/bills"_s);
        all("a ledger", u"/app/accounts/ledger/7"_s, u"/app/accounts"_s);
        all("a report", u"/app/reports/register"_s, u"/app/reports"_s);
        all("guest documents", u"/app/docs"_s, u"/app/settings"_s);
        // Used where the phone may have a target of its own. Desktop and tablet share the wide
        // one, and a separate row for each keeps them from drifting apart unnoticed.
        const auto byScreen = [](const char *name, const QString &location, const QString &wide, const QString &phone) {
            QTest::addRow("%s desktop", name) << location << ScreenSize::Desktop << std::optional(wide);
            QTest::addRow("%s tablet", name) << location << ScreenSize::Tablet << std::optional(wide);
            QTest::addRow("%s phone", name) << location << ScreenSize::Phone << std::optional(phone);
        };
        // These pages go back to settings on a phone, but to home on wider screens. The board, the
        // bookings and settings itself, below, go home on all three sizes.
        for (const QString &page : { u"/app/calendar"_s, u"/app/team"_s, u"/app/activity"_s, u"/app/setup"_s,
                 u"/app/bills"_s, u"/app/accounts"_s, u"/app/reports"_s })
            byScreen(qPrintable(page), page, u"/app"_s, u"/app/settings"_s);
        byScreen("the board", u"/app/rooms"_s, u"/app"_s, u"/app"_s);
        byScreen("the bookings", u"/app/bookings"_s, u"/app"_s, u"/app"_s);
        byScreen("settings", u"/app/settings"_s, u"/app"_s, u"/app"_s);
    }
    void parentOfEveryRowOnEachScreen()
    {
        QFETCH(QString, location);
        QFETCH(ScreenSize, screen);
        QTEST(ShellRules::parentOf(location, screen), "target");
    }

    // The width counts from 1280 up to 1599, so 1279 and 1600 are the first values outside. After
    // the two rows that hold, each row breaks a single condition. The column "asked" records
    // whether the entry was looked up at all: it is true for "no entry open", because by then the
    // other three conditions hold.
    void autoCollapseNeedsAllFourConditions_data()
    {
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<QString>("location");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("entryOpen");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<bool>("asked");
        const QString accounts = u"/app/accounts"_s;
        QTest::newRow("all hold") << ScreenSize::Desktop << accounts << 1280.0 << true << true << true;
        QTest::newRow("up to 1599") << ScreenSize::Desktop << accounts << 1599.0 << true << true << true;
        QTest::newRow("1279") << ScreenSize::Desktop << accounts << 1279.0 << true << false << false;
        QTest::newRow("1600") << ScreenSize::Desktop << accounts << 1600.0 << true << false << false;
        QTest::newRow("no entry open") << ScreenSize::Desktop << accounts << 1400.0 << false << false << true;
        QTest::newRow("another page") << ScreenSize::Desktop << u"/app/bills"_s << 1400.0 << true << false << false;
        QTest::newRow("a tablet") << ScreenSize::Tablet << accounts << 1400.0 << true << false << false;
    }
    void autoCollapseNeedsAllFourConditions()
    {
        QFETCH(ScreenSize, screen);
        QFETCH(QString, location);
        QFETCH(qreal, width);
        QFETCH(bool, entryOpen);
        bool asked = false;
        // Whether an entry is open is passed as a function and not as a value. The rule must call
        // it last, only when screen, page and width already fit; the flag set here shows whether
        // it did.
        const bool narrow = ShellRules::autoCollapsed(screen, Dest::of(location), width, [&] {
            asked = true;
            return entryOpen;
        });
        QTEST(narrow, "narrow");
        QTEST(asked, "asked");
    }

    // The first row is the one case where the coach shows, and each later row changes one thing
    // about it. The row with h0 matters after switching hotels: the document still held belongs to
    // the previous hotel, and its missing rooms say nothing about the open one.
    void theCoachPointsAtTheSetupOfTheOpenHotelOnly_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("setupHotel");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("rooms");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("on");
        const QStringList may { u"setup.rooms_rates"_s };
        QTest::newRow("a new hotel") << may << u"h1"_s << true << false << u"/app"_s << true;
        QTest::newRow("without the permission") << QStringList() << u"h1"_s << true << false << u"/app"_s << false;
        QTest::newRow("still loading") << may << u"h1"_s << false << false << u"/app"_s << false;
        QTest::newRow("the previous hotel's document") << may << u"h0"_s << true << false << u"/app"_s << false;
        QTest::newRow("rooms ready") << may << u"h1"_s << true << true << u"/app"_s << false;
        QTest::newRow("on the setup page") << may << u"h1"_s << true << false << u"/app/setup"_s << false;
    }
    void theCoachPointsAtTheSetupOfTheOpenHotelOnly()
    {
        QFETCH(QStringList, permissions);
        QFETCH(QString, setupHotel);
        QFETCH(bool, loaded);
        QFETCH(bool, rooms);
        QFETCH(QString, location);
        // While loading there is no document, so the hotel and rooms columns are ignored in that
        // row. The coach must stay off then, since a hotel that has rooms would look the same as a
        // new one.
        const AsyncValue<SetupData> setup
            = loaded ? AsyncValue<SetupData>::data(shellSetupOf(setupHotel, rooms)) : AsyncValue<SetupData>::loading();
        QTEST(ShellRules::coachOn(hotelWith(permissions), setup, Dest::of(location)), "on");
    }

    void liveToastsSpeakOnlyForOthersNewNotices_data()
    {
        QTest::addColumn<std::optional<LiveState>>("previous");
        QTest::addColumn<LiveState>("next");
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<std::optional<QString>>("text");
        const std::optional<QString> none;
        // No previous state at all, as before the first notice. A notice with sequence 1 counts as
        // new against it.
        const std::optional<LiveState> first;
        // Adds an English and a Bengali row for one action. Only the first word of the name is
        // shown, "Rina" for "Rina Das". The text is appended right after it, so each ending brings
        // its own space or colon.
        const auto row = [&](const char *name, const QString &action, const QString &en, const QString &bn) {
            QTest::addRow("%s en", name) << first << noteState(1, u"Rina Das"_s, action) << false
                                         << std::optional<QString>(u"Live · Rina"_s + en);
            QTest::addRow("%s bn", name) << first << noteState(1, u"Rina Das"_s, action) << true
                                         << std::optional<QString>(u"লাইভ · Rina"_s + bn);
        };
        row("checked in", u"booking.checked_in"_s, u" checked guests in"_s, u" অতিথিদের চেক-ইন করালেন"_s);
        row("checked out", u"booking.checked_out"_s, u" checked guests out"_s, u" অতিথিদের চেক-আউট করালেন"_s);
        row("walk-in", u"booking.walk_in"_s, u" checked in a walk-in guest"_s,
            u" একজন ওয়াক-ইন অতিথিকে চেক-ইন করালেন"_s);
        row("moved", u"booking.room_moved"_s, u" moved a guest to another room"_s, u" একজন অতিথিকে অন্য রুমে সরালেন"_s);
        row("extended", u"booking.extended"_s, u": a guest stays longer"_s, u": একজন অতিথি আরও থাকবেন"_s);
        row("ac", u"booking.ac"_s, u": a room’s AC turned on or off"_s, u": একটি রুমের এসি চালু বা বন্ধ হলো"_s);
        QTest::newRow("one word") << first << noteState(1, u"Rina"_s, u"booking.checked_in"_s) << false
                                  << std::optional(u"Live · Rina checked guests in"_s);
        // The name matches the one the test passes as the current user, so no toast is made:
        // people are not told about their own actions.
        QTest::newRow("own action") << first << noteState(1, u"Mitali Ghosh"_s, u"booking.checked_in"_s) << false
                                    << none;
        // Both states carry sequence 3 and only the connection status is changed. A reconnect must
        // not announce the same notice a second time.
        QTest::newRow("same sequence") << std::optional(noteState(3, u"Rina Das"_s, u"booking.checked_in"_s))
                                       << noteState(3, u"Rina Das"_s, u"booking.checked_in"_s).copy(LiveStatus::Reconnecting)
                                       << false << none;
        // An action that has no wording gives no toast instead of a bare name. The next row is
        // live but has never had a notice, and stays silent too.
        QTest::newRow("unknown action") << first << noteState(1, u"Rina Das"_s, u"booking.created"_s) << false << none;
        QTest::newRow("no notice") << first << LiveState().copy(LiveStatus::Live) << false << none;
    }
    void liveToastsSpeakOnlyForOthersNewNotices()
    {
        QFETCH(std::optional<LiveState>, previous);
        QFETCH(LiveState, next);
        QFETCH(bool, bengali);
        // The fetched flag hides the language object of the same name inside this slot, so the
        // global one has to be written as ::bengali. Without the colons the flag itself would be
        // meant.
        QTEST(ShellRules::liveToastText(bengali ? ::bengali : english, previous, next, u"Mitali Ghosh"_s), "text");
    }
};

TOLLORA_TEST_MAIN(ShellRulesTest)
#include "tst_shell_rules.moc"
