#include "resumable_loop.h"

#include <cmath>

ResumableLoop::ResumableLoop(QWidget *owner, std::chrono::milliseconds every)
    : loop(owner, every)
{
    loop.onFrame([this] { frame(); });
}

void ResumableLoop::start(std::chrono::milliseconds newPeriod)
{
    if (loop.isRunning() && newPeriod == period)
        return;
    // A new pace restarts the underlying phase, so it runs on from the value shown.
    loop.stop();
    period = newPeriod;
    from = current;
    loop.start(period);
}

void ResumableLoop::stop() { loop.stop(); }

void ResumableLoop::setValue(double value)
{
    if (!loop.isRunning())
        current = value;
}

void ResumableLoop::frame()
{
    // The loop reports once more when it stops (phase 0): the value stays where it was.
    if (loop.isRunning()) {
        double whole = 0;
        current = std::modf(from + loop.phase(), &whole);
    }
    if (frameCallback)
        frameCallback();
}
