/*
 * Moves values and repeating phases along with the shared clock. Starting notes the time and joins
 * the clock; each tick then works out the position from the time elapsed, so late or skipped
 * frames do not change the speed. Ending leaves the clock before the callbacks run.
 */
#include "animation.h"

#include "core/async/clock.h"

#include <algorithm>

ValueAnimation::ValueAnimation(QWidget *owner, double value) : Client(owner), to(value), current(value) {}

void ValueAnimation::start(double fromValue, double toValue, std::chrono::milliseconds duration,
                           EasingFunction easing, Motion how)
{
    from = fromValue;
    to = toValue;
    ease = easing;
    durationMs = duration.count();
    if (how == Motion::Instant || durationMs <= 0) {
        settle();
        return;
    }
    startMs = Clock::current().nowMs();
    current = from;
    running = true;
    startTicking();
}

void ValueAnimation::animateTo(double toValue, std::chrono::milliseconds duration, EasingFunction easing,
                               Motion how)
{
    start(current, toValue, duration, easing, how);
}

void ValueAnimation::finish()
{
    if (running)
        settle();
}

void ValueAnimation::tick(qint64 nowMs)
{
    // The duration is above 0 here, since start settles shorter runs at once. Going from 10 to 20
    // in 200 ms, a tick at 50 ms gives t = 0.25, which is 12.5 if the easing returns t unchanged.
    const double t = double(nowMs - startMs) / double(durationMs);
    if (t >= 1) {
        settle();
        return;
    }
    current = from + (to - from) * ease(std::max(t, 0.0));
    if (frameCallback)
        frameCallback();
}

void ValueAnimation::settle()
{
    running = false;
    stopTicking();
    current = to;
    if (frameCallback)
        frameCallback();
    // The callback may destroy this animation's owner: nothing of this is touched after it.
    if (doneCallback) {
        // Called through a copy, because destroying this animation would also destroy the stored
        // function while it runs.
        const auto done = doneCallback;
        done();
    }
}

LoopAnimation::LoopAnimation(QWidget *owner, std::chrono::milliseconds every) : Client(owner, every) {}

void LoopAnimation::start(std::chrono::milliseconds period)
{
    // At least 1, as tick divides by it. A running loop takes the new period but keeps its start
    // time.
    periodMs = std::max<qint64>(period.count(), 1);
    if (running)
        return;
    startMs = Clock::current().nowMs();
    current = 0;
    running = true;
    startTicking();
}

void LoopAnimation::stop()
{
    if (!running)
        return;
    running = false;
    current = 0;
    stopTicking();
    if (frameCallback)
        frameCallback();
}

void LoopAnimation::tick(qint64 nowMs)
{
    // With a period of 1000 ms, 2250 ms after the start gives 250 / 1000 = 0.25.
    current = double((nowMs - startMs) % periodMs) / double(periodMs);
    if (frameCallback)
        frameCallback();
}
