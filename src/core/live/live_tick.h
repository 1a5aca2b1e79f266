#pragma once
// The system-wide sign that the hotel's data may have changed: a counter that rises on every
// change note, on every successful hub connect and every 30 seconds while the hub is down.
// Providers that read the service watch it and read again when it rises.

#include "core/state/notifier.h"

class LiveTick : public Notifier<int> {
public:
    // Adds one, which notifies every watcher. Further bumps within the same turn of the event
    // loop add nothing: a burst of notes makes each watched reader read once.
    void bump();

protected:
    int build(Ref &ref) override;

private:
    bool bumpedThisTurn = false;
};

// Starts at 0, only rises, shared by every hotel; lives as long as the application.
extern const NotifierProvider<LiveTick> liveTickProvider;
