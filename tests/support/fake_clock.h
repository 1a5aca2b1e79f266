#pragma once
// A clock that stands still until the test moves it. While it lives it is the current clock,
// so every Timer made meanwhile runs on it.

#include "core/async/clock.h"

#include <chrono>
#include <vector>

class FakeClock final : public Clock {
public:
    // Starts at a fixed, ordinary moment: 2026-12-15 10:00 local time.
    FakeClock();
    explicit FakeClock(const QDateTime &start);
    ~FakeClock() override;

    qint64 nowMs() const override { return nowMsValue; }
    std::unique_ptr<TimerBackend> makeTimer(Timer &owner) override;

    // Moves time forward, firing every due timer at its own moment, in order; what each firing
    // queued runs before the next one.
    void advance(std::chrono::milliseconds by);
    void setNow(const QDateTime &moment);
    int activeTimers() const;

private:
    class Backend;
    friend class Backend;

    qint64 nowMsValue = 0;
    std::vector<Backend *> timers;
};
