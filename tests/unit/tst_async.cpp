/*
 * Checks the helpers for coroutines that overlap or outlive something: shared operations, locks,
 * sleeps and the watch on an owner. Tests that sleep make a FakeClock first, start their tasks,
 * move the clock with advance and then look at what has finished. The order of events therefore
 * follows the times given in the test, not the speed of the machine.
 */
#include "core/async/alive.h"
#include "core/async/async_lock.h"
#include "core/async/shared_operation.h"
#include "core/async/sleep.h"
#include "fake_clock.h"
#include "task_outcome.h"
#include "test_main.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Notes when it gets the lock and when it leaves it, `work` later.
auto holderOf(AsyncLock &lock, QStringList &events)
{
    // The captures live in the lambda object, not in the coroutine's frame, so callers keep the
    // returned holder in a variable while its tasks run. The lock and the events must outlive the
    // tasks too; name and work are taken by value and are kept in the frame.
    return [&lock, &events](QString name, std::chrono::milliseconds work) -> QCoro::Task<> {
        // The guard lasts to the end of the coroutine, so "out" is noted while the lock is still
        // held and the next "in" can only follow it.
        auto guard = co_await lock.acquire();
        events << name + QStringLiteral(" in");
        co_await sleepFor(work);
        events << name + QStringLiteral(" out");
    };
}

} // namespace

class AsyncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callersInFlightShareOneOperation()
    {
        FakeClock clock;
        SingleFlight<int> flight;
        int starts = 0;
        auto operation = [&]() -> QCoro::Task<int> {
            ++starts;
            co_await sleepFor(1s);
            co_return 42;
        };
        auto first = flight.run(operation);
        // The first operation is still asleep here, so this call has to join it: starts stays at
        // 1.
        auto second = flight.run(operation);
        QVERIFY(flight.inFlight());
        clock.advance(1s);
        QVERIFY(first.isReady() && second.isReady());
        QCOMPARE(QCoro::waitFor(first), 42);
        QCOMPARE(QCoro::waitFor(second), 42);
        QCOMPARE(starts, 1);
        QVERIFY(!flight.inFlight());

        // Once the first operation has ended its result is not kept for later callers; a new call
        // starts the work again.
        auto third = flight.run(operation);
        clock.advance(1s);
        QCOMPARE(QCoro::waitFor(third), 42);
        QCOMPARE(starts, 2);
    }

    void failureReachesEveryCallerAndFreesTheSlot()
    {
        FakeClock clock;
        SingleFlight<int> flight;
        auto failing = [&]() -> QCoro::Task<int> {
            co_await sleepFor(1s);
            // Thrown after the sleep, so both callers are already waiting when the operation
            // fails.
            throw std::runtime_error("refused");
        };
        auto first = flight.run(failing);
        auto second = flight.run(failing);
        clock.advance(1s);
        QVERIFY(first.isReady());
        QVERIFY(second.isReady());
        QVERIFY(first.isReady() && second.isReady());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, rethrowFailure(first));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, rethrowFailure(second));
        QVERIFY(!flight.inFlight());
    }

    void operationDoneAtOnceNeverHoldsTheSlot()
    {
        SingleFlight<int> flight;
        auto instant = []() -> QCoro::Task<int> { co_return 7; };
        // The operation ends without ever waiting, so the slot must be free although no clock
        // moves.
        auto task = flight.run(instant);
        QCOMPARE(QCoro::waitFor(task), 7);
        QVERIFY(!flight.inFlight());
    }

    void lockHoldersRunOneAtATimeInArrivalOrder()
    {
        FakeClock clock;
        AsyncLock lock;
        QStringList events;
        const auto holder = holderOf(lock, events);
        auto a = holder(QStringLiteral("a"), 3s);
        auto b = holder(QStringLiteral("b"), 1s);
        auto c = holder(QStringLiteral("c"), 1s);
        // The three hold the lock for 3 + 1 + 1 = 5 seconds in turn, so 10 is enough for all.
        clock.advance(10s);
        QCOMPARE(events, (QStringList{QStringLiteral("a in"), QStringLiteral("a out"), QStringLiteral("b in"),
                                      QStringLiteral("b out"), QStringLiteral("c in"), QStringLiteral("c out")}));
        QVERIFY(!lock.isHeld());
    }

    void aLockForTwoLetsTwoInAndTheNextWhenOneLeaves()
    {
        FakeClock clock;
        AsyncLock lock(2);
        QStringList events;
        const auto holder = holderOf(lock, events);
        auto a = holder(QStringLiteral("a"), 3s);
        auto b = holder(QStringLiteral("b"), 1s);
        auto c = holder(QStringLiteral("c"), 1s);
        QCOMPARE(events, (QStringList{QStringLiteral("a in"), QStringLiteral("b in")}));
        clock.advance(10s);
        // b leaves at 1s and lets c in, c leaves at 2s and a only at 3s. One advance of 10s must
        // thus wake sleepers in the order of their times, including c's sleep that began on the
        // way.
        QCOMPARE(events, (QStringList{QStringLiteral("a in"), QStringLiteral("b in"), QStringLiteral("b out"),
                                      QStringLiteral("c in"), QStringLiteral("c out"), QStringLiteral("a out")}));
        QVERIFY(!lock.isHeld());
    }

    void aliveTurnsFalseWhenTheOwnerGoes()
    {
        // Made with new so that the test can choose the moment it goes, while alive is still there
        // to ask.
        auto *owner = new QObject;
        const Alive alive(owner);
        QVERIFY(static_cast<bool>(alive));
        delete owner;
        QVERIFY(!alive);
    }
};

TOLLORA_TEST_MAIN(AsyncTest)
#include "tst_async.moc"
