/*
 * Opens a form in an overlay and, where the placement was left to the width, lets the open panel
 * change shape later. showSetupPanel decides the placement once, builds the panel for it and turns
 * the size options into overlay options. followWidth then adds a reshape callback that turns the
 * frame and works those options out again.
 */
#include "show_setup_panel.h"

#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/sheet_shape.h"

#include <QPointer>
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

void followWidth(OverlayOptions &overlay, QWidget *panel, ShapedPanelOptions sized)
{
    auto *shape = dynamic_cast<SheetShape *>(panel);
    if (!shape || !shape->followsWidth())
        return;
    // shape points into the same object as panel, so the one QPointer guards both: once the panel
    // is gone, neither is touched.
    overlay.reshape = [panel = QPointer(panel), shape, sized = std::move(sized)](OverlayPlacement now) {
        if (!panel)
            return OverlayOptions {};
        const bool sheet = now == OverlayPlacement::Sheet;
        {
            // The inner scope ends the hold on the focus right after the chrome is rebuilt.
            const KeptFocus held(panel);
            shape->setSheet(sheet);
        }
        return setupPanelOverlay(panel, now, sized(panel, sheet));
    };
}

QCoro::Task<std::optional<QVariant>> showSetupPanel(QWidget *context, PanelBuilder builder, SetupPanelOptions options)
{
    const OverlayPlacement placement = Overlay::placementFor(context, options.placement);
    std::unique_ptr<QWidget> panel = builder(context, placement == OverlayPlacement::Sheet);
    OverlayOptions overlay = setupPanelOverlay(context, placement, options);
    // A placement asked for by name gets no callback, so a Sheet stays a sheet in a wide window.
    if (options.placement == OverlayPlacement::Auto)
        followWidth(overlay, panel.get(), [options](const QWidget *, bool) { return options; });
    co_return co_await Overlay::open(context, std::move(panel), std::move(overlay));
}
