/*
 * Opens a small form panel over a plain window and checks where the overlay places it, what closes
 * it, how the answer gets back to the opener, and what happens to focus, stacking and
 * accessibility meanwhile. A typical test creates a FakeClock and then a window, calls
 * openPanel(), acts on the panel with keys or synthetic mouse events, and runs settle() before it
 * looks at the result. openPanel() starts a detached coroutine that writes into a shared Opened
 * record, which the test reads after the panel itself is gone. The static counter TestPanel::alive
 * links the tests: it must be back at zero after every one, so a test that leaves a panel open
 * fails in cleanup().
 */
#include "core/motion/animation_clock.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_geometry.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"
#include "core/widgets/pressable.h"
#include "core/widgets/toast.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A panel with two fields that refuses to close while busy, counting the live ones.
class TestPanel final : public QWidget {
public:
    // Raised in the constructor and lowered in the destructor, so it shows whether a closed panel
    // was really destroyed and not just hidden. It is shared by all tests in the process.
    static inline int alive = 0;

    // `wanted` is the height the panel asks for through sizeHint(). The default of 240 is the
    // figure behind the card rectangles that the tests below spell out.
    explicit TestPanel(int wanted = 240) : wanted(wanted)
    {
        ++alive;
        setObjectName(u"test-panel"_s);
        // The accessibility test expects to read this name from the card around the panel, so
        // changing it breaks that test.
        setAccessibleName(u"Check in"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        auto *title = new QLabel(u"Check in room 204"_s);
        QFont bold = title->font();
        bold.setPointSize(15);
        bold.setBold(true);
        title->setFont(bold);
        column->addWidget(title);
        // The fields and then the button are created in the order the focus test expects Tab to
        // visit them. The layout gives them this panel as parent, so they are deleted with it.
        first = new QLineEdit;
        first->setPlaceholderText(u"Guest name"_s);
        second = new QLineEdit;
        second->setPlaceholderText(u"Mobile"_s);
        column->addWidget(first);
        column->addWidget(second);
        // Takes up the spare height, which keeps the button at the bottom above the 24 pixel
        // margin. The click and screenshot tests rely on those margins being free of child
        // widgets.
        column->addStretch();
        column->addWidget(new QPushButton(u"Check in"_s), 0, Qt::AlignRight);
    }
    ~TestPanel() override { --alive; }

    // Only the height shows up in the expected cards: in a window 1000 wide the card is 580
    // across, not 420.
    QSize sizeHint() const override { return {420, wanted}; }

    // Set by a test to make the panel refuse to close. It is read at the moment of the close
    // event, so it can be switched while the panel is open.
    bool busy = false;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;

protected:
    // Accepting or ignoring the close event is how a panel answers a request to dismiss it.
    // Escape, a click outside, a drag and Overlay::dismiss() all respect the answer;
    // Overlay::close() and closeAll() go ahead regardless.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!busy); }

private:
    int wanted;
};

// Something to dim behind the panels.
class OverlayPage final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.fillRect(rect(), c.page);
        painter.setPen(c.ink);
        // Baselines run from 60 to 60 + 11 * 48 = 588, so all twelve rooms, 101 to 112, fit in the
        // 700 pixel height used for the screenshots.
        for (int row = 0; row < 12; ++row)
            painter.drawText(QPointF(40, 60 + row * 48), u"Room %1  ·  staying"_s.arg(101 + row));
    }
};

// What the form kit gives the layer: the colours of the current theme.
OverlayLook themeLook(const QWidget *layer)
{
    // The colours are looked up from the layer handed in, so the function can be passed as a plain
    // callback and still follow the theme of the window it is used in. The shadow is black at
    // alpha 115 of 255 (about 45 %) on dark themes and 56 (about 22 %) on light ones.
    const TolloraColors &c = Ctx::of(layer).colors;
    OverlayLook look{.barrier = c.barrier, .surface = c.surface, .line = c.line};
    look.shadow.color = QColor(0, 0, 0, c.isDark ? 115 : 56);
    return look;
}

