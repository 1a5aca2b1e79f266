/*
 * Works out a desk panel's shape and size, opens it and waits for its result. The placement is
 * settled first, because both the builder and the height depend on it. The same sizing function
 * serves the first opening and followWidth().
 */
#include "show_desk_panel.h"

#include "core/overlay/overlay.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

QPointer<QWidget> followUpAnchor(QWidget *context) { return OverlayHost::rootFor(context); }

const Ctx &deskPanelCtx(const QWidget *frame, const QWidget *opener)
{
    // A frame without a parent is not in a window yet, so the opener stands in for it.
    return Ctx::forMeasuring(frame && frame->parentWidget() ? frame : opener);
}

std::optional<int> deskPanelHeight(bool sheet, int screenHeight, const DeskPanelSize &size)
{
    if (sheet) {
        if (!size.tall)
            return std::nullopt;
        // A window 810 high gives 777 after rounding down, less 40: 737.
        return int(std::floor(screenHeight * deskSheetShare)) - deskTallSheetGap;
    }
    if (!size.height)
        return std::nullopt;
    // Raised to the minimum first, then capped. In a window 460 high, a height of 400 becomes 420
    // and then 396.
    return std::min(std::max(*size.height, deskWindowMinHeight), screenHeight - deskWindowScreenGap);
}

QCoro::Task<std::optional<QVariant>> showDeskPanel(
    QWidget *context, PanelBuilder builder, int width, DeskPanelSize size)
{
    const OverlayPlacement placement = Overlay::placementFor(context, OverlayPlacement::Auto);
    const bool sheet = placement == OverlayPlacement::Sheet;
    const ShapedPanelOptions sized = [width, size](const QWidget *inside, bool sheet) {
        return SetupPanelOptions {
            .width = width,
            .height = deskPanelHeight(sheet, inside->window()->height(), size),
            .sheetMaxShare = deskSheetShare,
        };
    };
    std::unique_ptr<QWidget> panel = builder(context, sheet);
    OverlayOptions overlay = setupPanelOverlay(context, placement, sized(context, sheet));
    // Needs the panel's pointer, so it comes before the panel and the options are moved into the
    // overlay.
    followWidth(overlay, panel.get(), sized);
    co_return co_await Overlay::open(context, std::move(panel), std::move(overlay));
}
