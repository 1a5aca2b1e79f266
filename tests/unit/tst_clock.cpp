/*
 * Checks that timers and coroutine sleeps run on a fake clock, with no real waiting. A test makes
 * the FakeClock first, starts its timers or sleep, then moves time with advance. Whatever falls
 * due fires inside that call, in order of its moment, and a handler reads the clock at that moment
 * rather than at the end of the move.
 */
#include "core/async/sleep.h"
#include "fake_clock.h"
#include "test_main.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

class ClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timerFiresExactlyWhenTimeMovesPastIt()
    {
        FakeClock clock;
        const qint64 start = clock.nowMs();
        Timer timer;
        timer.setSingleShot(true);
        qint64 firedAt = -1;
        connect(&timer, &Timer::timeout, this, [&] { firedAt = clock.nowMs(); });
        timer.start(15s);

        // One millisecond short of 15 s must not fire; the next one must.
        clock.advance(14999ms);
        QCOMPARE(firedAt, -1);
        clock.advance(1ms);
        QCOMPARE(firedAt, start + 15000);
        QVERIFY(!timer.isActive());
        clock.advance(60s);
        QCOMPARE(firedAt, start + 15000);
    }

    void repeatingTimerFiresAtEachOfItsMoments()
    {
        FakeClock clock;
        const qint64 start = clock.nowMs();
        Timer timer;
        QList<qint64> moments;
        connect(&timer, &Timer::timeout, this, [&] { moments << clock.nowMs() - start; });
        timer.start(30s);
        // 95 s takes in the moments at 30, 60 and 90 s; the next, at 120 s, lies beyond it.
        clock.advance(95s);
        QCOMPARE(moments, (QList<qint64>{30000, 60000, 90000}));
        QCOMPARE(clock.nowMs() - start, 95000);
    }

    void timersFireInTheOrderOfTheirMoments()
    {
        FakeClock clock;
        Timer late, early, started;
        late.setSingleShot(true);
        early.setSingleShot(true);
        started.setSingleShot(true);
        QStringList order;
        connect(&late, &Timer::timeout, this, [&] { order << QStringLiteral("late"); });
        connect(&early, &Timer::timeout, this, [&] {
            order << QStringLiteral("early");
            started.start(1s); // due before "late": it fires within the same move
        });
        connect(&started, &Timer::timeout, this, [&] { order << QStringLiteral("started"); });
        late.start(40s);
        early.start(15s);
        // Due at 15, 16 and 40 s. "late" was started first, so starting order does not decide.
        clock.advance(60s);
        QCOMPARE(order, (QStringList{QStringLiteral("early"), QStringLiteral("started"), QStringLiteral("late")}));
    }

    void stoppedOrRestartedTimerKeepsItsNewMoment()
    {
        FakeClock clock;
        Timer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &Timer::timeout);
        timer.start(10s);
        clock.advance(6s);
        timer.start(10s); // restarted: due 10 s from now
        // 12 s after the first start but only 6 s after the restart, so the old moment at 10 s
        // must be gone.
        clock.advance(6s);
        QCOMPARE(fired.count(), 0);
        clock.advance(4s);
        QCOMPARE(fired.count(), 1);
        timer.start(10s);
        timer.stop();
        clock.advance(20s);
        QCOMPARE(fired.count(), 1);
    }

    void sleepResumesWhenItsTimeHasPassed()
    {
        FakeClock clock;
        bool woke = false;
        auto sleeper = [&]() -> QCoro::Task<> {
            co_await sleepFor(2800ms);
            woke = true;
        };
        // A QCoro task runs at once up to its first co_await, so the sleep counts from here. The
        // named lambda must outlive the task, which uses its captures.
        auto task = sleeper();
        clock.advance(2799ms);
        QVERIFY(!woke);
        clock.advance(1ms);
        QVERIFY(woke);
    }

    void systemClockIsBackWhenTheFakeGoes()
    {
        {
            FakeClock clock;
            QCOMPARE(&Clock::current(), static_cast<Clock *>(&clock));
        }
        // The two readings are taken one after the other, so they are only required to be close.
        QVERIFY(qAbs(Clock::current().nowMs() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }
};

TOLLORA_TEST_MAIN(ClockTest)
#include "tst_clock.moc"
