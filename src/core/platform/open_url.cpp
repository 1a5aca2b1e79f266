#include "open_url.h"

#include "core/platform/platform_provider.h"

// Every task here is named before it is awaited: g++ 12 may destroy what a co_await expression
// makes (a task, an address) twice.

QCoro::Task<bool> openUrl(UrlLauncher &launcher, QUrl url)
{
    try {
        auto opening = launcher.open(url);
        co_return co_await opening;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> openUrl(ProviderContainer &container, QUrl url)
{
    UrlLauncher *launcher = platformPlugin<UrlLauncher>(container);
    if (!launcher)
        co_return false;
    auto opening = openUrl(*launcher, url);
    co_return co_await opening;
}

QCoro::Task<bool> canOpenScheme(UrlLauncher &launcher, QString scheme)
{
    try {
        auto asking = launcher.canOpen(scheme);
        co_return co_await asking;
    } catch (...) {
        co_return false;
    }
}
