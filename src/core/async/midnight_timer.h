#pragma once
// Calls back at every local midnight on the current clock, so a screen left open overnight moves
// its "today" on instead of treating yesterday as today.

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class Timer;

// From `now` to the next local midnight; at least 1 ms.
std::chrono::milliseconds untilMidnight(const QDateTime &now);

class MidnightTimer final : public QObject {
    Q_OBJECT
public:
    // `onNewDay` runs once the local date has moved on; the timer then waits for the next one.
    explicit MidnightTimer(std::function<void()> onNewDay, QObject *parent = nullptr);
    ~MidnightTimer() override;

private:
    void arm();
    void fired();

    std::unique_ptr<Timer> timer;
    std::function<void()> onNewDay;
    QDate day;
};
