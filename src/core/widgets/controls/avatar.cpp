/*
 * Paints initials on a coloured shape: a disc with an optional ring for Avatar, a rounded square
 * for HotelBadge. Both take their name, side and box from InitialsBadge, whose constructor fixes
 * the widget's size. The static Avatar::paint draws the same disc without a widget or a ring, and
 * all three ways of drawing end in paintInitialsIn, which keeps weight and alignment alike.
 */
#include "avatar.h"

#include "core/auth/initials.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int initialsWeight = 700;

void paintInitialsIn(QPainter &painter, const QRectF &box, const QString &name, qreal size, const QColor &ink)
{
    drawTextLine(painter, box, { .size = size, .weight = initialsWeight }, initialsOf(name), ink, Qt::AlignHCenter,
        TextOverflow::ScaleDown);
}

} // namespace

InitialsBadge::InitialsBadge(const QString &name, qreal size, QWidget *parent)
    : PaintedControl(QAccessible::Graphic, parent)
    , name(name)
    , side(size)
{
    // A widget's size is whole, so a size of 30.5 takes 31 pixels, while box() keeps the exact
    // 30.5 for painting.
    const int whole = int(std::ceil(size));
    setFixedSize(whole, whole);
}

void InitialsBadge::paintInitials(QPainter &painter, qreal size, const QColor &ink) const
{
    paintInitialsIn(painter, box(), name, size, ink);
}

Avatar::Avatar(const QString &name, qreal size, Tone tone, std::optional<ThemedColor> ring, QWidget *parent)
    : InitialsBadge(name, size, parent)
    , tone(tone)
    , ring(ring)
{ }

void Avatar::paint(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &name, Tone tone)
{
    const ToneColors pair = toneColors(ctx, tone);
    // The painter is the caller's and goes on to paint other things, so its pen, brush and hints
    // are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pair.background);
    painter.drawEllipse(box);
    paintInitialsIn(painter, box, name, box.width() * initialsFactor, pair.foreground);
    painter.restore();
}

void Avatar::paintEvent(QPaintEvent *)
{
    const ToneColors pair = toneColors(ctx(), tone);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pair.background);
    painter.drawEllipse(box());
    if (ring) {
        // A pen is centred on its path: moved in by half its width, 1.25, the whole 2.5 wide ring
        // stays inside the widget.
        const qreal inset = ringWidth / 2;
        painter.setPen(QPen(ring->in(colors()), ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box().adjusted(inset, inset, -inset, -inset));
    }
    paintInitials(painter, initialsSize(), pair.foreground);
}

HotelBadge::HotelBadge(const QString &name, qreal size, QWidget *parent)
    : InitialsBadge(name, size, parent)
{ }

void HotelBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(amber));
    painter.drawRoundedRect(box(), cornerRadius(), cornerRadius());
    paintInitials(painter, initialsSize(), QColor::fromRgba(amberInk));
}
