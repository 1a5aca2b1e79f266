/*
 * Gives paper its shadow and measures the margins that shadow needs.
 */
#include "paper_shadow.h"

#include <cmath>

Paint::BoxShadow paperShadow(bool dark)
{
    return { dark ? QColor(0, 0, 0, qRound(0.54 * 255)) : QColor::fromRgba(0x26000000), 14, 0, { 0, 4 } };
}

QMargins paperShadowReach()
{
    const QRectF box(0, 0, 100, 100);
    // The dark shadow serves for both themes, as they differ in colour alone.
    const QRectF reach = Paint::boxShadowReach(box, paperShadow(true));
    return { int(std::ceil(box.left() - reach.left())), int(std::ceil(box.top() - reach.top())),
             int(std::ceil(reach.right() - box.right())), int(std::ceil(reach.bottom() - box.bottom())) };
}
