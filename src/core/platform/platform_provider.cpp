#include "platform_provider.h"

#include <stdexcept>

const Provider<PlatformRegistry *> platformProvider(
    [](Ref &) -> PlatformRegistry * { throw std::logic_error("override in main"); });
