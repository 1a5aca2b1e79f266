/*
 * Draws a cross as one path and wraps it in a fixed-size widget. The painter class holds only a
 * resolved colour, so the widget builds a new one in each paint event, after looking its themed
 * colour up in the current set.
 */
#include "crest_mark.h"

#include "core/theme/ctx.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// On a grid of 24 units.
constexpr qreal grid = 24;
constexpr qreal barRadius = 1.6;
const QRectF horizontalBar(QPointF(3, 9.6), QPointF(21, 14.4));
const QRectF verticalBar(QPointF(9.6, 3), QPointF(14.4, 21));

} // namespace

void CrestPainter::paint(QPainter &painter, const QSizeF &size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Both axes scale by the width, so the cross keeps its proportions and the height is ignored.
    painter.scale(size.width() / grid, size.width() / grid);
    QPainterPath cross;
    cross.addRoundedRect(horizontalBar, barRadius, barRadius);
    cross.addRoundedRect(verticalBar, barRadius, barRadius);
    // The bars overlap in the middle: one filled shape, so a translucent colour stays even.
    cross.setFillRule(Qt::WindingFill);
    painter.fillPath(cross, color);
    painter.restore();
}

CrestMark::CrestMark(qreal size, ThemedColor color, QWidget *parent)
    : QWidget(parent)
    , side(size)
    , color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CrestMark::setColor(ThemedColor newColor)
{
    color = newColor;
    update();
}

QSize CrestMark::sizeHint() const
{
    // Rounded up so a fractional side is not cut off: 18.5 asks for 19, and painting then starts
    // 0.25 in.
    const int whole = int(std::ceil(side));
    return { whole, whole };
}

void CrestMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate((width() - side) / 2, (height() - side) / 2);
    CrestPainter(color.in(Ctx::of(this).colors)).paint(painter, QSizeF(side, side));
}
