#pragma once

#include "core/platform/platform_registry.h"
#include "core/state/provider.h"

class ProviderContainer;

// The native plug-ins the runner registered. Fails with "override in main" unless the container
// was given the registry.
extern const Provider<PlatformRegistry *> platformProvider;

// The registry of `container`; none when the container was given none.
const PlatformRegistry *platformOf(ProviderContainer &container);

// The registered plug-in of an interface in `container`; nullptr when there is none.
template <typename Interface> Interface *platformPlugin(ProviderContainer &container)
{
    const PlatformRegistry *registry = platformOf(container);
    return registry ? registry->get<Interface>() : nullptr;
}
