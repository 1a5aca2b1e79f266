#pragma once

#include "core/state/provider.h"

class PlatformRegistry;

// The native plug-ins the runner registered. Fails with "override in main" unless the container
// was given the registry.
extern const Provider<PlatformRegistry *> platformProvider;
