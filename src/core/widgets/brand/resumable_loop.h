#pragma once
// A value from 0 to 1 that rises over a period and starts again, like LoopAnimation, but which
// keeps its value when it stops (the view went off screen) and runs on from there when started
// again; it can also be set while stopped.

#include "core/motion/animation.h"

#include <chrono>
#include <functional>

class ResumableLoop {
public:
    explicit ResumableLoop(QWidget *owner, std::chrono::milliseconds every = AnimationClock::frame);

    // Each frame, and once when the loop stops.
    void onFrame(std::function<void()> callback) { frameCallback = std::move(callback); }

    // From the current value, one cycle per `period`; a running loop changes its pace in place.
    void start(std::chrono::milliseconds period);
    void stop();
    // Only while stopped; 1 stays 1 until the loop runs on (from 0).
    void setValue(double value);

    double value() const { return current; }
    bool isRunning() const { return loop.isRunning(); }

private:
    void frame();

    LoopAnimation loop;
    std::function<void()> frameCallback;
    std::chrono::milliseconds period { 1 };
    double from = 0;
    double current = 0;
};
