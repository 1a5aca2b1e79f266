// Ctrl+K in the shell: the palette over the open hotel, its items run once it has closed.

#include "booking_json.h"
#include "core/overlay/overlay_host.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/cal_focus.h"
#include "features/calendar/calendar_page.h"
#include "core/widgets/controls/segmented.h"
#include "features/guests/register/police_register.h"
#include "focused_keys.h"
#include "features/setup/setup_data/setup_state.h"
#include "palette_probe.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Adds Ctrl+K and a way to look at the palette to the desk that opens the shell. start() must come
// first: it sets the answers, opens the shell, gives it the keyboard and begins watching
// navigation. After that pressCtrlK() opens the palette, palette() types and presses in it, and
// paletteGone() tells when it has closed.
struct PaletteShell : ShellDesk {
    // Whether an overlay was open when the location last changed.
    bool overlayOpenOnNavigation = false;

    // Returns false when the shell doesn't open, so each test wraps the call in QVERIFY and stops
    // there.
    bool start(ShotSetup setup = { .width = 1280, .height = 800 })
    {
        // One upcoming booking, b7 for Ravi Kumar. It is set before open(), so the list is already
        // there for the first read of it.
        QJsonObject guest = bookingJson({ bookingLineJson(u"t1"_s, 1) }, u"b7"_s);
        guest.insert(u"name"_s, u"Ravi Kumar"_s);
        desk.service.on("GET", u"/api/v1/hotels/h1/bookings"_s,
            FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray { guest } },
                { u"counts"_s, QJsonObject { { u"upcoming"_s, 1 }, { u"past"_s, 0 }, { u"cancelled"_s, 0 } } },
                { u"freeByDate"_s, QJsonObject() } }));
        if (!open())
            return false;
        show(setup);
        // Window shortcuts answer only in the active window.
        QApplication::setActiveWindow(app.get());
        // Connected after open(), so the navigation that opens the shell isn't counted. Each later
        // change overwrites the flag, which leaves it telling of the last one only.
        QObject::connect(&router(), &Router::navigated, shell(),
            [this] { overlayOpenOnNavigation = !OverlayHost::find(shell())->openEntries().isEmpty(); });
        return true;
    }

    void pressCtrlK()
    {
        // The key goes to the window itself and not to a field in it, so it is the window's
        // shortcut that has to answer.
        QTest::keyClick(app.get(), Qt::Key_K, Qt::ControlModifier);
        settle();
    }
    QList<CommandPalettePanel *> palettes() const { return app->findChildren<CommandPalettePanel *>(); }
    PaletteProbe palette() const { return { app.get() }; }
    // Both must be empty: no panel left among the window's children, and no entry left in the
    // overlay host.
    bool paletteGone() { return palettes().isEmpty() && OverlayHost::find(shell())->openEntries().isEmpty(); }
};

} // namespace

