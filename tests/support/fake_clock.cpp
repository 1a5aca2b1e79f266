#include "fake_clock.h"

#include <QCoreApplication>

#include <algorithm>

class FakeClock::Backend final : public TimerBackend {
public:
    Backend(FakeClock &clock, Timer &owner) : clock(&clock), owner(owner) { clock.timers.push_back(this); }
    ~Backend() override
    {
        if (clock)
            std::erase(clock->timers, this);
    }

    void start(std::chrono::milliseconds interval) override
    {
        period = interval.count();
        dueMs = (clock ? clock->nowMsValue : 0) + period;
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    FakeClock *clock; // none once the clock is gone; the timer then never fires
    Timer &owner;
    qint64 period = 0;
    qint64 dueMs = 0;
    bool active = false;
};

FakeClock::FakeClock() : FakeClock(QDateTime(QDate(2026, 12, 15), QTime(10, 0))) {}

FakeClock::FakeClock(const QDateTime &start) : nowMsValue(start.toMSecsSinceEpoch()) { install(this); }

FakeClock::~FakeClock()
{
    for (Backend *timer : timers)
        timer->clock = nullptr;
    uninstall(this);
}

std::unique_ptr<TimerBackend> FakeClock::makeTimer(Timer &owner) { return std::make_unique<Backend>(*this, owner); }

void FakeClock::advance(std::chrono::milliseconds by)
{
    // Work queued by a firing (resumed coroutines, queued slots) runs at that firing's moment.
    QCoreApplication::sendPostedEvents();
    const qint64 target = nowMsValue + by.count();
    for (;;) {
        Backend *next = nullptr;
        for (Backend *timer : timers) {
            if (timer->active && timer->dueMs <= target && (!next || timer->dueMs < next->dueMs))
                next = timer;
        }
        if (!next)
            break;
        nowMsValue = next->dueMs;
        // A repeating timer is due again one period on; a zero period would never end.
        next->dueMs += std::max<qint64>(next->period, 1);
        next->owner.fire();
        QCoreApplication::sendPostedEvents();
    }
    nowMsValue = target;
}

void FakeClock::setNow(const QDateTime &moment) { nowMsValue = moment.toMSecsSinceEpoch(); }

int FakeClock::activeTimers() const
{
    return int(std::count_if(timers.begin(), timers.end(), [](const Backend *t) { return t->active; }));
}
