/*
 * Checks the animated views against a clock that is moved by hand, so that a test can stop an
 * animation at a chosen moment. A test typically makes its FakeClock before the widgets, shows a
 * window with a given size, theme and motion setting, advances the time and then reads progress,
 * text or pixels. The views run on one shared AnimationClock, and whether it is still running
 * tells if anything is left animating. Pixel checks compare the picture with the colours of the
 * window's context, and paint counts show which widgets a frame touched.
 */
#include "core/motion/animation_clock.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/coach_ring.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/count_up.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "fake_clock.h"
#include "paint_counts.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A page of blocks, each rising at its place.
struct MotionPage {
    // Wraps one label per place in a rising block and stacks them in the order given.
    explicit MotionPage(const QList<int> &places)
    {
        auto *layout = new QVBoxLayout(&window);
        for (int place : places) {
            auto *block = new RiseIn(new QLabel(u"Block %1"_s.arg(place)), place);
            blocks << block;
            layout->addWidget(block);
        }
    }
    // Owns the blocks through its layout, so they go when the page goes.
    QWidget window;
    // Borrowed pointers in the order of the places passed in: for places 0 and 3, blocks[1] is the
    // one at place 3.
    QList<RiseIn *> blocks;
};

// A window painted in the page colour of its context, as every page is.
class PageGround final : public QWidget {
protected:
    // The colour is looked up at each paint, so a repaint after a change of theme shows the new
    // ground.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.page); }
};

// Gives the record of what a looping view has taken from beneath it. Whatever is not a Skeleton is
// cast to BrandLoopView without a check, so pass only these two kinds.
const Backdrop &backdropOf(QWidget *loop)
{
    if (auto *skeleton = qobject_cast<Skeleton *>(loop))
        return skeleton->backdrop();
    return static_cast<BrandLoopView *>(loop)->backdrop();
}

