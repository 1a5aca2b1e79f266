#pragma once
// One frame clock for every animation of the window, driven by a Timer of the current Clock, so a
// test's FakeClock moves animations as it moves everything else. It runs only while something
// animates, and only as often as its most eager client asks: a slow loop alone wakes it less.

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class Timer;

class AnimationClock {
public:
    static constexpr std::chrono::milliseconds frame{16};
    // 20 frames a second: for slow pulses and swings, which then still move under a pixel (or a
    // few levels of opacity) a frame and look as they do at the full rate.
    static constexpr std::chrono::milliseconds slowFrame{50};

    // What the clock moves: an animation owned by a widget (or by nothing).
    class Client {
    public:
        // `every`: how often it wants a frame; a slow loop that looks the same at a lower rate
        // asks for fewer.
        explicit Client(QWidget *owner, std::chrono::milliseconds every = frame)
            : owner(owner), owned(owner != nullptr), every(every) {}
        virtual ~Client();
        virtual void tick(qint64 nowMs) = 0;
        // Called instead of tick while the owner is not on screen.
        virtual void ownerHidden() = 0;

    protected:
        void startTicking();
        void stopTicking();

    private:
        friend class AnimationClock;
        bool ownerOffScreen() const;
        QPointer<QWidget> owner;
        bool owned;
        std::chrono::milliseconds every;
        qint64 lastFrameMs = 0;
    };

    static AnimationClock &shared();
    bool isRunning() const;
    // As often as the most eager client asks.
    std::chrono::milliseconds pace() const;

private:
    void add(Client *client);
    void remove(Client *client);
    void tick();
    bool isDue(const Client *client, qint64 nowMs) const;
    void followPace();

    std::vector<Client *> clients;
    std::unique_ptr<Timer> timer;
    bool ticking = false;
};
