/*
 * Merges repeated requests into one queued call on the owner's thread.
 */
#include "once_per_turn.h"

OncePerTurn::OncePerTurn(QObject *owner, std::function<void()> work)
    : owner(owner)
    , work(std::move(work))
{ }

void OncePerTurn::ask()
{
    if (asked)
        return;
    asked = true;
    QMetaObject::invokeMethod(
        owner,
        [this] {
            // Cleared before the work, so asking again during it queues another run.
            asked = false;
            work();
        },
        Qt::QueuedConnection);
}
