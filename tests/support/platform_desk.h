#pragma once
// A state container that knows only the fake plug-ins: for what reaches the system through
// them (browser, WhatsApp, file dialogs) without a service.

#include "core/platform/platform_provider.h"
#include "core/state/provider_container.h"
#include "fake_plugins.h"

struct PlatformDesk {
    FakePlatform platform;
    ProviderContainer container { { platformProvider.overrideWithValue(&platform.registry) } };
};
