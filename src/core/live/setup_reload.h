#pragma once
// Rises on every change note of kind "setup": a counter of the same kind as LiveTick, but its
// own, since the setup data does not follow LiveTick. The setup data lives with its feature,
// which the live controller cannot see, so the setup data watches this and loads again when it
// rises.
//
//     ref.watch(setupReloadProvider); // in the setup data's build

#include "live_tick.h"

extern const NotifierProvider<LiveTick> setupReloadProvider;
