#include "animation_clock.h"

#include "core/async/clock.h"

#include <algorithm>

AnimationClock::Client::~Client() { stopTicking(); }

void AnimationClock::Client::startTicking() { shared().add(this); }

void AnimationClock::Client::stopTicking() { shared().remove(this); }

bool AnimationClock::Client::ownerOffScreen() const
{
    if (!owned)
        return false;
    return !owner || !owner->isVisible() || owner->window()->isMinimized();
}

AnimationClock &AnimationClock::shared()
{
    static AnimationClock clock;
    return clock;
}

bool AnimationClock::isRunning() const { return !clients.empty(); }

void AnimationClock::add(Client *client)
{
    if (std::find(clients.begin(), clients.end(), client) == clients.end()) {
        clients.push_back(client);
        client->lastFrameMs = Clock::current().nowMs();
    }
    if (timer && timer->isActive()) {
        if (!ticking)
            followPace();
        return;
    }
    // A fresh timer each time the clock wakes: it runs on the clock in force now.
    timer = std::make_unique<Timer>();
    QObject::connect(timer.get(), &Timer::timeout, [this] { tick(); });
    timer->start(pace());
}

void AnimationClock::remove(Client *client)
{
    std::erase(clients, client);
    // Inside a tick the timer is still firing; the tick sets it when it ends.
    if (timer && !ticking)
        followPace();
}

std::chrono::milliseconds AnimationClock::pace() const
{
    const auto fastest = std::min_element(clients.begin(), clients.end(),
                                           [](const Client *a, const Client *b) { return a->every < b->every; });
    return fastest == clients.end() ? frame : (*fastest)->every;
}

void AnimationClock::followPace()
{
    if (clients.empty())
        timer->stop();
    else if (timer->interval() != pace())
        timer->start(pace());
}

bool AnimationClock::isDue(const Client *client, qint64 nowMs) const
{
    // Half a beat early counts: a client as slow as the clock is ticked on every beat, and one
    // twice as slow on every other, whatever the timer's jitter.
    return nowMs - client->lastFrameMs + timer->interval().count() / 2 >= client->every.count();
}

void AnimationClock::tick()
{
    ticking = true;
    const qint64 now = Clock::current().nowMs();
    // A client may end, or start, others while it ticks.
    const auto due = clients;
    for (Client *client : due) {
        if (std::find(clients.begin(), clients.end(), client) == clients.end() || !isDue(client, now))
            continue;
        client->lastFrameMs = now;
        if (client->ownerOffScreen())
            client->ownerHidden();
        else
            client->tick(now);
    }
    ticking = false;
    followPace();
}