// `done` is needed beside `value` because an empty value has two readings: the panel is still
// open, or it was dismissed without an answer.
struct Opened {
    std::optional<QVariant> value;
    bool done = false;
};

// The parameters are taken by value so that they live in the coroutine frame: the panel until it
// is handed over, and the shared record until the wait ends, even if the test has let go of its
// own copy.
QCoro::Task<> openInto(QWidget *anchor, std::unique_ptr<QWidget> panel, OverlayOptions options,
                       std::shared_ptr<Opened> into)
{
    // The value is stored before the flag, so whoever sees `done` set can rely on `value` being
    // final.
    into->value = co_await Overlay::open(anchor, std::move(panel), std::move(options));
    into->done = true;
}

// With reduced motion the card is at its resting place as soon as it opens, so tests can measure
// it without advancing the clock. Tests of the animations pass their own options instead.
OverlayOptions instant() { return {.reduceMotion = true, .look = themeLook}; }

// Opens a TestPanel from `anchor` and keeps what it closes with.
std::shared_ptr<Opened> openPanel(QWidget *anchor, TestPanel **panel = nullptr, OverlayOptions options = instant())
{
    // The raw pointer has to be read before the panel is moved away. It is a borrowed pointer for
    // the test's use and dangles once the panel has closed.
    auto made = std::make_unique<TestPanel>();
    if (panel)
        *panel = made.get();
    auto into = std::make_shared<Opened>();
    // The returned task is dropped on purpose: the coroutine runs at once up to its first wait, so
    // the panel is open when this function returns, and it carries on by itself when the panel
    // closes.
    openInto(anchor, std::move(made), std::move(options), into);
    return into;
}

// Returns the last open entry, or null when the window has no host yet or nothing is open. Callers
// use the result without checking it, so they must ask while a panel is open.
OverlayEntry *topEntry(QWidget &window)
{
    OverlayHost *host = OverlayHost::find(&window);
    return host && !host->openEntries().isEmpty() ? host->openEntries().last() : nullptr;
}

