#include "show_help_dialog.h"

#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"

namespace {

// Dialogs keep this much clear of the window's edges.
constexpr int inset = 40;
constexpr qreal radius = 22;

// A flat card on the barrier: no border, no shadow.
OverlayLook dialogLook(const QWidget *layer)
{
    const TolloraColors &c = Ctx::of(layer).colors;
    OverlayLook look { .barrier = c.barrier, .surface = c.surface, .line = Qt::transparent };
    look.shadow.color = Qt::transparent;
    return look;
}

} // namespace

QCoro::Task<std::optional<QVariant>> showHelpDialog(QWidget *context, std::unique_ptr<HelpDialog> dialog, int width)
{
    const OverlayOptions options { .placement = OverlayPlacement::Window,
        .maxWidth = width,
        .margin = inset,
        .radius = radius,
        .reduceMotion = Ctx::of(context).reduceMotion,
        .look = dialogLook };
    co_return co_await Overlay::open(context, std::move(dialog), options);
}
