/*
 * Suspends the awaiting coroutine, not the thread, until a single-shot timer kept in its frame
 * fires.
 */
#include "sleep.h"

#include "clock.h"

#include <qcoro/qcorosignal.h>

QCoro::Task<> sleepFor(std::chrono::milliseconds duration)
{
    Timer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    co_await qCoro(&timer, &Timer::timeout);
}
