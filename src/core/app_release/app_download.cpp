#include "app_download.h"

#include "core/platform/open_url.h"

QCoro::Task<bool> openAppDownload(ProviderContainer &container, AppFile file)
{
    co_return co_await openUrl(container, file.url());
}
