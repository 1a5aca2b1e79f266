#pragma once
// One frame clock for every animation of the window, driven by a Timer of the current Clock, so a
// test's FakeClock moves animations as it moves everything else. It runs only while something
// animates.

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class Timer;

class AnimationClock {
public:
    static constexpr std::chrono::milliseconds frame{16};

    // What the clock moves: an animation owned by a widget (or by nothing).
    class Client {
    public:
        explicit Client(QWidget *owner) : owner(owner), owned(owner != nullptr) {}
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
    };

    static AnimationClock &shared();
    bool isRunning() const;

private:
    void add(Client *client);
    void remove(Client *client);
    void tick();

    std::vector<Client *> clients;
    std::unique_ptr<Timer> timer;
    bool ticking = false;
};
