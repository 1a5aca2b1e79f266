/*
 * Draws the shared look of a room and drives its ring. paintBox insets the area, paints the
 * state's box and returns it, so that a caller can lay out the number and icon in the same box.
 * RoomRing turns the picked and flashing flags into a colour whose alpha follows an animated
 * level; handing that colour to paintBox is what makes the ring appear and fade.
 */
#include "room_paint.h"

#include "core/theme/board_tones.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_box.h"

#include <QPainter>
#include <QWidget>

namespace RoomPaint {

QColor numberInk(const TolloraColors &colors, const QString &state)
{
    return RoomState::shown(state) == RoomState::staying ? QColor(Qt::white) : colors.ink;
}

QColor iconInk(const TolloraColors &colors, const QString &state)
{
    const QString shown = RoomState::shown(state);
    return shown == RoomState::repair ? colors.danger : BoardTones::of(colors, shown).fg;
}

QRectF paintBox(QPainter &painter, const QRectF &area, const TolloraColors &colors, const QString &state,
    qreal radius, const QColor &ring)
{
    const QRectF box = area.adjusted(ringReach, ringReach, -ringReach, -ringReach);
    StateBox::paint(painter, box, colors, state, radius);
    if (ring.alpha() > 0) {
        const qreal inset = StateBox::ringWidth / 2;
        // A pen is centred on its path, so the path lies half a ring width inside ringGap and the
        // ring's outer edge lands ringGap outside the box. With a width of 2 and a gap of 4 the
        // path is 3 out and the stroke covers 2 to 4. ringGap must not exceed ringReach, or the
        // ring leaves the area.
        const qreal gap = StateBox::ringGap - inset;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ring, StateBox::ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(-gap, -gap, gap, gap), radius + gap, radius + gap);
        painter.restore();
    }
    return box;
}

void paintNumberOverIcon(QPainter &painter, const QRectF &box, const TolloraColors &colors, const QString &state,
    const QString &number, qreal numberSize, qreal iconSize)
{
    const TextLook look { .size = numberSize, .weight = 800 };
    const qreal height = look.lineBox() + iconSize;
    // Number and icon are centred as one block. In a box from 4 to 64 with a line of 22 and an
    // icon of 18, the block is 40 high and starts at 14; the icon follows at 36.
    const qreal top = box.center().y() - height / 2;
    drawTextLine(painter, QRectF(box.left() + 4, top, box.width() - 8, look.lineBox()), look, number,
        numberInk(colors, state), Qt::AlignHCenter, TextOverflow::ScaleDown);
    Icon::paint(painter, QRectF(box.center().x() - iconSize / 2, top + look.lineBox(), iconSize, iconSize),
        stateIcon(state), iconInk(colors, state), iconSize);
}

void paintOutlinedBox(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill, const QColor &border)
{
    // Half the 1-pixel pen falls on each side of the path, so this inset keeps the border within
    // the area.
    constexpr qreal inset = 0.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

} // namespace RoomPaint

RoomRing::RoomRing(QWidget *owner, std::function<QRect()> area)
    : owner(owner)
    , area(std::move(area))
    , level(owner, 0)
{
    level.onFrame([this] { repaint(); });
}

void RoomRing::repaint() const { area ? owner->update(area()) : owner->update(); }

void RoomRing::set(bool nowPicked, bool nowFlashing, Motion how)
{
    // Unchanged flags leave a running fade alone.
    if (nowPicked == picked && nowFlashing == flashing)
        return;
    picked = nowPicked;
    flashing = nowFlashing;
    const Motion motion = Ctx::forMeasuring(owner).reduceMotion ? Motion::Instant : how;
    level.animateTo(picked || flashing ? 1 : 0, RoomPaint::ringDuration, Easing::linear, motion);
    // Going from flashing to picked keeps the level's target at 1 and changes only the colour, so
    // the repaint cannot be left to the animation's frames.
    repaint();
}

QColor RoomRing::color(const TolloraColors &colors) const
{
    QColor ring = picked ? colors.primary : colors.accent;
    ring.setAlphaF(ring.alphaF() * level.value());
    return ring;
}
