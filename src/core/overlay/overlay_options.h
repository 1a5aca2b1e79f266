#pragma once
// How a panel is shown by the in-window modal layer: where it sits, how large it may grow, how it
// enters and leaves, and its colours. The layer knows no theme: whoever opens a panel fills these in.

#include "core/paint/box_shadow.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace Overlay {

// Below this width of the layer an Auto panel is a sheet.
constexpr int sheetBelowWidth = 600;
constexpr int sheetMaxWidth = 640;

} // namespace Overlay

enum class OverlayPlacement {
    // A sheet when the layer is narrower than Overlay::sheetBelowWidth, else a window.
    Auto,
    // A centred card that scales in.
    Window,
    // Along the bottom edge, with a drag handle; dragged down far enough it closes.
    Sheet,
    // Along the right edge at full height; it slides in from the right.
    Side,
};

// The colours of an open panel, asked for at every paint, so a theme change repaints it in place.
struct OverlayLook {
    QColor barrier = QColor::fromRgba(0x610A1428);
    QColor surface = QColor::fromRgba(0xFFFFFFFF);
    // The window's 1-pixel border and the sheet's drag handle.
    QColor line = QColor::fromRgba(0xFFE3E8EF);
    // Under windows only.
    Paint::BoxShadow shadow{.color = QColor(0, 0, 0, 56), .blur = 60, .spread = -24, .offset = {0, 30}};
};

struct OverlayOptions {
    OverlayPlacement placement = OverlayPlacement::Auto;
    // The widest a window or side panel gets; a sheet is at most Overlay::sheetMaxWidth wide.
    int maxWidth = 580;
    // A fixed height for the panel (under a sheet's handle); without one, the panel's own height.
    std::optional<int> height;
    // A window's height limit, besides the room the layer has.
    std::optional<int> maxHeight;
    // A sheet's height limit, as a share of the layer's height at opening.
    qreal sheetMaxShare = 0.93;
    // A window keeps this much clear at every edge and sits at this place in the free height:
    // -1 at the top, 0 in the middle, 1 at the bottom.
    int margin = 24;
    qreal verticalAlignment = 0;
    // The window's or side panel's corner radius; a sheet rounds its top corners by sheetRadius.
    qreal radius = 22;
    qreal sheetRadius = 26;
    // Entry and exit; without one, the placement's own (window 380, sheet 250 in and 200 out, side 320).
    std::optional<std::chrono::milliseconds> duration;
    // A window grows from this scale and comes down from this far above its place, on a curve
    // that passes its end a little before it settles.
    qreal scaleFrom = 0.95;
    qreal dropFrom = 0;
    // The panel appears and leaves at once.
    bool reduceMotion = false;
    // Asked at every paint; without one, OverlayLook's own colours.
    std::function<OverlayLook(const QWidget *layer)> look;
    // What screen readers call the dialog; without one, the panel's accessible name.
    QString accessibleName;
    // With one, a sheet or window follows the layer's width while open: when the layer crosses
    // Overlay::sheetBelowWidth the panel is shown as the other, with the options this returns.
    std::function<OverlayOptions(OverlayPlacement now)> reshape;
};
