// Ctrl+K in the shell: the palette over the open hotel, its items run once it has closed.

#include "booking_json.h"
#include "core/overlay/overlay_host.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/cal_focus.h"
#include "features/calendar/calendar_page.h"
#include "features/setup/setup_data/setup_state.h"
#include "palette_probe.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QApplication>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

struct PaletteShell : ShellDesk {
    // Whether an overlay was open when the location last changed.
    bool overlayOpenOnNavigation = false;

    bool start(ShotSetup setup = { .width = 1280, .height = 800 })
    {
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
        QObject::connect(&router(), &Router::navigated, shell(),
            [this] { overlayOpenOnNavigation = !OverlayHost::find(shell())->openEntries().isEmpty(); });
        return true;
    }

    void pressCtrlK()
    {
        QTest::keyClick(app.get(), Qt::Key_K, Qt::ControlModifier);
        settle();
    }
    QList<CommandPalettePanel *> palettes() const { return app->findChildren<CommandPalettePanel *>(); }
    PaletteProbe palette() const { return { app.get() }; }
    bool paletteGone() { return palettes().isEmpty() && OverlayHost::find(shell())->openEntries().isEmpty(); }
};

} // namespace

class ShellPaletteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlKFindsAPlaceAndEnterGoesThereOnceTheOverlayIsGone()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        QCOMPARE(shell.palettes().size(), 1);
        shell.palette().type(u"bo"_s);
        QCOMPARE(shell.palette().selectedLabel(), u"Room board"_s);
        shell.palette().press(Qt::Key_Down);
        QCOMPARE(shell.palette().selectedLabel(), u"Bookings"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/bookings"_s);
        QVERIFY(!shell.overlayOpenOnNavigation);
        QTRY_VERIFY(shell.paletteGone());
    }

    void ctrlKUnderAnOpenOverlayOpensNoSecondPalette()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        shell.pressCtrlK();
        QCOMPARE(shell.palettes().size(), 1);
    }

    void anUpcomingBookingIsFoundByItsGuest()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        QTRY_VERIFY(shell.desk.container.read(bookingListProvider(BookingListKey { u"upcoming"_s, {} })).hasValue());
        shell.pressCtrlK();
        shell.palette().type(u"ravi"_s);
        QVERIFY2(
            shell.palette().selectedLabel().startsWith(u"Ravi Kumar · "), qPrintable(shell.palette().selectedLabel()));
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/bookings"_s);
        QCOMPARE(shell.desk.container.read(selectedBookingProvider), std::optional(u"b7"_s));
    }

    void aTypedDateOpensTheCalendarOnThatDay()
    {
        PaletteShell shell;
        QVERIFY(shell.start());
        shell.pressCtrlK();
        shell.palette().type(u"tomorrow"_s);
        QCOMPARE(shell.palette().selectedLabel(), u"Free rooms on Wed, 16 Dec"_s);
        shell.palette().press(Qt::Key_Down);
        QCOMPARE(shell.palette().selectedLabel(), u"Calendar on Wed, 16 Dec"_s);
        shell.palette().press(Qt::Key_Return);
        QTRY_COMPARE(shell.router().location().path(), u"/app/calendar"_s);
        // The calendar page took the request as it opened.
        QTRY_VERIFY(qobject_cast<CalendarPage *>(shell.page()));
        QCOMPARE(qobject_cast<CalendarPage *>(shell.page())->place().day, QDate(2026, 12, 16));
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

    void shots_data() { addShotRows({ 1280, 390 }); }

    void shots()
    {
        PaletteShell shell;
        QVERIFY(shell.start(shotRow()));
        shell.pressCtrlK();
        shell.desk.clock.advance(std::chrono::milliseconds(600));
        settle();
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(u"shell-palette"_s, shotRow())).isEmpty());
        shell.palette().type(u"add"_s);
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(u"shell-palette-add"_s, shotRow())).isEmpty());
    }
};

TOLLORA_TEST_MAIN(ShellPaletteTest)
#include "tst_shell_palette.moc"
