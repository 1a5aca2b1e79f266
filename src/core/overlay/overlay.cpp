#include "overlay.h"

#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/overlay/overlay_outcome.h"

namespace Overlay {

OverlayPlacement placementFor(const QWidget *anchor, OverlayPlacement wanted)
{
    if (wanted != OverlayPlacement::Auto)
        return wanted;
    const QWidget *root = OverlayHost::rootFor(anchor);
    return root && root->width() < sheetBelowWidth ? OverlayPlacement::Sheet : OverlayPlacement::Window;
}

QCoro::Task<std::optional<QVariant>> open(QWidget *anchor, std::unique_ptr<QWidget> panel, OverlayOptions options)
{
    OverlayHost *host = OverlayHost::of(anchor);
    if (!host || !panel)
        co_return std::nullopt;
    const OverlayPlacement placement = placementFor(anchor, options.placement);
    // A named awaiter: g++ 12 may destroy a temporary in a co_await expression twice.
    OverlayOutcome::Awaiter closed{host->push(std::move(panel), placement, options)};
    std::optional<QVariant> value = co_await closed;
    // Nothing of the opener is touched here; the caller checks its own guard.
    co_return value;
}

void close(QWidget *inside, std::optional<QVariant> value)
{
    if (OverlayEntry *entry = OverlayEntry::holding(inside))
        entry->close(std::move(value));
}

bool dismiss(QWidget *inside)
{
    OverlayEntry *entry = OverlayEntry::holding(inside);
    return entry && entry->dismiss();
}

} // namespace Overlay
