#include "open_url.h"

#include "core/platform/platform_provider.h"

QCoro::Task<bool> openUrl(UrlLauncher &launcher, QUrl url)
{
    try {
        co_return co_await launcher.open(url);
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> openUrl(ProviderContainer &container, QUrl url)
{
    UrlLauncher *launcher = platformPlugin<UrlLauncher>(container);
    if (!launcher)
        co_return false;
    co_return co_await openUrl(*launcher, url);
}

QCoro::Task<bool> canOpenScheme(UrlLauncher &launcher, QString scheme)
{
    try {
        co_return co_await launcher.canOpen(scheme);
    } catch (...) {
        co_return false;
    }
}
