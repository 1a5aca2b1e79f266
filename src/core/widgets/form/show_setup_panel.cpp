#include "show_setup_panel.h"

#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"

#include <QWidget>

namespace {

constexpr int shadowAlphaLight = 56; // 22 %
constexpr int shadowAlphaDark = 115; // 45 %

OverlayLook themeLook(const QWidget *layer)
{
    const TolloraColors &c = Ctx::of(layer).colors;
    OverlayLook look { .barrier = c.barrier, .surface = c.surface, .line = c.line };
    look.shadow.color = QColor(0, 0, 0, c.isDark ? shadowAlphaDark : shadowAlphaLight);
    return look;
}

} // namespace

OverlayOptions setupPanelOverlay(const QWidget *context, OverlayPlacement placement, const SetupPanelOptions &options)
{
    return {
        .placement = placement,
        .maxWidth = options.width,
        .height = options.height,
        .sheetMaxShare = options.sheetMaxShare,
        .reduceMotion = Ctx::of(context).reduceMotion,
        .look = themeLook,
    };
}

QCoro::Task<std::optional<QVariant>> showSetupPanel(QWidget *context, PanelBuilder builder, SetupPanelOptions options)
{
    const OverlayPlacement placement = Overlay::placementFor(context, options.placement);
    std::unique_ptr<QWidget> panel = builder(context, placement == OverlayPlacement::Sheet);
    co_return co_await Overlay::open(context, std::move(panel), setupPanelOverlay(context, placement, options));
}
