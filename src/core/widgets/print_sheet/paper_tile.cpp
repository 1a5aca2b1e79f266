/*
 * Paints a selectable tile from fixed measures, with the paper's outline on top and two centred
 * text lines below it. sizeHint() and paintEvent() add up the same paddings and line heights, so a
 * change to one needs the same change in the other. Selection and taps are kept by PaintedControl.
 */
#include "paper_tile.h"

#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal tileRadius = 12;
constexpr qreal tilePad = 10;
constexpr qreal tileGap = 6;
const TextLook tileNameLook { .size = 13, .weight = QFont::DemiBold };
const TextLook tileLineLook { .size = 11 };

} // namespace

PaperTile::PaperTile(
    const QString &name, const QString &line, QSizeF paper, bool chosen, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , name(name)
    , line(line)
    , paper(paper)
{
    setTap(std::move(onTap));
    setSelected(chosen);
    setFixedWidth(tileWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PaperTile::sizeHint() const
{
    // Rounded up, so fractional line heights do not cost the tile its last row of pixels.
    return { tileWidth, int(std::ceil(tilePad + outlineHeight + tileGap + tileNameLook.lineBox() + tileLineLook.lineBox() + tilePad)) };
}

QRectF PaperTile::outlineRect() const
{
    QSizeF drawn = paper * pixelsPerCm;
    // Paper 21 by 29.7 gives 33.6 by 47.52, too high, and is scaled to about 25.5 by 36. Paper 10
    // by 15 stays at 16 by 24, so small papers keep their true proportion to one another.
    if (drawn.height() > outlineHeight)
        drawn = drawn.scaled(QSizeF(tileWidth, outlineHeight), Qt::KeepAspectRatio);
    // Outlines stand on a common bottom line at tilePad + outlineHeight = 46, whatever their
    // height.
    return { (tileWidth - drawn.width()) / 2, tilePad + outlineHeight - drawn.height(), drawn.width(), drawn.height() };
}

void PaperTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const bool on = chosen();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = on ? 2 : 1;
    // Inset by half the pen, so that the 2 wide border of a chosen tile is not cut off at the
    // edge.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, tileRadius, tileRadius);
    painter.fillPath(shape, on ? c.blueSoft : c.fill);
    painter.setPen(QPen(on ? c.primary : c.line, border));
    painter.drawPath(shape);

    painter.setPen(QPen(on ? c.primary : c.muted, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outlineRect(), 2, 2);

    qreal top = tilePad + outlineHeight + tileGap;
    const QRectF text(tilePad / 2, top, tileWidth - tilePad, tileNameLook.lineBox());
    drawTextLine(painter, text, tileNameLook, name, on ? c.blueInk : c.ink, Qt::AlignHCenter, TextOverflow::ScaleDown);
    top += tileNameLook.lineBox();
    drawTextLine(painter, QRectF(tilePad / 2, top, tileWidth - tilePad, tileLineLook.lineBox()), tileLineLook, line, c.muted,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
    paintFeedback(painter, shape, c.barHover);
}
