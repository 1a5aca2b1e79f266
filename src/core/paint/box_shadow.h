#pragma once
// Soft shadows of rounded rectangles, blurred once and kept.

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QRegion;

namespace Paint {

// A shadow as the screens describe it: the box grown by `spread` (shrunk when negative, its
// corner radius following), moved by `offset` and blurred by `blur`, a Gaussian of standard
// deviation blur × 0.57735 + 0.5 (so blur 0 is a sharp copy).
struct BoxShadow {
    QColor color;
    qreal blur = 0;
    qreal spread = 0;
    QPointF offset;
};

// What is painted over the shadow: anything, or the box itself filled opaquely, which hides the
// part of the shadow lying wholly inside it (that part is then left out).
enum class OverShadow { Anything, OpaqueBox };

// Paints the shadow of the rounded rectangle `box` with corner radius `radius`, under whatever
// is painted next. The blurred picture is cached by size, radius, blur, spread, colour and device
// pixel ratio, so moving a box or repainting it costs one image draw; only what the paint can
// reach is drawn.
void paintBoxShadow(QPainter &painter, const QRectF &box, qreal radius, const BoxShadow &shadow,
    OverShadow over = OverShadow::Anything);
// Everything the shadow of `box` can paint.
QRectF boxShadowReach(const QRectF &box, const BoxShadow &shadow);
// What of `reach` still shows once the rounded box is filled opaquely over it: all but the whole
// pixels the box surely hides.
QRegion shownAroundOpaqueBox(const QRectF &box, qreal radius, const QRectF &reach);

} // namespace Paint
