#pragma once
// Opening a form: a bottom sheet when the window is narrower than 600, else a centred window. A
// frame that follows the width (SheetShape) changes its shape as the window crosses 600 while
// open, keeping what is typed and the keyboard's place; another keeps the shape it opened in. Completes with the value the form closes with, none when dismissed.
// A plain header: it carries QCoro tasks.
//
//     const auto saved = co_await showSetupPanelAs<QString>(this, [&](QWidget *, bool sheet) {
//         return std::make_unique<PanelFrame>(PanelFrameOptions{.sheet = sheet, ...});
//     });

#include "core/overlay/overlay_options.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// Builds the panel for `context`; `sheet` tells whether it is shown as a bottom sheet.
using PanelBuilder = std::function<std::unique_ptr<QWidget>(QWidget *context, bool sheet)>;

struct SetupPanelOptions {
    int width = 580;
    // A fixed height (a desk panel's); without one the panel's own height.
    std::optional<int> height;
    // A sheet's height limit as a share of the window's height at opening.
    qreal sheetMaxShare = 0.93;
    // Auto: decided by the width at opening; a form that is always a sheet asks for Sheet.
    OverlayPlacement placement = OverlayPlacement::Auto;
};

// The overlay options of a panel opened from `context` with its placement already decided.
OverlayOptions setupPanelOverlay(const QWidget *context, OverlayPlacement placement, const SetupPanelOptions &options);

// The options of an open panel in a shape.
using ShapedPanelOptions = std::function<SetupPanelOptions(const QWidget *panel, bool sheet)>;
// When `panel` follows the window's width (SheetShape::followsWidth), lets it: as the window
// crosses 600 its frame is built again for the new shape, the focus, caret and selection held,
// and it is placed with `sized`.
void followWidth(OverlayOptions &overlay, QWidget *panel, ShapedPanelOptions sized);

QCoro::Task<std::optional<QVariant>> showSetupPanel(
    QWidget *context, PanelBuilder builder, SetupPanelOptions options = {});

template <typename T>
QCoro::Task<std::optional<T>> showSetupPanelAs(QWidget *context, PanelBuilder builder, SetupPanelOptions options = {})
{
    const std::optional<QVariant> value = co_await showSetupPanel(context, std::move(builder), std::move(options));
    if (!value || !value->canConvert<T>())
        co_return std::nullopt;
    co_return value->value<T>();
}
