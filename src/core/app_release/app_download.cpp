#include "app_download.h"

#include "core/platform/platform_provider.h"
#include "core/platform/platform_registry.h"
#include "core/state/provider_container.h"

namespace {

UrlLauncher *launcherIn(ProviderContainer &container)
{
    try {
        const PlatformRegistry *registry = container.read(platformProvider);
        return registry ? registry->get<UrlLauncher>() : nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

QCoro::Task<bool> openAppDownload(ProviderContainer &container, AppFile file)
{
    UrlLauncher *launcher = launcherIn(container);
    if (!launcher)
        co_return false;
    try {
        co_return co_await launcher->open(file.url());
    } catch (const std::exception &) {
        co_return false;
    }
}