// Each test builds its own PaletteShell, so bookings, rights and location don't carry over from
// one to the next. Results that arrive through the event loop are awaited with the QTRY macros
// before the plain checks that depend on them.
class ShellPaletteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlKFindsAPlaceAndEnterGoesThereOnceTheOverlayIsGone()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        QCOMPARE(shell.palettes().size(), 1);
        // "bo" is in both "Room board" and "Bookings". The first is selected at once and one press
        // of Down reaches the second, so the order of the matches is tested too.
        shell.palette().type(u"bo"_s);
        QCOMPARE(shell.palette().selectedLabel(), u"Room board"_s);
        shell.palette().press(Qt::Key_Down);
        QCOMPARE(shell.palette().selectedLabel(), u"Bookings"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/bookings"_s);
        // The flag starts false, so this means something only after the path above has shown that
        // a navigation took place.
        QVERIFY(!shell.overlayOpenOnNavigation);
        QTRY_VERIFY(shell.paletteGone());
    }

    void ctrlKUnderAnOpenOverlayOpensNoSecondPalette()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        // The second press comes while the palette is open. A count of one rules out a second
        // palette and also a press that closes the first.
        shell.pressCtrlK();
        QCOMPARE(shell.palettes().size(), 1);
    }

    void anUpcomingBookingIsFoundByItsGuest()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        // The list has to be loaded before the palette opens, or the guest's name might not yet be
        // there to find.
        QTRY_VERIFY(shell.desk.container.read(bookingListProvider(BookingListKey { u"upcoming"_s, {} })).hasValue());
        shell.pressCtrlK();
        shell.palette().type(u"ravi"_s);
        // Only the start of the label is compared, as further details follow the dot. A failure
        // prints the whole label.
        QVERIFY2(
            shell.palette().selectedLabel().startsWith(u"Ravi Kumar · "), qPrintable(shell.palette().selectedLabel()));
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/bookings"_s);
        // Going to the bookings page isn't enough: the booking with the id given in start() must
        // be the selected one.
        QCOMPARE(shell.desk.container.read(selectedBookingProvider), std::optional(u"b7"_s));
    }

    void aTypedDateOpensTheCalendarOnThatDay()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        shell.palette().type(u"tomorrow"_s);
        // The desk's clock stands on 15 December 2026, so "tomorrow" becomes the 16th, a
        // Wednesday. The free rooms come first and the calendar second.
        QCOMPARE(shell.palette().selectedLabel(), u"Free rooms on Wed, 16 Dec"_s);
        shell.palette().press(Qt::Key_Down);
        QCOMPARE(shell.palette().selectedLabel(), u"Calendar on Wed, 16 Dec"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/calendar"_s);
        // The calendar page took the request as it opened.
        QTRY_VERIFY(qobject_cast<CalendarPage *>(shell.page()));
        QCOMPARE(qobject_cast<CalendarPage *>(shell.page())->place().day, QDate(2026, 12, 16));
        // An empty take() shows the request was used up, so a later visit to the calendar won't
        // jump to that day again.
        QCOMPARE(shell.desk.container.notifier(calFocusProvider).take(), std::nullopt);
    }

    void addRoomsAsksTheSetupPage()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        shell.palette().type(u"add rooms"_s);
        QCOMPARE(shell.palette().selectedLabel(), u"Add rooms"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/setup"_s);
        // The setup page takes the ask once it has read the setup.
        QTRY_VERIFY(!shell.desk.container.read(setupAskProvider));
    }

    // A new user with the right finds the police register from the sidebar's reports and from the
    // palette, and gives last month's register as a spreadsheet.
    void thePoliceRegisterIsReachedAndGivesLastMonthAsASpreadsheet()
    {
        PaletteShell shell;
        // JSON objects and arrays are values, so this is a copy. The longer list of rights must go
        // back into the object, and the object into hotels[0], before start() opens the shell with
        // it.
        QJsonObject first = shell.hotels.first().toObject();
        QJsonArray rights = first.value(u"permissions"_s).toArray();
        rights.append(u"register.export"_s);
        rights.append(u"reports.view"_s);
        first.insert(u"permissions"_s, rights);
        shell.hotels[0] = first;
        const QString at = u"/api/v1/hotels/h1/register"_s;
        const QJsonObject layout { { u"id"_s, u"l1"_s }, { u"name"_s, u"Sadar thana"_s }, { u"isDefault"_s, true },
            { u"columns"_s,
                QJsonArray { QJsonObject { { u"key"_s, u"sl"_s }, { u"label"_s, u"Serial no."_s }, { u"on"_s, true } },
                    QJsonObject { { u"key"_s, u"name"_s }, { u"label"_s, u"Name"_s }, { u"on"_s, true } } } } };
        // The layouts, the rows and the note of an export have their own paths under the
        // register's, and all three are answered before the shell opens.
        shell.desk.service.on("GET", at + u"/layouts"_s,
            FakeAnswer::json(QJsonObject { { u"layouts"_s, QJsonArray { layout } }, { u"fields"_s, QJsonArray() },
                { u"canDocs"_s, false } }));
        shell.desk.service.on("GET", at,
            FakeAnswer::json(QJsonObject { { u"rows"_s,
                QJsonArray { QJsonObject { { u"guestId"_s, u"g1"_s },
                    { u"values"_s, QJsonObject { { u"name"_s, u"Asha Roy"_s }, { u"room"_s, u"101"_s } } } } } } }));
        shell.desk.service.on("POST", at + u"/exported"_s, FakeAnswer::json(QJsonObject { { u"watermark"_s, u""_s } }));
        QVERIFY(shell.start());
        // Presses through the accessibility interface, as a screen reader does, then lets the page
        // transitions end so the next lookup finds the new page. A missing control fails the check
        // and leaves the lambda alone, not the test around it.
        const auto press = [&](QWidget *control) {
            QVERIFY(control);
            QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            shell.finishTransitions();
        };
        press(shell.app->findChild<QWidget *>(u"nav-reports"_s));
        QTRY_COMPARE(shell.router().location().path(), u"/app/reports/police"_s);
        QTRY_VERIFY(shell.app->findChild<QWidget *>(u"rg-page"_s));

        // Back to the start page first, or the path would already be the register's and the
        // palette's Enter would prove nothing.
        shell.router().go(Location(u"/app"_s));
        shell.finishTransitions();
        shell.pressCtrlK();
        shell.palette().type(u"police"_s);
        QCOMPARE(shell.palette().selectedLabel(), u"Reports · Police register"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/reports/police"_s);
        shell.finishTransitions();
        QTRY_VERIFY(shell.app->findChild<QWidget *>(u"rg-page"_s));

        // The object name finds a plain QWidget, and the cast gives null if it is of another type,
        // which the next check catches.
        auto *screen = dynamic_cast<PoliceRegister *>(shell.app->findChild<QWidget *>(u"PoliceRegister"_s));
        QVERIFY(screen);
        const QDate today = shell.desk.clock.now().date();
        // Stepping back by a month before taking year and month keeps January right: from 10
        // January 2027 it gives 1 December 2026. With the desk's clock in December 2026 it gives 1
        // November.
        const QDate lastMonth(today.addMonths(-1).year(), today.addMonths(-1).month(), 1);
        // The last day is the first of the next month less one day, so the length of the month
        // needn't be known: 1 December less one is 30 November.
        screen->setRange({ lastMonth, lastMonth.addMonths(1).addDays(-1) });
        // The page may have asked for other dates before, so any one request that starts at the
        // first of last month will do.
        QTRY_VERIFY(std::ranges::any_of(shell.desk.service.requestsTo("GET", at), [&](const FakeRequest &asked) {
            return asked.query.queryItemValue(u"from"_s) == lastMonth.toString(Qt::ISODate);
        }));
        QTRY_VERIFY(shell.app->findChild<QWidget *>(u"rg-preview"_s));
        QVERIFY(typeInto(shell.app->findChild<QLineEdit *>(u"rg-given"_s), u"Sadar PS"_s));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"register.xlsx"_s);
        // The path is given before the save button is pressed, as the fake file plugin answers
        // with it at that moment.
        shell.desk.platform.files->answer = path;
        press(shell.app->findChild<QWidget *>(u"rg-give"_s));
        QTRY_VERIFY(shell.app->findChild<Segmented *>(u"rp-sides"_s));
        // The spreadsheet's save button is looked for only once this segment has been chosen.
        press(shell.app->findChild<Segmented *>(u"rp-sides"_s)->segment(1));
        QTRY_VERIFY(shell.app->findChild<QWidget *>(u"rp-save-xlsx"_s));
        press(shell.app->findChild<QWidget *>(u"rp-save-xlsx"_s));
        QTRY_COMPARE(shell.desk.service.requestsTo("POST", at + u"/exported"_s).size(), 1);
        const QJsonObject given = shell.desk.service.requestsTo("POST", at + u"/exported"_s).first().json();
        QCOMPARE(given.value(u"format"_s).toString(), u"xlsx"_s);
        QCOMPARE(given.value(u"givenTo"_s).toString(), u"Sadar PS"_s);
        QCOMPARE(given.value(u"from"_s).toString(), lastMonth.toString(Qt::ISODate));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An xlsx workbook is a ZIP archive, and those begin with the letters PK. This shows a
        // real workbook was written without reading its cells. The folder is removed when dir goes
        // out of scope, so the file is read here.
        QVERIFY(saved.readAll().startsWith("PK"));
    }

    void shots_data() { addShotRows({ 1280, 390 }); }

    void shots()
    {
        PaletteShell shell;
        QVERIFY(shell.start(shotRow()));
        shell.pressCtrlK();
        // Moves the desk's clock on by 600 ms before the picture, so the palette isn't caught
        // partway through its opening.
        shell.desk.clock.advance(std::chrono::milliseconds(600));
        settle();
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(u"shell-palette"_s, shotRow())).isEmpty());
        shell.palette().type(u"add"_s);
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(u"shell-palette-add"_s, shotRow())).isEmpty());
    }
};

TOLLORA_TEST_MAIN(ShellPaletteTest)
#include "tst_shell_palette.moc"
