#pragma once
// The one source of time for everything that waits or stamps: request limits, hub pings,
// live ticks, toasts, the release check. Tests install a fake clock and move it forward.

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>

class Timer;

// What a clock does for one Timer.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class Clock {
public:
    virtual ~Clock();
    // Milliseconds since the epoch.
    virtual qint64 nowMs() const = 0;
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs()); }
    qint64 nowSeconds() const { return nowMs() / 1000; }
    // Milliseconds on a clock that never jumps when the wall clock is set; only differences mean
    // anything. A fake clock's own time serves, since only a test moves it.
    virtual qint64 elapsedMs() const { return nowMs(); }

    virtual std::unique_ptr<TimerBackend> makeTimer(Timer &owner) = 0;

    // The clock in force: the system clock unless a test installed another.
    static Clock &current();

protected:
    // A clock that installs itself takes over until it is destroyed.
    static void install(Clock *clock);
    static void uninstall(Clock *clock);
};

// A timer on the current clock; the clock is taken when the timer is made.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    void setSingleShot(bool singleShot) { single = singleShot; }
    bool isSingleShot() const { return single; }
    std::chrono::milliseconds interval() const { return period; }
    bool isActive() const;

    // Starts or restarts the timer.
    void start(std::chrono::milliseconds interval);
    void stop();

    // Called by the clock's backend when the interval has passed.
    void fire();

Q_SIGNALS:
    void timeout();

private:
    std::unique_ptr<TimerBackend> backend;
    std::chrono::milliseconds period{0};
    bool single = false;
};
