/*
 * Drives easing curves, one-shot value animations and repeating loops by hand: a FakeClock is
 * advanced by set spans, then values, callback counts and the shared clock's state are read.
 * AnimationClock::shared() is one object for the whole program, so several tests end by checking
 * that it has stopped, or that no timer is left. In a test with a FakeClock the animations are
 * declared after it and so destroyed before it; keep that order.
 */
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/motion/reduce_motion.h"
#include "fake_clock.h"
#include "test_main.h"

#include <QEasingCurve>

using namespace std::chrono_literals;

class MotionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standardEaseMatchesTheBezierCurve()
    {
        QEasingCurve reference(QEasingCurve::BezierSpline);
        reference.addCubicBezierSegment({0.2, 0.8}, {0.2, 1.0}, {1, 1});
        // Twenty steps of 0.05 do not add up to exactly 1 in doubles, so the bound lies just above
        // 1 to keep the last sample.
        for (double t = 0; t <= 1.0001; t += 0.05)
            QVERIFY2(std::abs(Easing::standard(t) - reference.valueForProgress(t)) < 1e-3, qPrintable(QString::number(t)));
        QCOMPARE(Easing::standard(0), 0.0);
        QCOMPARE(Easing::standard(1), 1.0);
    }

    void outCubicMatchesQtsCurve()
    {
        const QEasingCurve reference(QEasingCurve::OutCubic);
        for (double t = 0; t <= 1.0001; t += 0.05)
            QVERIFY2(std::abs(Easing::outCubic(t) - reference.valueForProgress(t)) < 1e-9, qPrintable(QString::number(t)));
    }

    void overshootPassesOneBeforeSettling()
    {
        double highest = 0;
        for (double t = 0; t <= 1; t += 0.01)
            highest = std::max(highest, Easing::overshoot(t));
        QVERIFY(highest > 1.02);
        QCOMPARE(Easing::overshoot(1), 1.0);
    }

    void valueRunsOnTheCurrentClockAndRestsAtItsTarget()
    {
        FakeClock clock;
        ValueAnimation value(nullptr, 0);
        int frames = 0, done = 0;
        value.onFrame([&] { ++frames; });
        value.onDone([&] { ++done; });
        value.start(0, 10, 100ms, Easing::linear, Motion::Animated);
        QVERIFY(value.isRunning());
        QCOMPARE(value.target(), 10.0);
        clock.advance(48ms);
        // Linear from 0 to 10 over 100 ms is 4.8 at 48 ms; the range also admits a last frame up
        // to 8 ms earlier.
        QVERIFY(value.value() > 4 && value.value() < 5);
        clock.advance(52ms + AnimationClock::frame); // the end shows on the first frame past it
        QVERIFY(!value.isRunning());
        QCOMPARE(value.value(), 10.0);
        QCOMPARE(done, 1);
        QVERIFY(frames >= 6);
        QVERIFY(!AnimationClock::shared().isRunning());
        QCOMPARE(clock.activeTimers(), 0);
    }

    void instantJumpsAndStillCompletes()
    {
        FakeClock clock;
        ValueAnimation value;
        int done = 0;
        value.onDone([&] { ++done; });
        value.start(0, 1, 600ms, Easing::standard, Motion::Instant);
        QCOMPARE(value.value(), 1.0);
        // The clock is not advanced here, so the value and the callback must both have come from
        // within start().
        QCOMPARE(done, 1);
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void animateToStartsFromTheValueShown()
    {
        FakeClock clock;
        ValueAnimation value(nullptr, 0);
        value.start(0, 100, 100ms, Easing::linear, Motion::Animated);
        clock.advance(48ms);
        const double shown = value.value();
        value.animateTo(0, 100ms, Easing::linear, Motion::Animated);
        // Read before time moves on: the new run must begin at the value shown, near 48, and not
        // jump to 100 or 0.
        QCOMPARE(value.value(), shown);
        clock.advance(200ms);
        QCOMPARE(value.value(), 0.0);
    }

    void aHiddenOwnerAnimatesNothing()
    {
        FakeClock clock;
        QWidget owner; // never shown
        ValueAnimation value(&owner, 0);
        LoopAnimation loop(&owner);
        int done = 0;
        value.onDone([&] { ++done; });
        value.start(0, 1, 600ms, Easing::standard, Motion::Animated);
        loop.start(1000ms);
        clock.advance(16ms);
        // Only 16 of the 600 ms have passed, so the value can be at its target only by having
        // jumped there.
        QCOMPARE(value.value(), 1.0);
        QCOMPARE(done, 1);
        QVERIFY(!loop.isRunning());
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void loopRepeatsItsPhase()
    {
        FakeClock clock;
        LoopAnimation loop;
        loop.start(100ms);
        clock.advance(160ms);
        // 160 ms into a 100 ms loop is phase 0.6; a frame 16 ms earlier gives 0.44, still within
        // the 0.17.
        QVERIFY(std::abs(loop.phase() - 0.6) < 0.17);
        loop.stop();
        QCOMPARE(loop.phase(), 0.0);
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void aSlowLoopWakesTheClockOnlyAtItsOwnPace()
    {
        FakeClock clock;
        LoopAnimation slow(nullptr, 50ms);
        int slowFrames = 0;
        slow.onFrame([&] { ++slowFrames; });
        slow.start(1000ms);
        QCOMPARE(AnimationClock::shared().pace(), 50ms);
        clock.advance(500ms);
        QCOMPARE(slowFrames, 10);
        // A quick animation beside it speeds the clock up while it runs; the loop keeps its pace.
        ValueAnimation quick;
        int quickFrames = 0;
        quick.onFrame([&] { ++quickFrames; });
        quick.start(0, 1, 160ms, Easing::linear, Motion::Animated);
        QCOMPARE(AnimationClock::shared().pace(), AnimationClock::frame);
        clock.advance(160ms + AnimationClock::frame);
        QVERIFY(!quick.isRunning());
        QVERIFY(quickFrames >= 10);
        // At 50 ms a frame, the 160 ms and one frame add three or four to the 10 before; at the
        // quick pace it would be ten or more.
        QVERIFY(slowFrames >= 13 && slowFrames <= 14);
        QCOMPARE(AnimationClock::shared().pace(), 50ms);
        slow.stop();
        QCOMPARE(clock.activeTimers(), 0);
    }

    void anAnimationMayEndItselfInItsCallback()
    {
        FakeClock clock;
        auto value = std::make_unique<ValueAnimation>();
        // The callback destroys the object that is calling it, so ValueAnimation must not touch
        // its own members after onDone returns.
        value->onDone([&] { value.reset(); });
        value->start(0, 1, 50ms, Easing::linear, Motion::Animated);
        clock.advance(100ms);
        QVERIFY(!value);
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void environmentAsksForReducedMotion()
    {
        qputenv("TOLLORA_REDUCE_MOTION", "1");
        QVERIFY(systemReducesMotion());
        qunsetenv("TOLLORA_REDUCE_MOTION");
    }
};

TOLLORA_TEST_MAIN(MotionTest)
#include "tst_motion.moc"
