/*
 * Draws two small marks with QPainter: a yellow rounded square with a landscape glyph, and a blue
 * or grey square whose glyph depends on AC, with a bed count in a pill over its lower right
 * corner. Each constructor fixes the widget to its own size hint, and colours are read from the
 * context at paint time, so a widget stores only its size or its room type.
 */
#include "season_marks.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal seasonCorner = 0.31;
constexpr qreal typeCorner = 11;
constexpr qreal pillMin = 18;
constexpr qreal pillBorder = 1.5;
constexpr qreal pillOutside = 2;
const TextLook bedsLook { .size = 10.5, .weight = QFont::Bold };

} // namespace

SeasonIcon::SeasonIcon(qreal size, QWidget *parent)
    : QWidget(parent)
    , side(size)
{
    // Rounding a fractional size up keeps the painted square inside the widget.
    setFixedSize(sizeHint());
}

QSize SeasonIcon::sizeHint() const { return { int(std::ceil(side)), int(std::ceil(side)) }; }

void SeasonIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    const QRectF box(0, 0, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.yellowSoft);
    painter.drawRoundedRect(box, side * seasonCorner, side * seasonCorner);
    Icon::paint(painter, box, u"landscape"_s, c.yellowInk, side / 2);
}

TypeIcon::TypeIcon(RoomType type, QWidget *parent)
    : QWidget(parent)
    , type(std::move(type))
{
    setFixedSize(sizeHint());
}

void TypeIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const QRectF box(0, 0, square, square);
    painter.setPen(Qt::NoPen);
    painter.setBrush(type.ac ? c.blueSoft : c.greySoft);
    painter.drawRoundedRect(box, typeCorner, typeCorner);
    Icon::paint(painter, box, type.ac ? u"ac_unit"_s : u"air"_s, type.ac ? c.blueInk : c.greyInk, square / 2);
    const QString beds = L10nX::n(ctx, double(type.beds));
    // A number up to 10 wide keeps the minimum of 18, which the corner radius of 9 turns into a
    // circle.
    const qreal width = std::max(pillMin, bedsLook.width(beds) + 8);
    // The pill ends at 36 + 2 = 38 on the right and below, and half the 1.5 border brings it to
    // 38.75, inside the 40 of the widget. A wider number grows to the left.
    const QRectF pill(square + pillOutside - width, square + pillOutside - pillMin, width, pillMin);
    painter.setPen(QPen(c.line, pillBorder));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(pill, pillMin / 2, pillMin / 2);
    drawTextLine(painter, pill, bedsLook, beds, c.ink, Qt::AlignCenter);
}