// A mouse event at `at` (window coordinates) to the widget under it, as the window would deliver it.
void sendMouse(QWidget &window, QWidget *to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // The event needs both the position local to the receiver and the global one. `buttons` is the
    // state after the event, which is why a release passes NoButton.
    QMouseEvent event(type, to->mapFrom(&window, QPointF(at)), window.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

void click(QWidget &window, QPoint at)
{
    // childAt() finds the topmost child at the point, so a click outside the card reaches the
    // overlay and not the page below. It gives null where there is no child; QVERIFY then records
    // a failure but leaves only this helper, and the calling test runs on.
    QWidget *under = window.childAt(at);
    QVERIFY(under);
    sendMouse(window, under, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(window, under, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void drag(QWidget &window, QPoint from, int down)
{
    // The widget under the starting point receives the whole gesture, even after the pointer has
    // left it, as with the mouse grab Qt sets up on a press.
    QWidget *under = window.childAt(from);
    QVERIFY(under);
    sendMouse(window, under, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Multiplying before dividing makes the last step land exactly on `down`. For 115 the offsets
    // are 28, 57, 86 and 115.
    for (int step = 1; step <= 4; ++step)
        sendMouse(window, under, QEvent::MouseMove, from + QPoint(0, down * step / 4), Qt::LeftButton);
    sendMouse(window, under, QEvent::MouseButtonRelease, from + QPoint(0, down), Qt::NoButton);
}

// Many expected rectangles below assume the default height of 700.
void showWindow(QWidget &window, int width, int height = 700) { showWithContext(&window, {.width = width, .height = height}); }

} // namespace

// Needed to use these types as test data columns. The macro has to stand at global scope, outside
// the anonymous namespace.
Q_DECLARE_METATYPE(OverlayPlacement)
Q_DECLARE_METATYPE(OverlayOptions)

class OverlayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row, and makes any Qt warning fail the test, since the pattern matches
    // every message.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // Runs after each data row and catches a panel that outlived its test, before the count can
    // mislead the next one.
    void cleanup() { QCOMPARE(TestPanel::alive, 0); }

    // Width 1000 gives a centred window and 420 a bottom sheet. The point (4, 4) used for the
    // outside click is clear of the card in both: the window card starts at (210, 230) and the
    // sheet at y = 412.
    void escapeAndAClickOutsideClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("width");
        QTest::newRow("Esc, window") << u"esc"_s << 1000;
        QTest::newRow("Esc, sheet") << u"esc"_s << 420;
        QTest::newRow("click outside, window") << u"click"_s << 1000;
        QTest::newRow("click outside, sheet") << u"click"_s << 420;
    }
    void escapeAndAClickOutsideClose()
    {
        QFETCH(QString, how);
        QFETCH(int, width);
        FakeClock clock;
        QWidget window;
        showWindow(window, width);
        TestPanel *panel = nullptr;
        // The click that follows lands 5 pixels from the left edge, inside the 24 pixel margin, so
        // it hits the panel itself and not one of its fields.
        const auto opened = openPanel(&window, &panel);
        // A click on the panel itself closes nothing.
        click(window, panel->mapTo(&window, QPoint(5, panel->height() / 2)));
        settle();
        QCOMPARE(TestPanel::alive, 1);
        if (how == u"esc")
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        else
            click(window, {4, 4});
        settle();
        QVERIFY(opened->done);
        QVERIFY(!opened->value);
        QCOMPARE(TestPanel::alive, 0);
        // The host stays with the window after its last panel has closed; it is only hidden.
        QVERIFY(!OverlayHost::find(&window)->isVisible());
    }

    void aRefusedCloseStaysOpen()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 420);
        TestPanel *panel = nullptr;
        const auto opened = openPanel(&window, &panel);
        panel->busy = true;
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        click(window, {4, 4});
        // Taken before the drag, so the comparison further down shows that the sheet went back to
        // exactly where it was.
        const QRect sheet = topEntry(window)->card()->geometry();
        // Grabs the sheet 20 pixels below its top edge, within the handle strip, and pulls it down
        // 216 of its 288 pixels. That is past the halfway mark that would close a willing panel.
        drag(window, sheet.topLeft() + QPoint(sheet.width() / 2, 20), sheet.height() * 3 / 4);
        QVERIFY(!Overlay::dismiss(panel));
        settle();
        QVERIFY(!opened->done);
        QCOMPARE(topEntry(window)->card()->geometry(), sheet);
        // The panel's own close is never refused.
        Overlay::close(panel, u"saved"_s);
        settle();
        QVERIFY(opened->done);
        QCOMPARE(opened->value, QVariant(u"saved"_s));
    }

    void aSheetBelow600AndAWindowFrom600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("599") << 599 << true;
        QTest::newRow("600") << 600 << false;
    }
    void aSheetBelow600AndAWindowFrom600()
    {
        QFETCH(int, width);
        QFETCH(bool, sheet);
        FakeClock clock;
        QWidget window;
        showWindow(window, width);
        QCOMPARE(Overlay::placementFor(&window, OverlayPlacement::Auto),
                 sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        OverlayEntry *entry = topEntry(window);
        QCOMPARE(entry->placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
        const QRect card = entry->card()->geometry();
        if (sheet) {
            // The sheet spans the full width and stands on the bottom edge. The panel gets its 240
            // pixels, and the handle strip is added above it.
            QCOMPARE(card, QRect(0, 700 - 240 - Overlay::handleStripHeight, width, 240 + Overlay::handleStripHeight));
            QCOMPARE(panel->geometry().top(), Overlay::handleStripHeight);
        } else {
            // At width 600 the 24 pixel margins on both sides leave 552, less than the usual
            // maximum of 580. The height of 240 is centred, so the top is at 230.
            QCOMPARE(card, QRect(24, (700 - 240) / 2, 552, 240));
        }
        // Decided at opening: a wider window later does not turn a sheet into a window.
        window.resize(1200, 700);
        settle();
        QCOMPARE(entry->placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
        Overlay::close(panel);
        settle();
    }

    // Each row gives a layer size and the height the content asks for. Centred window: (1280 -
    // 580) / 2 = 350 and (720 - 300) / 2 = 210. With alignment -0.55 and margin 16, the free
    // height is 720 - 32 - 480 = 208; a share of (1 - 0.55) / 2 = 0.225 goes above, so the top is
    // 16 + 46.8, rounded to 63. The wide sheet stops at 640 and adds 48 for the handle to the 200
    // wanted.
    void restingPlaces_data()
    {
        QTest::addColumn<OverlayPlacement>("placement");
        QTest::addColumn<QSize>("layer");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<OverlayOptions>("options");
        QTest::addColumn<QRect>("card");
        QTest::newRow("window centred, at most maxWidth")
            << OverlayPlacement::Window << QSize(1280, 720) << 300 << OverlayOptions{} << QRect(350, 210, 580, 300);
        QTest::newRow("window taller than the room")
            << OverlayPlacement::Window << QSize(1280, 720) << 2000 << OverlayOptions{} << QRect(350, 24, 580, 672);
        QTest::newRow("window with a height limit, above the middle")
            << OverlayPlacement::Window << QSize(1280, 720) << 2000
            << OverlayOptions{.maxWidth = 620, .maxHeight = 480, .margin = 16, .verticalAlignment = -0.55}
            << QRect(330, 63, 620, 480);
        QTest::newRow("window with a fixed height")
            << OverlayPlacement::Window << QSize(1280, 800) << 100 << OverlayOptions{.height = 736}
            << QRect(350, 32, 580, 736);
        QTest::newRow("sheet limited to its share")
            << OverlayPlacement::Sheet << QSize(400, 800) << 900 << OverlayOptions{} << QRect(0, 56, 400, 744);
        QTest::newRow("sheet on a wide layer")
            << OverlayPlacement::Sheet << QSize(1000, 800) << 200 << OverlayOptions{} << QRect(180, 552, 640, 248);
        QTest::newRow("side panel")
            << OverlayPlacement::Side << QSize(1000, 700) << 50 << OverlayOptions{.maxWidth = 400}
            << QRect(600, 0, 400, 700);
    }
    void restingPlaces()
    {
        QFETCH(OverlayPlacement, placement);
        QFETCH(QSize, layer);
        QFETCH(int, wanted);
        QFETCH(OverlayOptions, options);
        QFETCH(QRect, card);
        // Worked out here because restingCard() takes the limit as an argument. For the limited
        // sheet, 744 of 800 pixels remain, which leaves the top at 56. The function needs no
        // widgets, so this test opens no window.
        const int sheetLimit = int(layer.height() * options.sheetMaxShare);
        QCOMPARE(Overlay::restingCard(placement, layer, options, sheetLimit, [wanted](int) { return wanted; }), card);
    }

    void theAwaitedValueReachesTheOpenerOnALaterTurn()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        TestPanel *panel = nullptr;
        const auto opened = openPanel(&window, &panel);
        // close() returns before the opener's coroutine goes on, so panel code after the call
        // still runs with the opener waiting. The result is there only after settle().
        Overlay::close(panel, 42);
        QVERIFY(!opened->done); // not inside the close
        settle();
        QVERIFY(opened->done);
        QCOMPARE(opened->value, QVariant(42));
    }

    void openAsReadsTheValue()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        auto made = std::make_unique<TestPanel>();
        TestPanel *panel = made.get();
        std::optional<bool> answer;
        bool done = false;
        // The lambda captures nothing and takes pointers as parameters. Its temporary object is
        // gone at the end of this statement, while parameters are kept in the coroutine frame, so
        // captures would dangle after the wait.
        [](QWidget *anchor, std::unique_ptr<QWidget> p, std::optional<bool> *into, bool *finished) -> QCoro::Task<> {
            *into = co_await Overlay::openAs<bool>(anchor, std::move(p), instant());
            *finished = true;
        }(&window, std::move(made), &answer, &done);
        Overlay::close(panel, true);
        settle();
        QVERIFY(done);
        QCOMPARE(answer, std::optional<bool>(true));
    }

    void closingTheWindowLeaksNothingAndEndsTheWait()
    {
        FakeClock clock;
        // On the heap so that the test can delete it while both panels are open.
        auto *window = new QWidget;
        showWindow(*window, 1000);
        TestPanel *lower = nullptr;
        const auto first = openPanel(window, &lower);
        // A second panel opened from inside the first, still entering.
        const auto second = openPanel(lower, nullptr, {.look = themeLook});
        QCOMPARE(TestPanel::alive, 2);
        // Both panels go at once with the window, but the two waiting coroutines end only after
        // settle(), with no value. The second panel is in mid-animation here, so the clock check
        // at the end shows that nothing keeps ticking for it.
        delete window;
        QCOMPARE(TestPanel::alive, 0);
        settle();
        QVERIFY(first->done && !first->value);
        QVERIFY(second->done && !second->value);
        clock.advance(1s);
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    // The sheet is 288 high, so half is 144. A share of 0.6 drags 172 pixels and closes it; 0.4
    // drags 115 and does not.
    void dragDownPastHalfCloses_data()
    {
        QTest::addColumn<qreal>("share");
        QTest::addColumn<bool>("closes");
        QTest::newRow("60 %") << 0.6 << true;
        QTest::newRow("40 %") << 0.4 << false;
    }
    void dragDownPastHalfCloses()
    {
        QFETCH(qreal, share);
        QFETCH(bool, closes);
        FakeClock clock;
        QWidget window;
        showWindow(window, 420);
        TestPanel *panel = nullptr;
        const auto opened = openPanel(&window, &panel, {.reduceMotion = false, .look = themeLook});
        // Motion is on in this test, so the sheet gets time to finish entering before it is
        // measured; a rectangle taken earlier would spoil both the drag distance and the later
        // comparison.
        clock.advance(250ms + 2 * AnimationClock::frame);
        const QRect sheet = topEntry(window)->card()->geometry();
        drag(window, sheet.topLeft() + QPoint(sheet.width() / 2, 20), int(sheet.height() * share));
        // Lets the movement after the release finish, whether the sheet is leaving or springing
        // back.
        clock.advance(250ms);
        settle();
        QCOMPARE(opened->done, closes);
        if (closes) {
            QVERIFY(!opened->value);
            QCOMPARE(TestPanel::alive, 0);
            // The panel is already destroyed in this case, so the Overlay::close() below must not
            // see its pointer.
            return;
        }
        // Let go short of half, it springs back.
        QCOMPARE(topEntry(window)->card()->geometry(), sheet);
        Overlay::close(panel);
        clock.advance(250ms);
        settle();
    }

    void aWindowScalesInOver380ms()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        // The pixel at (2, 2) lies outside the card, so its grey level shows only the page and the
        // barrier over it.
        const int page = qGray(picture(&window).pixel(2, 2));
        TestPanel *panel = nullptr;
        openPanel(&window, &panel, {.look = themeLook});
        OverlayEntry *entry = topEntry(window);
        // A picture stands in meanwhile: the real card waits out of sight, with the focus.
        QVERIFY(entry->card()->geometry().right() < 0);
        QCOMPARE(window.focusWidget(), panel->first);
        clock.advance(12 * AnimationClock::frame); // 192 ms, on a frame
        const int halfway = qGray(picture(&window).pixel(2, 2));
        // 192 + 188 makes the full 380 ms, and two more frames let the last step be drawn and the
        // real card take its place.
        clock.advance(188ms + 2 * AnimationClock::frame);
        QCOMPARE(entry->card()->geometry(), QRect(210, 230, 580, 240));
        // The check below allows a difference of 4 after doubling, so the halfway grey may be off
        // by 2 levels. With a page of 240 and a dimmed value of 160, anything from 198 to 202
        // passes.
        const int dimmed = qGray(picture(&window).pixel(2, 2));
        // The barrier fades in with the window: halfway through, about half as dark.
        QVERIFY2(std::abs((page - halfway) * 2 - (page - dimmed)) <= 4,
                 qPrintable(u"%1 %2 %3"_s.arg(page).arg(halfway).arg(dimmed)));
        QVERIFY(!AnimationClock::shared().isRunning());
        Overlay::close(panel);
        clock.advance(400ms);
        settle();
    }

    void focusGoesToThePanelStaysInsideAndComesBack()
    {
        FakeClock clock;
        QWidget window;
        auto *before = new QLineEdit(&window);
        before->setGeometry(10, 10, 200, 30);
        showWindow(window, 1000);
        before->setFocus();
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        // The panel opens on its first field.
        QCOMPARE(window.focusWidget(), panel->first);
        QTest::keyClick(panel->first, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), panel->second);
        QTest::keyClick(panel->second, Qt::Key_Tab);
        QVERIFY(panel->isAncestorOf(window.focusWidget())); // the button, never the field behind
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), panel->first);
        QTest::keyClick(panel->first, Qt::Key_Escape);
        // Checked before settle(): the focus is back by the time the key press has been handled.
        QCOMPARE(window.focusWidget(), before);
        settle();
    }

    // When the control that opened a panel went while it was open (a "Stop the link" button the
    // panel's answer took away), the focus comes back to the one after it, never to nothing.
    void focusComesBackToTheNextControlWhenTheOpenerWent_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("back");
        QTest::newRow("opener stays") << QString() << u"opener"_s;
        QTest::newRow("opener removed") << u"opener"_s << u"after"_s;
        QTest::newRow("opener hidden") << u"hide opener"_s << u"after"_s;
        QTest::newRow("its row removed") << u"row"_s << u"window"_s;
    }

    void focusComesBackToTheNextControlWhenTheOpenerWent()
    {
        QFETCH(QString, gone);
        QFETCH(QString, back);
        FakeClock clock;
        QWidget window;
        // Lets the bare window hold the focus, for the row in which both buttons disappear.
        window.setFocusPolicy(Qt::ClickFocus);
        auto *row = new QWidget(&window);
        row->setGeometry(0, 0, 600, 60);
        auto *layout = new QHBoxLayout(row);
        auto *opener = new QPushButton(u"Stop the link"_s, row);
        auto *after = new QPushButton(u"Copy"_s, row);
        layout->addWidget(opener);
        layout->addWidget(after);
        showWindow(window, 1000);
        opener->setFocus();
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        QVERIFY(panel->isAncestorOf(window.focusWidget()));
        // Done while the panel is open, so the overlay has to cope with an opener that vanishes
        // after it was remembered. Deleting the row takes both buttons with it, which leaves only
        // the window.
        if (gone == u"opener"_s)
            delete opener;
        else if (gone == u"hide opener"_s)
            opener->hide();
        else if (gone == u"row"_s)
            delete row;
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        // The table can hold pointers to buttons already deleted. That is harmless because the
        // pointers are only compared, and `back` names a widget that still exists in every row.
        const QHash<QString, QWidget *> expected { { u"opener"_s, opener }, { u"after"_s, after }, { u"window"_s, &window } };
        QCOMPARE(window.focusWidget(), expected.value(back));
        settle();
    }

    void whatLiesBeneathAnOpenPanelCannotBePressed()
    {
        FakeClock clock;
        QWidget window;
        int taps = 0;
        auto *beneath = new Pressable(new QLabel(u"Room 101"_s), [&taps] { ++taps; }, 1, 8, &window);
        beneath->setAccessibleName(u"Room 101"_s);
        beneath->setGeometry(20, 20, 160, 60);
        showWindow(window, 1000);
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(beneath);
        // Off the tree while covered, and its press does nothing.
        QCOMPARE(root->indexOfChild(button), -1);
        QVERIFY(root->indexOfChild(QAccessible::queryAccessibleInterface(OverlayHost::find(&window))) >= 0);
        // Calls the action directly, as a screen reader holding on to the interface could, so
        // leaving the tree is not enough: the press itself must be ignored.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A busy panel stays open through the click on its barrier.
        panel->busy = true;
        // Sent to the native window so that Qt picks the receiver itself. The point (60, 40) is
        // inside the covered control, which spans 20 to 180 across and 20 to 80 down.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
        panel->busy = false;
        QCOMPARE(taps, 0);
        // Focus left beneath still goes round the panel.
        beneath->setFocus(Qt::OtherFocusReason);
        // The key goes to the covered control itself, and Tab must still lead into the panel.
        QTest::keyClick(beneath, Qt::Key_Tab);
        QVERIFY(panel->isAncestorOf(window.focusWidget()));
        Overlay::close(panel);
        clock.advance(1s);
        settle();
        // Once the panel is gone the same interface works again, which proves that the earlier
        // zero came from the cover and not from a dead action.
        QVERIFY(root->indexOfChild(button) >= 0);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(taps, 1);
    }

    void closeAllEndsEveryPanelEvenOneThatRefuses()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        TestPanel *busy = nullptr;
        const std::shared_ptr<Opened> first = openPanel(&window, &busy);
        busy->busy = true;
        const std::shared_ptr<Opened> second = openPanel(&window);
        // The list of entries is empty as soon as this returns, the busy panel included. The
        // openers hear of it later and get no value, as after a dismissal.
        OverlayHost::find(&window)->closeAll();
        QVERIFY(OverlayHost::find(&window)->openEntries().isEmpty());
        clock.advance(1s);
        QTRY_VERIFY(first->done && second->done);
        QVERIFY(!first->value && !second->value);
    }

    void toastsStayAboveTheLayer()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        Toast::show(&window, u"Saved"_s);
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        // Qt paints siblings in the order of the child list, so a higher index means closer to the
        // viewer. This is a copy, so the later check has to ask the window for its children again.
        const QObjectList stack = window.children();
        QWidget *toast = window.findChild<QWidget *>(u"toast"_s);
        QVERIFY(stack.indexOf(toast) > stack.indexOf(OverlayHost::find(&window)));
        // One shown while the panel is open is above it too.
        Toast::show(&window, u"Room 204 cleaned"_s);
        toast = window.findChild<QWidget *>(u"toast"_s);
        QVERIFY(window.children().indexOf(toast) > window.children().indexOf(OverlayHost::find(&window)));
        Overlay::close(panel);
        clock.advance(4s);
        settle();
    }

    void thePanelIsADialogToScreenReaders()
    {
        FakeClock clock;
        QWidget window;
        showWindow(window, 1000);
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        // The dialog role sits on the card around the panel, and the card passes on the panel's
        // accessible name.
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(topEntry(window)->card());
        QVERIFY(dialog);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), u"Check in"_s);
        Overlay::close(panel);
        settle();
    }

    void shots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::newRow("window light") << 1000 << false;
        QTest::newRow("window dark") << 1000 << true;
        QTest::newRow("sheet light") << 420 << false;
    }
    void shots()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        FakeClock clock;
        OverlayPage window;
        const ShotSetup setup{.width = width, .height = 700, .dark = dark};
        showWithContext(&window, setup);
        TestPanel *panel = nullptr;
        openPanel(&window, &panel);
        settle();
        const QImage image = picture(&window);
        // An empty result from saveShot() counts as a failure. The name follows the same boundary
        // of 600 that decides between sheet and window.
        QVERIFY(!saveShot(image, shotName(width < 600 ? u"overlay-sheet"_s : u"overlay-window"_s, setup)).isEmpty());
        // Outside the card the page shows through the barrier; inside, the surface.
        const TolloraColors &c = Ctx::of(&window).colors;
        QVERIFY(image.pixelColor(2, 2) != c.page);
        const QRect card = topEntry(window)->card()->geometry();
        // Three pixels above the card's last row is inside the panel's bottom margin, so no child
        // widget can cover the surface there. For the window card that is the point (499, 466).
        QCOMPARE(image.pixelColor(card.center().x(), card.bottom() - 3), c.surface);
        Overlay::close(panel);
        settle();
    }
};

// The class is declared in a source file, so its generated moc code has to be included here, after
// the full definition.
TOLLORA_TEST_MAIN(OverlayTest)
#include "tst_overlay.moc"
