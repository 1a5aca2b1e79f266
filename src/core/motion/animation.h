#pragma once
// Value animations on the window's one animation clock. A view owns its animations as members;
// each repaints only that view from its frame callback. While the owner is off screen nothing
// animates: a running value jumps to its end and a loop stops until the view starts it again.

#include "core/motion/animation_clock.h"
#include "core/motion/easing.h"

#include <chrono>
#include <functional>

// Every setter that can animate says so: first show, state restore and tests pass Instant.
enum class Motion { Animated, Instant };

// A number running from one value to another. Idle, its value is the value it ran to.
class ValueAnimation final : public AnimationClock::Client {
public:
    explicit ValueAnimation(QWidget *owner = nullptr, double value = 0);

    // Each frame, the last one included.
    void onFrame(std::function<void()> callback) { frameCallback = std::move(callback); }
    // When a run reaches its end, also when it was instant or cut short by finish().
    void onDone(std::function<void()> callback) { doneCallback = std::move(callback); }

    void start(double from, double to, std::chrono::milliseconds duration, EasingFunction ease, Motion how);
    // From the value shown now.
    void animateTo(double to, std::chrono::milliseconds duration, EasingFunction ease, Motion how);
    // Jumps to the end of the current run.
    void finish();

    double value() const { return current; }
    double target() const { return to; }
    bool isRunning() const { return running; }

    void tick(qint64 nowMs) override;
    void ownerHidden() override { finish(); }

private:
    void settle();

    std::function<void()> frameCallback, doneCallback;
    EasingFunction ease = Easing::linear;
    double from = 0, to = 0, current = 0;
    qint64 startMs = 0, durationMs = 0;
    bool running = false;
};

// A phase from 0 to 1 repeating every period, from the moment it starts (shimmers, pulses), with a
// frame every `every` (a slow pulse looks the same at a lower rate).
class LoopAnimation final : public AnimationClock::Client {
public:
    explicit LoopAnimation(QWidget *owner = nullptr, std::chrono::milliseconds every = AnimationClock::frame);

    void onFrame(std::function<void()> callback) { frameCallback = std::move(callback); }
    void start(std::chrono::milliseconds period);
    void stop();

    // 0 while stopped.
    double phase() const { return current; }
    bool isRunning() const { return running; }

    void tick(qint64 nowMs) override;
    void ownerHidden() override { stop(); }

private:
    std::function<void()> frameCallback;
    qint64 startMs = 0, periodMs = 1;
    double current = 0;
    bool running = false;
};
