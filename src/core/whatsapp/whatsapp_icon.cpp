/*
 * Paints a round bubble with a tail and a phone on top, scaled from a fixed grid to the box it is
 * given. The static paint does all the drawing; the widget keeps just the side and the colour
 * choice and hands them over in paintEvent.
 */
#include "whatsapp_icon.h"

#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The bubble is drawn on a grid 32 units across.
constexpr qreal gridUnits = 32;
constexpr QPointF bubbleCentre { 16.5, 15.5 };
constexpr qreal bubbleRadius = 12.8;
// The first and last points lie inside the circle, so the triangle's base vanishes in the union
// and the tip at (3.2, 28.8) stands out.
constexpr QPointF tail[] = { { 5.6, 21 }, { 3.2, 28.8 }, { 11.4, 26.6 } };
constexpr qreal outlineUnits = 2.2;
// The phone: half the icon, a hair right of and above the middle.
constexpr qreal phoneShare = 0.5;
constexpr qreal phoneShift = 0.04;

QPainterPath bubble(qreal unit)
{
    QPainterPath circle;
    circle.addEllipse(bubbleCentre * unit, bubbleRadius * unit, bubbleRadius * unit);
    QPainterPath triangle;
    triangle.moveTo(tail[0] * unit);
    triangle.lineTo(tail[1] * unit);
    triangle.lineTo(tail[2] * unit);
    triangle.closeSubpath();
    // One united outline: as two separate shapes, the white form would show the circle's line
    // crossing the tail.
    return circle.united(triangle);
}

} // namespace

WhatsAppIcon::WhatsAppIcon(qreal size, bool white, QWidget *parent)
    : QWidget(parent)
    , side(size)
    , outline(white)
{
    // The size is rounded up so a fractional side still fits: 16.5 gives a 17 pixel widget.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

void WhatsAppIcon::setWhite(bool white)
{
    if (white == outline)
        return;
    outline = white;
    update();
}

QSize WhatsAppIcon::sizeHint() const { return { qCeil(side), qCeil(side) }; }

void WhatsAppIcon::paint(QPainter &painter, const QRectF &box, bool white)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    const qreal side = box.width();
    // The width alone sets the scale; the box's height is not read.
    const qreal unit = side / gridUnits;
    const QPainterPath shape = bubble(unit);
    if (white) {
        painter.setPen(QPen(Qt::white, outlineUnits * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(green));
    }
    painter.drawPath(shape);
    // Centred with an alignment of (0.04, -0.04): the shift is that share of half the free room.
    const qreal phone = phoneShare * side;
    const qreal shift = phoneShift * (side - phone) / 2;
    // With a side of 32 the phone is 16 wide and the shift 0.32, so its box starts at (8.32,
    // 7.68).
    const QRectF phoneBox((side - phone) / 2 + shift, (side - phone) / 2 - shift, phone, phone);
    Icon::paint(painter, phoneBox, u"phone"_s, Qt::white, phone);
    painter.restore();
}

void WhatsAppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, side, side), outline);
}
