/*
 * Turns the exception of a provider that was never overridden into nullptr, so platformPlugin can
 * test a pointer instead of catching.
 */
#include "platform_provider.h"

#include "core/state/provider_container.h"

#include <stdexcept>

const Provider<PlatformRegistry *> platformProvider(
    [](Ref &) -> PlatformRegistry * { throw std::logic_error("override in main"); });

const PlatformRegistry *platformOf(ProviderContainer &container)
{
    try {
        return container.read(platformProvider);
    } catch (const std::exception &) {
        return nullptr;
    }
}
