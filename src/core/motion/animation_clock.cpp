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
    if (std::find(clients.begin(), clients.end(), client) == clients.end())
        clients.push_back(client);
    if (timer && timer->isActive())
        return;
    // A fresh timer each time the clock wakes: it runs on the clock in force now.
    timer = std::make_unique<Timer>();
    QObject::connect(timer.get(), &Timer::timeout, [this] { tick(); });
    timer->start(frame);
}

void AnimationClock::remove(Client *client)
{
    std::erase(clients, client);
    // Inside a tick the timer is still firing; the tick stops it when it ends.
    if (clients.empty() && timer && !ticking)
        timer->stop();
}

void AnimationClock::tick()
{
    ticking = true;
    const qint64 now = Clock::current().nowMs();
    // A client may end, or start, others while it ticks.
    const auto due = clients;
    for (Client *client : due) {
        if (std::find(clients.begin(), clients.end(), client) == clients.end())
            continue;
        if (client->ownerOffScreen())
            client->ownerHidden();
        else
            client->tick(now);
    }
    ticking = false;
    if (clients.empty())
        timer->stop();
}
