#include "core/state/next_turn.h"

#include <utility>

NextTurn::NextTurn(QObject *owner, std::function<void()> run)
    : owner(owner)
    , run(std::move(run))
{
}

void NextTurn::ask()
{
    if (std::exchange(pending, true))
        return;
    // A posted call rather than a timer: it runs with the events of this turn, whatever the clock.
    QMetaObject::invokeMethod(owner, [this] {
        if (std::exchange(pending, false))
            run();
    }, Qt::QueuedConnection);
}

void NextTurn::runNow()
{
    pending = false;
    run();
}
