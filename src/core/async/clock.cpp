/*
 * Provides the system clock, the switch that lets another clock replace it, and the timers that
 * run on either. A Timer asks the current clock for a backend when constructed and keeps it, so
 * installing a clock later does not move existing timers. The backend reports each elapsed
 * interval through Timer::fire.
 */
#include "clock.h"

#include <QTimer>

namespace {

class SystemTimerBackend final : public TimerBackend {
public:
    explicit SystemTimerBackend(Timer &owner)
    {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &owner, [&owner] { owner.fire(); });
    }
    void start(std::chrono::milliseconds interval) override { timer.start(interval); }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 elapsedMs() const override
    {
        using namespace std::chrono;
        // Steady time is unaffected by changes to the wall clock.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::unique_ptr<TimerBackend> makeTimer(Timer &owner) override
    {
        return std::make_unique<SystemTimerBackend>(owner);
    }
};

SystemClock systemClock;
Clock *installed = nullptr;

} // namespace

Clock::~Clock() = default;

Clock &Clock::current() { return installed ? *installed : systemClock; }

void Clock::install(Clock *clock) { installed = clock; }

void Clock::uninstall(Clock *clock)
{
    // A clock that has since been replaced must not remove its successor. Removing the installed
    // one returns to the system clock, not to an earlier installed clock.
    if (installed == clock)
        installed = nullptr;
}

Timer::Timer(QObject *parent) : QObject(parent), backend(Clock::current().makeTimer(*this)) {}

Timer::~Timer() = default;

bool Timer::isActive() const { return backend->isActive(); }

void Timer::start(std::chrono::milliseconds interval)
{
    period = interval;
    backend->start(interval);
}

void Timer::stop() { backend->stop(); }

void Timer::fire()
{
    // The system backend's QTimer repeats, so single-shot is made here. Stopping comes before the
    // signal so that a slot may start the timer again.
    if (single)
        backend->stop();
    Q_EMIT timeout();
}
