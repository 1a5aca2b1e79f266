#include "live_tick.h"

const NotifierProvider<LiveTick> liveTickProvider;

int LiveTick::build(Ref &) { return 0; }

void LiveTick::bump()
{
    if (std::exchange(bumpedThisTurn, true))
        return;
    setState(state() + 1);
    // Posted behind every event already queued, so the rest of this turn's burst is covered.
    QMetaObject::invokeMethod(this, [this] { bumpedThisTurn = false; }, Qt::QueuedConnection);
}
