/*
 * Opens the command palette over a window and drives it with keys, mouse and accessibility calls,
 * checking which rows are listed, which one is selected and which action runs. The fixture starts
 * the palette in its constructor and leaves a coroutine waiting for it to finish, which then sets
 * a shared flag. Item actions write their label into the fixture, so a test waits for the flag
 * before it reads what ran. Late items come from a second coroutine that sleeps, and those tests
 * create a FakeClock before the fixture and advance it by hand.
 */
#include "core/async/sleep.h"
#include "core/overlay/overlay_host.h"
#include "fake_clock.h"
#include "features/shell/command_palette/command_palette.h"
#include "palette_probe.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A window with the palette open over it, its items recording what ran and whether the palette
// was still open then.
struct PaletteOn : PaletteProbe {
    QWidget window;
    QStringList ran;
    // False also when no action has run, so it proves something only together with a check of ran.
    bool ranWhileOpen = false;
    // Shared with the opening coroutine, which may finish after this fixture is gone.
    std::shared_ptr<bool> closedFlag = std::make_shared<bool>(false);
    bool closed() const { return *closedFlag; }

    // The action captures this, so it must not be run once the fixture is gone.
    PaletteItem item(const QString &label, int group, std::optional<QString> hint = std::nullopt)
    {
        return PaletteItem{.label = label,
                           .icon = u"home"_s,
                           .action = [this, label] {
                               ran << label;
                               // Asked at the moment the action runs: an empty entry list means
                               // the overlay was already taken down.
                               ranWhileOpen = !OverlayHost::find(&window)->openEntries().isEmpty();
                           },
                           .group = group,
                           .hint = std::move(hint)};
    }

    // An empty query lists three of these five. Typing "boo" leaves out Home alone and brings in
    // the found booking and the guide, which makes four. Changing a label or a group shifts the
    // row counts and positions the tests expect.
    QList<PaletteItem> items()
    {
        return {item(u"Home"_s, PaletteGroup::goTo, u"G H"_s), item(u"New booking"_s, PaletteGroup::actions, u"Ctrl N"_s),
                item(u"Bookings"_s, PaletteGroup::goTo),
                item(u"Booking B-17 · Ravi Kumar"_s, PaletteGroup::found, u"12 Dec – 14 Dec · room 101 · ₹3,600 due"_s),
                item(u"How to book a room"_s, PaletteGroup::guides)};
    }

    // The base is built before the window member, so at that point the pointer is good for its
    // address alone.
    explicit PaletteOn(const ShotSetup &setup = {.width = 1000, .height = 700},
                       std::optional<std::chrono::milliseconds> lateAfter = std::nullopt, bool lateFails = false)
        : PaletteProbe{&window}
    {
        showWithContext(&window, setup);
        std::optional<LatePaletteItems> more;
        if (lateAfter)
            more = late(*lateAfter, lateFails);
        open(std::move(more));
        settle();
    }

    LatePaletteItems late(std::chrono::milliseconds after, bool fails)
    {
        co_await sleepFor(after);
        // Thrown after the wait, so the palette has been waiting for its late items before they
        // fail.
        if (fails)
            throw std::runtime_error("the ledgers did not come");
        co_return QList<PaletteItem>{item(u"Booking ledger"_s, PaletteGroup::found)};
    }

    void open(std::optional<LatePaletteItems> more) { awaitClose(showCommandPalette(&window, items(), std::move(more)), closedFlag); }

    // Static, with both parameters taken by value: the coroutine frame holds the task and the flag
    // itself and needs nothing from the fixture, since open() drops the returned task without
    // awaiting it.
    static QCoro::Task<> awaitClose(QCoro::Task<> palette, std::shared_ptr<bool> closed)
    {
        co_await std::move(palette);
        *closed = true;
    }

    QListView *list() const { return panel()->findChild<QListView *>(u"palette_list"_s); }
    // Asks for visibility relative to the panel, so the answer does not depend on the window
    // itself being shown.
    bool nothingShown() const { return panel()->findChild<QLabel *>(u"palette_nothing"_s)->isVisibleTo(panel()); }
};

} // namespace

class TestCommandPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheQueryFocusedAndPagesAndActionsListed()
    {
        PaletteOn on;
        QVERIFY(on.panel());
        QTRY_COMPARE(on.window.focusWidget(), on.query());
        QCOMPARE(on.list()->model()->rowCount(), 3);
        QCOMPARE(on.selectedLabel(), u"Home"_s);
    }

    void enterClosesThePaletteThenRunsTheSelectedItem()
    {
        PaletteOn on;
        on.type(u"boo"_s);
        QCOMPARE(on.list()->model()->rowCount(), 4);
        on.press(Qt::Key_Down);
        QCOMPARE(on.selectedLabel(), u"Bookings"_s);
        on.press(Qt::Key_Return);
        QTRY_VERIFY(on.closed());
        QCOMPARE(on.ran, QStringList{u"Bookings"_s});
        // Together with the recorded label this proves the order: close first, then run.
        QVERIFY(!on.ranWhileOpen);
    }

    void arrowsWrapAndTypingGoesBackToTheFirstRow()
    {
        PaletteOn on;
        on.press(Qt::Key_Up);
        QCOMPARE(on.selectedLabel(), u"Bookings"_s);
        on.press(Qt::Key_Down);
        QCOMPARE(on.selectedLabel(), u"Home"_s);
        // Moves off the first row again, so that the return to row 0 after typing can be seen.
        on.press(Qt::Key_Down);
        on.type(u"b"_s);
        QCOMPARE(on.panel()->selectedRow(), 0);
    }

    void enterWithNothingListedDoesNothing()
    {
        PaletteOn on;
        on.type(u"zzz"_s);
        QVERIFY(on.nothingShown());
        on.press(Qt::Key_Return);
        QVERIFY(!on.closed());
        QVERIFY(on.ran.isEmpty());
    }

    void hoverSelectsAndAClickChooses()
    {
        PaletteOn on;
        const QRect third = on.list()->visualRect(on.list()->model()->index(2, 0));
        // Built by hand with no button held, and sent to the viewport because visualRect() gives
        // viewport coordinates.
        QMouseEvent move(QEvent::MouseMove, third.center(), on.list()->viewport()->mapToGlobal(third.center()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(on.list()->viewport(), &move);
        QCOMPARE(on.selectedLabel(), u"Bookings"_s);
        QTest::mouseClick(on.list()->viewport(), Qt::LeftButton, {}, third.center());
        QTRY_VERIFY(on.closed());
        QCOMPARE(on.ran, QStringList{u"Bookings"_s});
    }

    // A screen reader presses a row through its cell's own action: that runs the row.
    void aScreenReadersPressOnARowRunsIt()
    {
        PaletteOn on;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(on.list());
        QAccessibleInterface *third = nullptr;
        // The match is case-sensitive, so "New booking" is passed over and the loop stops at the
        // row for "Bookings".
        for (int i = 0; i < list->childCount() && !third; ++i)
            if (list->child(i)->text(QAccessible::Name).contains(u"Bookings"_s))
                third = list->child(i);
        QVERIFY(third && third->actionInterface());
        third->actionInterface()->doAction(third->actionInterface()->actionNames().first());
        QTRY_VERIFY(on.closed());
        QCOMPARE(on.ran, QStringList{u"Bookings"_s});
    }

    void escClosesWithoutRunningAnything()
    {
        PaletteOn on;
        on.press(Qt::Key_Escape);
        QTRY_VERIFY(on.closed());
        QVERIFY(on.ran.isEmpty());
    }

    void lateItemsJoinAndTheSelectedItemStaysSelected()
    {
        FakeClock clock;
        PaletteOn on({.width = 1000, .height = 700}, 1s);
        on.type(u"boo"_s);
        on.press(Qt::Key_Up); // the guide, last of the list
        QCOMPARE(on.selectedLabel(), u"How to book a room"_s);
        clock.advance(1s);
        settle();
        // "Booking ledger" matches "boo" too, so four rows become five. It lands at row 3, ahead
        // of the guide, which moves from row 3 to row 4; the selection has to follow the item and
        // not the row number.
        QCOMPARE(on.list()->model()->rowCount(), 5);
        QCOMPARE(on.panel()->rows().at(3).item.label, u"Booking ledger"_s);
        QCOMPARE(on.selectedLabel(), u"How to book a room"_s);
    }

    // The late items fail here. Until then an empty result shows the spinner in place of the
    // "nothing" label; afterwards the failure counts as no more items, and the label takes over.
    void whileLateItemsAreComingASpinnerStandsForNoMatch()
    {
        FakeClock clock;
        PaletteOn on({.width = 1000, .height = 700}, 1s, true);
        auto *spinner = on.panel()->findChild<QWidget *>(u"palette_spinner"_s);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisibleTo(on.panel()));
        on.type(u"zzz"_s);
        QVERIFY(spinner->isVisibleTo(on.panel()));
        QVERIFY(!on.nothingShown());
        clock.advance(1s);
        settle();
        QVERIFY(!spinner->isVisibleTo(on.panel()));
        QVERIFY(on.nothingShown());
        QCOMPARE(on.list()->model()->rowCount(), 0);
    }

    void shots_data() { addShotRows({1280, 390}); }

    // Nothing is compared with a stored picture; the test asks that both pictures, before and
    // after typing, give a non-empty result when saved.
    void shots()
    {
        const ShotSetup setup = shotRow(800);
        PaletteOn on(setup);
        QVERIFY(!saveShot(picture(&on.window), shotName(u"palette"_s, setup)).isEmpty());
        on.type(u"boo"_s);
        QVERIFY(!saveShot(picture(&on.window), shotName(u"palette-found"_s, setup)).isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
TOLLORA_TEST_MAIN(TestCommandPalette)
#include "tst_command_palette.moc"
