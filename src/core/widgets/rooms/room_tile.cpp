/*
 * Paints a pressable tile by hand. paintEvent applies the opacity and the press scale from two
 * animations to the painter, then paintContent draws from back to front and paintCheck adds the
 * check box in selection mode. The animations only ask for repaints, so fading and shrinking never
 * change the layout. sizeHint and paintContent add up the same line heights from metrics, so a new
 * line of content has to be added to both.
 */
#include "room_tile.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rooms/repair_stripes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal checkIconSize = 14;
constexpr qreal checkBorder = 1.5;
constexpr qreal repairIconSize = 12;
constexpr qreal repairGap = 3;
constexpr qreal repairLineTop = 3;
constexpr qreal narrowestTile = 56;
const TextLook repairLook { .size = 10.5, .weight = 600 };

} // namespace

// The sizes of a tile, larger off phones.
struct RoomTile::Metrics {
    qreal minHeight;
    qreal padding;
    TextLook number;
    TextLook type;
};

// Worked out from the context on each call rather than stored, so sizing and painting follow the
// current screen class.
RoomTile::Metrics RoomTile::metrics() const
{
    if (ScreenSizeX::isPhone(ctx()))
        return { 66, 8, { .size = 17, .weight = 700 }, { .size = 10.5 } };
    return { 70, 10, { .size = 19, .weight = 700 }, { .size = 11.5 } };
}

RoomTile::RoomTile(const TileRoom &room, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , room(room)
    , dim(this, 1)
    , shrink(this, 1)
{
    setTap(std::move(onTap));
    setSelected(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    dim.onFrame([this] { update(); });
    shrink.onFrame([this] { update(); });
}

void RoomTile::setRoom(const TileRoom &shown)
{
    // The room is stored first because the spoken name and the size hint are both read from it.
    // The geometry is updated as well, since a repair line can change the height.
    room = shown;
    refreshSpokenName();
    updateGeometry();
    update();
}

void RoomTile::setSelecting(bool on)
{
    if (on == selecting)
        return;
    selecting = on;
    update();
}

void RoomTile::setDimmed(bool dimmed, Motion how)
{
    // Reduced motion in the context overrides the motion the caller asked for.
    dim.animateTo(dimmed ? dimmedOpacity : 1, dimDuration, Easing::linear, ctx().reduceMotion ? Motion::Instant : how);
}

// As the tile reads: the number, the type, and a room under repair says so.
QString RoomTile::spokenName() const
{
    QStringList parts { tr2(ctx(), u"Room "_s, u"রুম "_s) + room.number };
    if (room.typeName && !room.typeName->isEmpty())
        parts << *room.typeName;
    parts << (room.underRepair ? tr2(ctx(), u"Under repair"_s, u"মেরামত চলছে"_s) : tr2(ctx(), u"In service"_s, u"চালু"_s));
    return parts.join(u", "_s);
}

void RoomTile::pressChanged()
{
    shrink.animateTo(isDown() ? pressedScale : 1, Pressable::duration, Easing::standard, Motion::Animated);
}

QSize RoomTile::sizeHint() const
{
    const Metrics m = metrics();
    qreal content = m.number.lineBox() + m.type.lineBox();
    // The repair line is as tall as the larger of its text and icon, the same measure paintContent
    // uses to place it.
    if (room.underRepair)
        content += repairLineTop + std::max(repairLook.lineBox(), repairIconSize);
    const qreal height = std::max(m.minHeight, content + 2 * m.padding);
    // Only the number counts towards the preferred width, so a long type name does not widen the
    // tile.
    return { int(std::ceil(2 * m.padding + m.number.width(room.number))), int(std::ceil(height)) };
}

QSize RoomTile::minimumSizeHint() const { return { int(narrowestTile), sizeHint().height() }; }

void RoomTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(dim.value());
    const QRectF box = rect();
    // Scaling works from the origin, so the centre is moved there and back; otherwise a pressed
    // tile would slide towards its top left corner.
    painter.translate(box.center());
    painter.scale(shrink.value(), shrink.value());
    painter.translate(-box.center());
    paintContent(painter, box);
}

void RoomTile::paintContent(QPainter &painter, const QRectF &box) const
{
    const TolloraColors &c = colors();
    const bool picked = isSelected();
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, picked ? c.blueSoft : c.fill);
    if (room.underRepair) {
        // The saved state confines the clip to the stripes; left in place, it would also cut the
        // border and the text drawn after them.
        painter.save();
        painter.setClipPath(shape);
        RepairStripes(c.dangerSoft).paint(painter, box);
        painter.restore();
    }
    const qreal border = picked ? 2 : 1;
    painter.setPen(QPen(picked ? c.primary : c.line, border));
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on its path, so the path moves in by half the border to stay inside
    // the box: a picked tile's border of 2 gives an inset of 1 and a radius of 12.
    painter.drawRoundedRect(
        box.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius - border / 2, radius - border / 2);
    paintFeedback(painter, shape, c.barHover);

    const Metrics m = metrics();
    const QRectF inner = box.adjusted(m.padding, m.padding, -m.padding, -m.padding);
    qreal top = inner.top();
    const qreal numberWidth = inner.width() - (selecting ? checkRoom : 0);
    drawTextLine(painter, QRectF(inner.left(), top, numberWidth, m.number.lineBox()), m.number, room.number, c.ink,
        Qt::AlignLeft, TextOverflow::ScaleDown);
    top += m.number.lineBox();
    const QString type = room.typeName.value_or(u"—"_s);
    drawTextLine(painter, QRectF(inner.left(), top, inner.width(), m.type.lineBox()), m.type, type, c.muted);
    top += m.type.lineBox();
    if (room.underRepair) {
        const qreal line = std::max(repairLook.lineBox(), repairIconSize);
        top += repairLineTop;
        // The icon is centred in the line's height, so it stays level with the text when the text
        // is the taller of the two.
        Icon::paint(painter, QRectF(inner.left(), top + (line - repairIconSize) / 2, repairIconSize, repairIconSize),
            u"build"_s, c.danger, repairIconSize);
        const qreal textLeft = inner.left() + repairIconSize + repairGap;
        drawTextLine(painter, QRectF(textLeft, top, inner.right() - textLeft, line), repairLook,
            tr2(ctx(), u"Repair"_s, u"মেরামত"_s), c.danger);
    }
    if (selecting)
        paintCheck(painter, inner);
}

void RoomTile::paintCheck(QPainter &painter, const QRectF &inner) const
{
    const TolloraColors &c = colors();
    const QRectF check(inner.right() - checkSide, inner.top(), checkSide, checkSide);
    if (isSelected()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        painter.drawRoundedRect(check, checkRadius, checkRadius);
        Icon::paint(painter, check, u"check"_s, Qt::white, checkIconSize);
        return;
    }
    // The outline is drawn inside the check box's square: half of 1.5 gives an inset of 0.75 and a
    // radius of 6.25, so it covers the same area as the filled box of a picked tile.
    const qreal inset = checkBorder / 2;
    painter.setPen(QPen(c.line, checkBorder));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(check.adjusted(inset, inset, -inset, -inset), checkRadius - inset, checkRadius - inset);
}
