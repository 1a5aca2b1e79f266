// Every screen and window of the demo hotel met by the keyboard alone and by a screen reader: Tab
// from the first control reaches every control and comes back round, inside a window it never
// leaves it, and every control that takes focus or a press has a role and a name. The desk panels
// are met on a phone too, as sheets.

#include "access_audit.h"
#include "app/tollora_app.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/skeleton.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/frontdesk/desk_openers.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/room_type_editor.h"
#include "features/setup/rooms/add_rooms_panel.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/app_shell.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString hotelId = u"sagarika-digha"_s;
// In milliseconds. It is a ceiling and not a pause: the waits that use it end as soon as their
// condition holds, so a generous value costs time only when something has failed.
constexpr int demoWait = 15000;

// findChildren looks through the whole tree below, and isVisible is false for a widget whose
// parent is hidden, so a loader left inside a hidden page does not count.
template <typename T> bool anyShown(QWidget *under)
{
    const QList<T *> all = under->findChildren<T *>();
    return std::any_of(all.cbegin(), all.cend(), [](const T *each) { return each->isVisible(); });
}

// What the audits found, one fault a line; written out whole, as a failure's message is cut short.
QByteArray report(const QStringList &faults)
{
    const QByteArray text = faults.join(u'\n').toUtf8();
    // Printed through "%s", so that a percent sign inside a fault is not read as a format.
    if (!faults.isEmpty())
        qInfo("%s", text.constData());
    return text;
}

} // namespace

