/*
 * Hands the file's download address to openUrl and returns its answer.
 */
#include "app_download.h"

#include "core/platform/open_url.h"

QCoro::Task<bool> openAppDownload(ProviderContainer &container, AppFile file)
{
    auto opening = openUrl(container, file.url());
    co_return co_await opening;
}
