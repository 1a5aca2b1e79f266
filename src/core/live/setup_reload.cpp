/*
 * Defines a second LiveTick provider, whose count is separate from that of liveTickProvider.
 */
#include "setup_reload.h"

const NotifierProvider<LiveTick> setupReloadProvider;