// The service process, the signed-in desk and the board are shared by all the rows, and the app
// window is kept as long as the width stays the same. A test must therefore leave no window open
// behind it, which everyWindow sees to with its closing Esc.
class ScreenAccessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order matters: the process has to be up before there is an address for the desk, and the
    // hotel has to be open before its board can be watched. The test functions then rely on
    // `board` holding a value.
    void initTestCase()
    {
        qputenv("TOLLORA_REDUCE_MOTION", "1");
        demo = std::make_unique<DemoProcess>();
        QVERIFY(demo->baseUrl.isValid());
        desk = std::make_unique<DemoDesk>(demo->baseUrl);
        QVERIFY(desk->openedHotel(hotelId));
        // The watch goes on after this function returns, so `board` follows later changes too.
        // open() picks its rooms and bookings from it.
        desk->container.watch(boardProvider, qApp, [this](const AsyncValue<BoardData> &value) { board = value; });
        QVERIFY(QTest::qWaitFor([this] { return board.hasValue(); }, demoWait));
    }

    // Taken down in the reverse of the order of building: the app uses the desk's container, and
    // the desk talks to the process.
    void cleanupTestCase()
    {
        app.reset();
        desk.reset();
        demo.reset();
        qunsetenv("TOLLORA_API_URL");
    }

    // Eleven pages at two widths and one tablet row make 23 rows. The widths alternate, so showAt
    // builds a new app for each row here.
    void everyPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        for (const QString &path : { u"/app"_s, u"/app/rooms"_s, u"/app/calendar"_s, u"/app/bookings"_s, u"/app/setup"_s,
                 u"/app/settings"_s, u"/app/team"_s, u"/app/activity"_s, u"/app/bills"_s, u"/app/accounts"_s,
                 u"/app/reports"_s }) {
            QTest::newRow(qPrintable(path + u" desktop"_s)) << path << 1280;
            QTest::newRow(qPrintable(path + u" phone"_s)) << path << 390;
        }
        QTest::newRow("/app tablet") << u"/app"_s << 800;
    }
    void everyPage()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QVERIFY(showAt(path, width));
        // The roles and names are checked before the tab walk. A failed check ends the function,
        // so the walk is reported only once the first audit has passed.
        QVERIFY2(accessFaults(app.get()).isEmpty(), report(accessFaults(app.get())));
        QVERIFY2(tabWalkFaults(app.get()).isEmpty(), report(tabWalkFaults(app.get())));
    }

    // One app goes through the tabs in turn. There are no data rows to say which tab failed, so
    // the segment's name is put in front of the faults.
    void everySetupTab()
    {
        QVERIFY(showAt(u"/app/setup"_s, 1280));
        auto *tabs = app->findChild<PaintedControl *>(u"setup-tabs"_s);
        QVERIFY(tabs);
        const QList<PaintedControl *> segments = tabs->findChildren<PaintedControl *>();
        // Without a lower bound, an empty list would let the loop below pass with nothing checked.
        QVERIFY(segments.size() >= 4);
        for (PaintedControl *segment : segments) {
            segment->tap();
            QVERIFY(settled());
            const QByteArray which = segment->accessibleName().toUtf8();
            QVERIFY2(accessFaults(app.get()).isEmpty(), which + '\n' + report(accessFaults(app.get())));
            QVERIFY2(tabWalkFaults(app.get()).isEmpty(), which + '\n' + report(tabWalkFaults(app.get())));
        }
    }

    // The desk panels again on a phone, where they open as bottom sheets.
    void everyWindow_data()
    {
        // The names are the keys that open() compares with. A name added here needs a branch
        // there, or its row fails because open() returns false.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("width");
        for (const char *name : { "booking editor", "room type editor", "new room type", "season editor", "add rooms",
                 "walk-in", "check-in", "check-out", "stay longer", "move room", "take money", "room numbers",
                 "bill maker", "print sheet", "send sheet" })
            QTest::newRow(name) << QString::fromLatin1(name) << 1280;
        // The tag gets a suffix to tell it from the desktop row, while the column keeps the bare
        // name that open() knows.
        for (const char *name : { "walk-in", "check-in", "check-out", "stay longer", "move room", "take money", "bill maker" })
            QTest::addRow("%s phone", name) << QString::fromLatin1(name) << 390;
    }
    // Follows a window through its whole life: focus on a known control, open, audit the card,
    // close by Esc, focus back on that control.
    void everyWindow()
    {
        QFETCH(QString, window);
        QFETCH(int, width);
        QVERIFY(showAt(u"/app/rooms"_s, width));
        // The control the keyboard was on when the window opened.
        const QPointer<QWidget> opener = tabStops(app.get()).last();
        // QApplication::focusWidget() reports the focus of the active window, so the app is made
        // active before the opener takes the focus.
        QApplication::setActiveWindow(app.get());
        opener->setFocus(Qt::TabFocusReason);
        QVERIFY2(open(window), qPrintable(window));
        OverlayHost *layer = OverlayHost::find(app.get());
        // A true answer from open() says only that the window was asked for. Its entry is awaited
        // here, and its contents by settled() below, before the card is looked up.
        QTRY_VERIFY_WITH_TIMEOUT(!layer->openEntries().isEmpty(), demoWait);
        QVERIFY(settled());
        QWidget *card = layer->openEntries().last()->card();
        // Heard as a dialog named by its title, with the focus inside.
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(card);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QVERIFY2(!dialog->text(QAccessible::Name).isEmpty(), qPrintable(window));
        QVERIFY(card->isAncestorOf(QApplication::focusWidget()));
        // The audits are given the card and not the app, so Tab has to come round within the
        // window and the page behind it is left out.
        QVERIFY2(accessFaults(card).isEmpty(), report(accessFaults(card)));
        QVERIFY2(tabWalkFaults(card).isEmpty(), report(tabWalkFaults(card)));
        // Only the phone rows come here: 390 is below 600, 1280 is not.
        if (width < 600)
            QVERIFY2(readingOrderFaults(card).isEmpty(), report(readingOrderFaults(card)));
        // Esc closes it and the keyboard is back where it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Closing takes time, and the focus is compared only after the entry has gone. Had the
        // opener been destroyed meanwhile, the QPointer would give null and the comparison would
        // fail without touching a dead widget.
        QTRY_VERIFY(layer->openEntries().isEmpty());
        QCOMPARE(QApplication::focusWidget(), opener.data());
    }

