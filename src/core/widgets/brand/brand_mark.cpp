#include "brand_mark.h"

#include "core/theme/ctx.h"
#include "core/widgets/mark_painter.h"

#include <algorithm>

namespace {

// Shares of the cycle: built by 0.78, fading from 0.9 over 0.07, then empty until it starts again.
constexpr double buildEnd = 0.78;
constexpr double fadeStart = 0.9;
constexpr double fadeLength = 0.07;

} // namespace

BrandMark::Frame BrandMark::frameAt(double v, bool reduceMotion)
{
    if (reduceMotion)
        return { v, 1 };
    const double opacity = v <= fadeStart ? 1 : std::clamp(1 - (v - fadeStart) / fadeLength, 0.0, 1.0);
    return { std::clamp(v / buildEnd, 0.0, 1.0), opacity };
}

BrandMark::BrandMark(qreal size, QWidget *parent)
    : BrandLoopView(size, parent)
{ }

void BrandMark::followMotion(bool reduceMotion)
{
    if (reduceMotion) {
        loop.stop();
        loop.setValue(1);
        update();
        return;
    }
    // Also when motion comes back on: a mark standing at 1 would otherwise rest faded out.
    loop.start(period);
}

void BrandMark::paintSquare(QPainter &painter) const
{
    const Frame frame = frameAt(value(), Ctx::of(this).reduceMotion);
    MarkPainter(frame.progress, frame.opacity, 0, false).paint(painter, QSizeF(side(), side()));
}
