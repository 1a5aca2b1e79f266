#include "midnight_timer.h"

#include "clock.h"

std::chrono::milliseconds untilMidnight(const QDateTime &now)
{
    const QDateTime next(now.date().addDays(1), QTime(0, 0));
    return std::chrono::milliseconds(std::max<qint64>(1, now.msecsTo(next)));
}

MidnightTimer::MidnightTimer(std::function<void()> onNewDay, QObject *parent)
    : QObject(parent)
    , timer(std::make_unique<Timer>())
    , onNewDay(std::move(onNewDay))
{
    timer->setSingleShot(true);
    connect(timer.get(), &Timer::timeout, this, &MidnightTimer::fired);
    arm();
}

MidnightTimer::~MidnightTimer() = default;

void MidnightTimer::arm()
{
    const QDateTime now = Clock::current().now();
    day = now.date();
    timer->start(untilMidnight(now));
}

void MidnightTimer::fired()
{
    const QDate before = day;
    arm();
    // A timer that fires a little early (a clock set back) waits again rather than call a day new.
    if (day != before && onNewDay)
        onNewDay();
}