// A block of red.
class RedBlock final : public QWidget {
public:
    // Only the height is fixed; the width comes from the layout.
    explicit RedBlock(int height = 40) { setFixedHeight(height); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// Compares channel by channel, limit included, and ignores alpha. With the default of 6, a red of
// 200 matches 206 but not 207.
bool nearRgb(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class MotionViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocksRiseOneAfterAnother()
    {
        FakeClock clock;
        MotionPage page({0, 3});
        showWithContext(&page.window, {.width = 600, .height = 400, .reduceMotion = false});
        RiseIn *first = page.blocks[0], *fourth = page.blocks[1];
        // Three places after the first make 165 ms, which is 55 ms a place.
        QCOMPARE(fourth->startDelay(), 165ms);
        QVERIFY(first->standsIn());
        // Stops 5 ms short of the fourth block's start: the first is past its half while the
        // fourth has not moved at all.
        clock.advance(160ms);
        QVERIFY(first->progress() > 0.5);
        QCOMPARE(fourth->progress(), 0.0);
        // The 5 ms reach the start at 165 ms, and two frames more make sure a tick falls after it.
        clock.advance(5ms + 2 * AnimationClock::frame);
        QVERIFY(fourth->progress() > 0);
        QVERIFY(fourth->standsIn()); // its picture moves meanwhile
        // Long enough for the later block to land. Then the real child is back at its own position
        // in place of the picture.
        clock.advance(600ms);
        QCOMPARE(fourth->progress(), 1.0);
        QVERIFY(!fourth->standsIn());
        QCOMPARE(fourth->child()->pos(), QPoint(0, 0));
        // A finished entry has to let go of the shared clock, or it would keep ticking for
        // nothing.
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void risingBlockShowsOnlyWhatItPaints_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void risingBlockShowsOnlyWhatItPaints()
    {
        QFETCH(bool, dark);
        FakeClock clock;
        PageGround window;
        auto *layout = new QVBoxLayout(&window);
        auto *rise = new RiseIn(new QLabel(u"Tonight"_s), 0);
        layout->addWidget(rise);
        showWithContext(&window, {.width = 400, .height = 120, .dark = dark, .reduceMotion = false});
        clock.advance(RiseIn::duration / 2);
        QVERIFY(rise->standsIn());
        // Beyond the label's text only the page shows, at every step of the entry.
        const QPoint empty = rise->mapTo(&window, QPoint(rise->width() - 4, rise->height() / 2));
        // The point is 4 pixels from the right edge, past the short text. The picture has to be
        // transparent there: a filled ground would cover the page. A tolerance of 1 leaves room
        // for rounding only.
        QVERIFY(nearRgb(picture(&window).pixelColor(empty), Ctx::of(&window).colors.page, 1));
    }

    // While it rises the picture stands lower than the block's own rectangle: its foot still shows.
    void aRisingBlockKeepsItsBottomEdge()
    {
        FakeClock clock;
        PageGround window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 20, 20, 20);
        auto *rise = new RiseIn(new RedBlock, 0);
        layout->addWidget(rise);
        layout->addStretch(1);
        showWithContext(&window, {.width = 300, .height = 200, .reduceMotion = false});
        // Early in the entry the picture still stands clearly lower than its place; later the
        // offset would be too small to see.
        clock.advance(RiseIn::duration / 6);
        QVERIFY(rise->standsIn());
        // Makes sure the moment is a useful one: already faded in a little, not yet near the end.
        QVERIFY(rise->progress() > 0.1 && rise->progress() < 0.8);
        const QImage now = picture(&window);
        // The block's own rows end at height - 1, so this pixel is the second row below its
        // rectangle. Red shows here only if the picture may paint outside the block.
        const QPoint foot = rise->mapTo(&window, QPoint(rise->width() / 2, rise->height() + 1));
        const QColor page = Ctx::of(&window).colors.page;
        QVERIFY(!nearRgb(now.pixelColor(foot), page, 10));
        // A whole duration more ends the entry, and the same pixel must return to the page colour
        // with no red left behind.
        clock.advance(RiseIn::duration);
        QVERIFY(!rise->standsIn());
        QVERIFY(nearRgb(picture(&window).pixelColor(foot), page, 1));
    }

    // A block far taller than the window rises as a picture of what the window shows of it.
    void aTallBlockRisesAsAPictureOfItsSeenPart()
    {
        FakeClock clock;
        PageGround window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 20, 20, 20);
        // Twenty times the window's height, so a picture of the whole block would be mostly unseen
        // pixels.
        auto *rise = new RiseIn(new RedBlock(4000), 0);
        layout->addWidget(rise);
        showWithContext(&window, {.width = 300, .height = 200, .reduceMotion = false});
        clock.advance(RiseIn::duration / 2);
        QVERIFY(rise->standsIn());
        // Its top and the window's last rows show the block.
        const QImage now = picture(&window);
        const QColor page = Ctx::of(&window).colors.page;
        // The first point is 30 pixels below the block's top, the second 5 pixels above the
        // window's lower edge. Together they show that the cut picture still fills all that can be
        // seen.
        QVERIFY(!nearRgb(now.pixelColor(rise->mapTo(&window, QPoint(rise->width() / 2, 30))), page, 10));
        QVERIFY(!nearRgb(now.pixelColor(150, 195), page, 10));
        QCOMPARE(rise->pictureSize().width(), rise->child()->width());
        // The picture may exceed the window by the distance it rises: it starts that much lower
        // and needs those rows as it moves up.
        QVERIFY(rise->pictureSize().height() <= window.height() + int(RiseIn::rise));
        clock.advance(RiseIn::duration);
        QVERIFY(!rise->standsIn());
        // The picture is dropped once the block has landed, so it holds no memory afterwards.
        QVERIFY(rise->pictureSize().isEmpty());
    }

    void pressedCardKeepsItsCornersAndShadow()
    {
        FakeClock clock;
        PageGround window;
        auto *layout = new QVBoxLayout(&window);
        // The wide margins, above all the 80 pixels below, leave room for the shadow inside the
        // window.
        layout->setContentsMargins(60, 40, 60, 80);
        // The tap action matters: without one a pressable does not shrink, and there would be
        // nothing to test.
        auto *card = new TolloraCard(new QLabel(u"Hotel Sonar"_s), {.onTap = [] {}});
        layout->addWidget(card);
        showWithContext(&window, {.width = 400, .height = 240});
        const TolloraColors &c = Ctx::of(&window).colors;
        // One pixel in from the corner lies outside the rounded edge, so the page has to show
        // through. The other point is 8 pixels below the card, in its shadow.
        const QPoint corner = card->mapTo(&window, QPoint(1, 1));
        const QPoint shade = card->mapTo(&window, QPoint(card->width() / 2, card->height() + 8));
        const QImage before = picture(&window);
        QTest::mousePress(card->findChild<Pressable *>(), Qt::LeftButton);
        // One frame past the duration, so the press has reached its final size.
        clock.advance(Pressable::duration + AnimationClock::frame);
        const QImage pressed = picture(&window);
        QVERIFY(nearRgb(pressed.pixelColor(corner), c.page));
        QVERIFY(nearRgb(pressed.pixelColor(shade), before.pixelColor(shade)));
        // Guards the check above: if the card had no shadow, both pictures would show the plain
        // page there and match for the wrong reason.
        QVERIFY(!nearRgb(before.pixelColor(shade), c.page, 1));
        QTest::mouseRelease(card->findChild<Pressable *>(), Qt::LeftButton);
    }

    void staggerStopsAtTheTwelfthPlace()
    {
        FakeClock clock;
        MotionPage page({12, 40});
        showWithContext(&page.window, {.width = 600, .height = 400, .reduceMotion = false});
        // From the twelfth place on the delay stays the same, so a long list does not keep its
        // last blocks waiting.
        QCOMPARE(page.blocks[1]->startDelay(), page.blocks[0]->startDelay());
        // At 55 ms a place both blocks start after 660 ms. Without the limit, place 40 would wait
        // 2200 ms and still be at zero here.
        clock.advance(RiseIn::step * 12 + AnimationClock::frame * 2);
        QVERIFY(page.blocks[0]->progress() > 0);
        QVERIFY(page.blocks[1]->progress() > 0);
    }

    void reducedMotionShowsEndStatesAtOnce()
    {
        FakeClock clock;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // A late place and a delay of its own: with motion reduced, neither may hold the block
        // back.
        auto *rise = new RiseIn(new QLabel(u"Tonight"_s), 5, 350ms);
        auto *count = new CountUp(1234, TextRole::TitleLarge);
        auto *ring = new CoachRing(new QPushButton(u"Add room"_s), 12);
        auto *skeleton = new Skeleton(16, std::nullopt, 8);
        for (QWidget *w : QList<QWidget *>{rise, count, ring, skeleton})
            layout->addWidget(w);
        // The clock is not advanced after this, so the end states have to be there as soon as the
        // window is shown.
        showWithContext(&window, {.width = 600, .height = 400, .reduceMotion = true});
        QVERIFY(rise->child()->isVisible());
        QCOMPARE(rise->progress(), 1.0);
        QCOMPARE(count->text(), u"1234"_s);
        QVERIFY(!ring->isPulsing());
        QVERIFY(skeleton->isShimmering()); // the shimmer runs whatever the setting
    }

    void turningMotionOffMidwayLandsEverything()
    {
        FakeClock clock;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *rise = new RiseIn(new QLabel(u"Tonight"_s), 0);
        auto *count = new CountUp(500, TextRole::TitleLarge);
        auto *ring = new CoachRing(new QPushButton(u"Add room"_s), 12);
        for (QWidget *w : QList<QWidget *>{rise, count, ring})
            layout->addWidget(w);
        showWithContext(&window, {.width = 600, .height = 400, .reduceMotion = false});
        // After 100 ms the entry and the count are both under way, which the next checks confirm
        // before motion is turned off.
        clock.advance(100ms);
        QVERIFY(rise->progress() < 1);
        QVERIFY(count->text() != u"500"_s);
        QVERIFY(ring->isPulsing());
        // The change reaches the views through their context and takes effect at once; the clock
        // does not move between here and the checks.
        CtxRoot::find(&window)->setReduceMotion(true);
        QCOMPARE(rise->progress(), 1.0);
        QVERIFY(rise->child()->isVisible());
        QCOMPARE(count->text(), u"500"_s);
        QVERIFY(!ring->isPulsing());
        CtxRoot::find(&window)->setReduceMotion(false);
        // The pulse is a loop without an end, so it starts again when motion comes back.
        QVERIFY(ring->isPulsing());
    }

    void countUpEndsOnPlainDigitsAndRunsOnFromWhatItShows()
    {
        FakeClock clock;
        QWidget window;
        auto *count = new CountUp(1234, TextRole::TitleLarge, {}, CountUp::standardDuration, &window);
        showWithContext(&window, {.width = 300, .height = 100, .reduceMotion = false});
        // One frame beyond the run makes sure the last tick lands on the exact value. The digits
        // carry no separator.
        clock.advance(900ms + AnimationClock::frame);
        QCOMPARE(count->text(), u"1234"_s);
        count->setValue(2000);
        // A new value does not jump: the run starts from the number on show, not from zero.
        QCOMPARE(count->text(), u"1234"_s);
        clock.advance(450ms);
        // 450 ms into the new run the number lies strictly between the old value and the new one.
        QVERIFY(count->text().toInt() > 1234 && count->text().toInt() < 2000);
        // This makes 950 ms since the change, past the end of the run.
        clock.advance(500ms);
        QCOMPARE(count->text(), u"2000"_s);
    }

    void countUpUsesItsFormatWhenItGivesAText()
    {
        FakeClock clock;
        QWidget window;
        // The format answers only above 1000 and gives an empty text otherwise, which makes the
        // view fall back to plain digits: 1500 shows as ₹1500, 7 as 7.
        auto *count = new CountUp(
            1500, TextRole::TitleLarge, [](double v) { return v > 1000 ? u"₹%1"_s.arg(qRound(v)) : QString(); },
            CountUp::standardDuration, &window);
        // Motion is reduced so that each value shows at once and the clock need not be moved.
        showWithContext(&window, {.width = 300, .height = 100, .reduceMotion = true});
        QCOMPARE(count->text(), u"₹1500"_s);
        count->setValue(7);
        QCOMPARE(count->text(), u"7"_s);
    }

    void pressableShrinksOnlyWithAnAction()
    {
        FakeClock clock;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        int taps = 0;
        auto *card = new Pressable(new QLabel(u"Room 204"_s), [&] { ++taps; });
        // Without an action the view must not shrink, as it would promise a tap that does nothing.
        auto *still = new Pressable(new QLabel(u"Room 205"_s), nullptr);
        layout->addWidget(card);
        layout->addWidget(still);
        showWithContext(&window, {.width = 300, .height = 200});
        QTest::mousePress(card, Qt::LeftButton);
        QTest::mousePress(still, Qt::LeftButton);
        // One advance serves both views, since they were pressed at the same clock time.
        clock.advance(Pressable::duration + AnimationClock::frame);
        QCOMPARE(card->currentScale(), Pressable::cardScale);
        QCOMPARE(still->currentScale(), 1.0);
        QTest::mouseRelease(card, Qt::LeftButton);
        QTest::mouseRelease(still, Qt::LeftButton);
        // The tap counts on release, and only the view with an action adds to it.
        QCOMPARE(taps, 1);
        // The way back is animated too, so the full size returns only after another run.
        clock.advance(Pressable::duration + AnimationClock::frame);
        QCOMPARE(card->currentScale(), 1.0);
        QVERIFY(card->child()->isVisible());
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(card);
        QCOMPARE(reader->role(), QAccessible::Button);
        // A screen reader presses it as a click does.
        QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(taps, 2);
    }

    void aPressableReachedWithTabShowsARingAroundIt()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 20, 20, 20);
        // Placed before the card in the window, so that one Tab leads from the field to the card.
        auto *field = new QLineEdit;
        auto *card = new Pressable(new QLabel(u"Room 204"_s), [] { });
        layout->addWidget(field);
        layout->addWidget(card);
        showWithContext(&window, {.width = 300, .height = 200});
        // Keyboard focus is given only within the active window, so it is activated before the
        // field takes focus.
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::MouseFocusReason);
        const QColor primary = Ctx::of(card).colors.primary;
        // Beside the card's left edge, where the ring runs.
        const auto ringAt = [&] {
            const QImage shot = picture(&window);
            // Three pixels left of the card and halfway down, within the layout's margin of 20, so
            // the ring must be painted outside the card itself.
            const QPoint beside = card->mapTo(&window, QPoint(-3, card->height() / 2));
            return shot.pixelColor(beside);
        };
        QVERIFY(ringAt() != primary);
        // Focus arrives by a real key press here, because the reason for the focus decides whether
        // the ring shows.
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_VERIFY(card->hasFocus());
        QVERIFY(card->showsFocusRing());
        QCOMPARE(ringAt(), primary);
        // A click gives focus without a ring.
        QTest::keyClick(card, Qt::Key_Tab, Qt::ShiftModifier);
        // Focus goes back to the field first; a card that already has it would not receive the
        // mouse focus as a new event.
        QTRY_VERIFY(field->hasFocus());
        card->setFocus(Qt::MouseFocusReason);
        QVERIFY(!card->showsFocusRing());
        QVERIFY(ringAt() != primary);
    }

    void hiddenViewsAnimateNothing()
    {
        FakeClock clock;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *skeleton = new Skeleton(16, 120, 8);
        auto *ring = new CoachRing(new QPushButton(u"Add room"_s), 12);
        layout->addWidget(skeleton);
        layout->addWidget(ring);
        showWithContext(&window, {.width = 300, .height = 200, .reduceMotion = false});
        // Confirms that something is animating, otherwise the checks after hiding would prove
        // nothing.
        QVERIFY(AnimationClock::shared().isRunning());
        window.hide();
        // Checked without waiting: hiding the window has to stop both loops, and with them the
        // shared clock, before hide() returns.
        QVERIFY(!skeleton->isShimmering());
        QVERIFY(!ring->isPulsing());
        QVERIFY(!AnimationClock::shared().isRunning());
        window.show();
        // Showing the window again starts both loops, with no call from outside.
        QVERIFY(skeleton->isShimmering());
        QVERIFY(ring->isPulsing());
    }

    void aSkeletonShimmersWithMotionReducedUntilItIsHidden_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("window hidden") << u"window"_s;
        QTest::newRow("holder hidden") << u"holder"_s;
        QTest::newRow("page turned") << u"page"_s;
        QTest::newRow("window minimised") << u"minimised"_s;
    }

    void aSkeletonShimmersWithMotionReducedUntilItIsHidden()
    {
        QFETCH(QString, how);
        FakeClock clock;
        QWidget window;
        auto *pages = new QStackedWidget;
        auto *holder = new QWidget;
        // Sits in the holder without a layout, so hiding the window, the holder or the stack's
        // page each hides it through an ancestor and never directly.
        auto *skeleton = new Skeleton(16, 120, 8, holder);
        pages->addWidget(holder);
        pages->addWidget(new QWidget);
        (new QVBoxLayout(&window))->addWidget(pages);
        showWithContext(&window, {.width = 300, .height = 200, .reduceMotion = true});
        clock.advance(Skeleton::period / 4);
        // Motion is reduced, yet the shimmer runs; only being out of sight may stop it.
        QVERIFY(skeleton->isShimmering());
        // Hides or shows the skeleton in the way the row names. For "page" the stack turns to its
        // empty second page and back; for "minimised" the window is minimised and restored.
        const auto turn = [&](bool on) {
            if (how == u"window"_s)
                window.setVisible(on);
            else if (how == u"holder"_s)
                holder->setVisible(on);
            else if (how == u"page"_s)
                pages->setCurrentIndex(on ? 0 : 1);
            else
                on ? window.showNormal() : window.showMinimized();
        };
        turn(false);
        // Waits, because a change of window state such as minimising can arrive later through the
        // event loop.
        QTRY_VERIFY(!skeleton->isShimmering());
        // The skeleton is the only animated view here, so the shared clock must stop with it.
        QVERIFY(!AnimationClock::shared().isRunning());
        turn(true);
        QTRY_VERIFY(skeleton->isShimmering());
    }

    void afterItsFirstFrameALoopFrameRepaintsItsOwnBoxAlone_data()
    {
        QTest::addColumn<bool>("skeleton");
        QTest::newRow("skeleton") << true;
        QTest::newRow("small spinner") << false;
    }

    void afterItsFirstFrameALoopFrameRepaintsItsOwnBoxAlone()
    {
        QFETCH(bool, skeleton);
        FakeClock clock;
        PageGround window;
        // A second painted ground between window and loop: if a frame repainted the ancestors,
        // this one would be counted as well.
        auto *card = new PageGround;
        (new QVBoxLayout(&window))->addWidget(card);
        // The two arms have different pointer types, so one is cast to QWidget for the conditional
        // to have a common type.
        QWidget *loop = skeleton ? static_cast<QWidget *>(new Skeleton(16, 120, 8)) : new MiniLoader(24);
        (new QVBoxLayout(card))->addWidget(loop);
        showWithContext(&window, {.width = 300, .height = 200, .reduceMotion = false});
        settle();
        // Shown, it is painted over its ancestors as any view is; its first frame takes what lies
        // beneath it, and from then on a frame repaints it alone.
        QCOMPARE(backdropOf(loop).takes(), 0);
        clock.advance(AnimationClock::frame);
        settle();
        QCOMPARE(backdropOf(loop).takes(), 1);
        // Counting starts only after the first frame, which has to paint the ancestors to take the
        // ground beneath.
        const PaintCounts paints(loop);
        const int takes = backdropOf(loop).takes();
        for (int frame = 0; frame < 5; ++frame) {
            clock.advance(AnimationClock::frame);
            settle();
        }
        // At least one paint for each of the five frames proves that the loop did move.
        QVERIFY(paints.of(loop) >= 5);
        // Equal numbers mean that no other widget was painted in those frames.
        QCOMPARE(paints.total(), paints.of(loop));
        QCOMPARE(backdropOf(loop).takes(), takes);
    }

    void aCoachRingPulseLeavesItsControlUnpainted()
    {
        FakeClock clock;
        PageGround window;
        auto *control = new PageGround;
        // The control is 200 by 40 and its middle starts 20 pixels in from the sides and 10 from
        // top and bottom. That border is where the pulse may paint.
        control->setFixedSize(200, 40);
        auto *middle = new PageGround;
        middle->setParent(control);
        middle->setGeometry(20, 10, 160, 20);
        auto *ring = new CoachRing(control, 12);
        (new QVBoxLayout(&window))->addWidget(ring);
        // On screen: what the screen shows is compared with a whole repaint below.
        new CtxRoot(&window, Ctx {.reduceMotion = false});
        window.resize(300, 120);
        window.show();
        // Paints reach only an exposed window, so the counting below must not begin before this.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        // The pulse dips just inside the control's edge at its narrowest, never into its middle.
        const PaintCounts paints(middle);
        // A second counter on the ring itself, to show that the pulse was painted while the middle
        // was left alone.
        const PaintCounts band(ring);
        for (int frame = 0; frame < 5; ++frame) {
            // Moves one slow frame at a time and lets each be painted; a single large step could
            // merge the five repaints.
            clock.advance(AnimationClock::slowFrame);
            settle();
        }
        QVERIFY(ring->isPulsing());
        QVERIFY(band.total() >= 5);
        QCOMPARE(paints.total(), 0);
        // What the screen shows is what a whole repaint shows: the band held every changed pixel.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = picture(&window).convertToFormat(QImage::Format_RGB32);
        // The loop below reads both images at the same coordinates, so their sizes must agree
        // first.
        QCOMPARE(shown.size(), whole.size());
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += !nearRgb(shown.pixelColor(x, y), whole.pixelColor(x, y), 2);
        QCOMPARE(differing, 0);
    }

    void aLoopShowsWhatLiesBeneathItAfterTheGroundChanges()
    {
        FakeClock clock;
        PageGround window;
        // A corner radius of 10 on a height of 20 rounds the ends fully, which leaves real corners
        // for the ground to show in.
        auto *skeleton = new Skeleton(20, 100, 10, &window);
        skeleton->move(20, 20);
        showWithContext(&window, {.width = 200, .height = 100, .reduceMotion = false});
        settle();
        const int takes = skeleton->backdrop().takes();
        // The theme switches without a transition, so the next frame already lies on the final
        // dark colour.
        CtxRoot::find(&window)->setDark(true, Motion::Instant);
        settle();
        clock.advance(AnimationClock::frame);
        settle();
        // The ground taken earlier is out of date, so the loop has to take it again; kept, it
        // would leave light corners on a dark page.
        QVERIFY(skeleton->backdrop().takes() > takes);
        // The box's rounded corner shows the dark ground, not the light one it was first shown on.
        const QImage image = picture(&window);
        // The box starts at 20, 20, so this is the pixel one in from its corner. Its centre is
        // about 12 pixels from the centre of the rounding, outside the radius of 10.
        QVERIFY(nearRgb(image.pixelColor(21, 21), Ctx::of(&window).colors.page));
    }

    void skeletonSweepsItsBandAcross()
    {
        FakeClock clock;
        QWidget window;
        // The box fills the window and has square corners, so x 100 is its middle and x 2 lies at
        // its left edge.
        auto *skeleton = new Skeleton(20, 200, 0, &window);
        showWithContext(&window, {.width = 200, .height = 20, .reduceMotion = false});
        const TolloraColors &c = Ctx::of(&window).colors;
        // Halfway through the period the glow is at the middle of the box.
        clock.advance(Skeleton::period / 2);
        const QImage image = picture(skeleton);
        const QColor middle = image.pixelColor(100, 10);
        const QColor edge = image.pixelColor(2, 10);
        QVERIFY(std::abs(middle.red() - c.skeletonGlow.red()) <= 4);
        // The edge has to be nearer to the resting colour than the middle is, which tells a moving
        // band from a box that glows all over. One channel is enough to see it.
        QVERIFY(std::abs(edge.red() - c.skeleton.red()) < std::abs(middle.red() - c.skeleton.red()));
    }
};

TOLLORA_TEST_MAIN(MotionViewsTest)
#include "tst_motion_views.moc"