private:
    // Keeps the app when it already has the width and only changes the page, so the 1280 rows of
    // everyWindow can share one. Returns false when the frame or the contents do not come in time.
    bool showAt(const QString &path, int width)
    {
        if (!app || app->width() != width) {
            // The new app is built before the assignment destroys the old one, so for a moment
            // both stand on the same container.
            app = std::make_unique<TolloraApp>(desk->container);
            showWithContext(app.get(), { .width = width, .height = width < 600 ? 844 : 860 });
        }
        app->routerView().router().go(Location(path));
        const bool framed = QTest::qWaitFor(
            [this] {
                // The shell is awaited first because a page that has not been framed yet has no
                // loader to show, and settled() alone would take that for finished.
                const auto *shell = app->findChild<AppShell *>();
                return shell && shell->isVisible();
            },
            demoWait);
        return framed && settled();
    }

    // Nothing is loading any more.
    bool settled()
    {
        // The condition asks for all three kinds of loader to be gone at the same moment,
        // searching the whole app, and settle() runs before each look.
        return QTest::qWaitFor(
            [this] {
                settle();
                return !anyShown<BrandLoader>(app.get()) && !anyShown<Skeleton>(app.get())
                    && !anyShown<MiniLoader>(app.get());
            },
            demoWait);
    }

    // Looks through the bookings before the arriving ones and gives back a copy, so a later change
    // of `board` does not disturb the caller. Empty when none fits.
    std::optional<Booking> firstBooking(const std::function<bool(const Booking &)> &fits) const
    {
        for (const Booking &booking : board.value().bookings)
            if (fits(booking))
                return booking;
        for (const Booking &booking : board.value().arriving)
            if (fits(booking))
                return booking;
        return std::nullopt;
    }

    // Opens a window by its row name, with whatever the demo hotel's data offers for it. False
    // means that nothing suitable was found, that the opener gave no action, or that the name is
    // unknown.
    bool open(const QString &window)
    {
        ProviderContainer &c = desk->container;
        QWidget *at = app.get();
        // A booking with a room in now and no bill yet. The check-out, stay longer, move room,
        // take money, room numbers and bill maker branches all work on it.
        const auto staying = firstBooking([](const Booking &b) { return !b.inNow().isEmpty() && !b.bill(); });
        const AsyncValue<SetupData> setup = c.read(setupProvider);
        if (window == u"booking editor"_s) {
            startNewBooking(c, app->routerView().router(), at, std::nullopt, std::nullopt);
        } else if (window == u"room type editor"_s || window == u"new room type"_s) {
            if (!setup.hasValue() || setup.value().roomTypes().isEmpty())
                return false;
            // No type opens the editor for a new one; otherwise the first type of the setup is
            // edited.
            const std::optional<RoomType> type = window == u"new room type"_s
                ? std::nullopt
                : std::optional(setup.value().roomTypes().first());
            openRoomTypeEditor(c, at, type, std::nullopt, [](const QString &) {});
        } else if (window == u"season editor"_s) {
            openSeasonEditor(c, at, std::nullopt);
        } else if (window == u"add rooms"_s) {
            openAddRooms(c, at, std::nullopt);
        } else if (window == u"walk-in"_s) {
            // Being free is not enough: a free room whose walkInNights is 0 is passed over and the
            // search goes on. The first room that fits decides the answer.
            for (const BoardRoom &room : board.value().rooms)
                if (room.state == u"free"_s && room.walkInNights >= 1)
                    return run(DeskOpeners::walkIn(c, at, room));
            return false;
        } else if (window == u"check-in"_s) {
            // Nothing in yet and something still waiting, so a booking with some rooms in and
            // others waiting is not taken here.
            const auto arriving = firstBooking([](const Booking &b) { return b.inNow().isEmpty() && !b.waiting().isEmpty(); });
            return arriving && run(DeskOpeners::checkIn(c, at, *arriving));
        } else if (!staying) {
            // This branch has to stay above the ones below, which read `staying` without asking
            // again. Names further down, the sheets included, also end here when nobody is
            // staying.
            return false;
        } else if (window == u"check-out"_s) {
            return run(DeskOpeners::checkOut(c, at, *staying));
        } else if (window == u"stay longer"_s) {
            return run(DeskOpeners::stayLonger(c, at, *staying));
        } else if (window == u"move room"_s) {
            // first() has a room to give, since `staying` was chosen for having one in now.
            return run(DeskOpeners::moveRoom(c, at, *staying, staying->inNow().first().roomId));
        } else if (window == u"take money"_s) {
            return run(DeskOpeners::takeMoney(c, at, *staying));
        } else if (window == u"room numbers"_s) {
            openRoomNumbers(c, at, *staying);
        } else if (window == u"bill maker"_s) {
            return run(billMakerAction(c, at, staying->id, std::nullopt));
        } else if (window == u"print sheet"_s || window == u"send sheet"_s) {
            // The sheets need a booking that has a bill, which `staying` by its own condition
            // never has, so another one is looked for.
            const auto billed = firstBooking([](const Booking &b) { return b.bill().has_value(); });
            return billed && run(printSheetAction(c, at, billed->bill()->id, window == u"send sheet"_s));
        } else {
            return false;
        }
        return true;
    }

    // Turns an opener's answer into open()'s answer: an empty action is not called and counts as
    // failure.
    static bool run(const DeskAction &action)
    {
        if (!action)
            return false;
        action();
        return true;
    }

    // Each member is built on the one above it. Members are destroyed from the last to the first,
    // so this order also holds if cleanupTestCase has not run.
    std::unique_ptr<DemoProcess> demo;
    std::unique_ptr<DemoDesk> desk;
    std::unique_ptr<TolloraApp> app;
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
};

TOLLORA_TEST_MAIN(ScreenAccessTest)
#include "tst_screen_access.moc"
