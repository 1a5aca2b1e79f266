/*
 * Tries the save dialog first unless sharing was asked for, and goes on to the share sheet only
 * when saveReportFile answers none.
 */
#include "keep_file.h"

#include "core/layout/focus_return.h"
#include "core/platform/platform_provider.h"
#include "core/platform/share.h"
#include "core/print/report_file.h"

#include <stdexcept>

QCoro::Task<KeptFile> keepFile(
    ProviderContainer &container, QByteArray bytes, QString fileName, QString contentType, bool share)
{
    if (!share) {
        // A cancelled or failed save throws from here, so it does not fall through to the share
        // sheet.
        if (std::optional<QString> path = co_await saveReportFile(container, bytes, fileName))
            co_return KeptFile { true, std::move(path) };
    }
    Share *sheet = platformPlugin<Share>(container);
    if (!sheet)
        throw std::runtime_error("This computer has no share sheet.");
    // Must stay a named local: a temporary would be destroyed before the await.
    const FocusBackAfterWindow focusBack;
    const ShareResult result = co_await sheet->shareFile(bytes, fileName, contentType);
    if (result.outcome == ShareOutcome::Failed)
        throw std::runtime_error(result.error.toStdString());
    co_return KeptFile { result.outcome != ShareOutcome::Cancelled, std::nullopt };
}
