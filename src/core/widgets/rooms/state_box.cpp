/*
 * Draws a room state's box and fades a ring around it. The box goes through the static paint,
 * which settles the key, looks up the tone and has Paint::paintOnce run paintStateBox under a key
 * made of the radius and colours. The ring is kept apart: ringWanted reduces the selected and
 * flash flags to one ring, moveRing starts a blend from the former ring to the new one, and a
 * PaintBeyond asks ringColor for the colour whenever it paints. A change of state repaints the box
 * and leaves the ring as it is.
 */
#include "state_box.h"

#include "core/paint/painted_once.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx_root.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/child_frame.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/rooms/room_state.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Both colours carry their alpha in the top byte, about a tenth and a quarter opaque, so the fill
// below shows through the stripes.
constexpr QRgb cleanStripesDark = 0x1AFDC330;
constexpr QRgb cleanStripesLight = 0x40E6C35C;
// The dashed outline of an arriving room: 5 drawn, 4 left out, 1.5 wide, inset by half of that.
constexpr qreal dashWidth = 1.5;
constexpr qreal dashLength = 5;
constexpr qreal dashGap = 4;

void paintDashes(QPainter &painter, const QRectF &box, qreal radius, const QColor &color)
{
    const qreal inset = dashWidth / 2;
    const QRectF edge = box.adjusted(inset, inset, -inset, -inset);
    // The corner is held to half the height inside the inset: a box 21.5 high has an edge of 20
    // and a corner of at most 10.
    const qreal corner = std::clamp(radius, qreal(0), edge.height() / 2);
    QPen pen(color, dashWidth);
    // Qt counts dash lengths in pen widths, hence the division: 5 / 1.5 is about 3.33 drawn and 4
    // / 1.5 about 2.67 left out.
    pen.setDashPattern({ dashLength / dashWidth, dashGap / dashWidth });
    // Other caps would lengthen each dash by a pen width and eat into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(edge, corner, corner);
}

} // namespace

namespace {

QColor stripesOf(const TolloraColors &c, const QString &shown)
{
    // fromRgba keeps the alpha; building the QColor straight from the QRgb would make the stripes
    // opaque.
    return shown == RoomState::repair ? c.dangerSoft : QColor::fromRgba(c.isDark ? cleanStripesDark : cleanStripesLight);
}

void paintStateBox(QPainter &painter, const QRectF &box, const TolloraColors &c, const QString &shown, const StateTone &tone,
    qreal radius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (shown == RoomState::repair)
        painter.fillPath(shape, c.fill);
    else
        painter.fillPath(shape, tone.gradient ? QBrush(tone.gradient->toQt(box)) : QBrush(tone.bg));
    if (shown == RoomState::repair || shown == RoomState::clean) {
        painter.save();
        // Intersecting keeps a clip that is already set on the painter in force.
        painter.setClipPath(shape, Qt::IntersectClip);
        RepairStripes(stripesOf(c, shown)).paint(painter, box);
        painter.restore();
    }
    // An arriving room gets dashes instead of this border, and a staying room has no outline at
    // all.
    if (shown != RoomState::arriving && shown != RoomState::staying) {
        const qreal inset = StateBox::borderWidth / 2;
        painter.setPen(QPen(tone.border, StateBox::borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), std::max<qreal>(0, radius - inset),
            std::max<qreal>(0, radius - inset));
    }
    if (shown == RoomState::arriving)
        paintDashes(painter, box, radius, tone.border);
}

QString rgbaWord(const QColor &color) { return QString::number(color.rgba(), 16); }

// Every colour the box of `shown` is painted with.
QString toneKey(const TolloraColors &c, const QString &shown, const StateTone &tone)
{
    QString key = shown + u'|' + rgbaWord(tone.border);
    if (shown == RoomState::repair)
        key += u'|' + rgbaWord(c.fill);
    else if (tone.gradient) {
        for (const QColor &color : tone.gradient->colors)
            key += u'|' + rgbaWord(color);
        for (const qreal stop : tone.gradient->stops)
            key += u'|' + QString::number(stop);
        const auto point = [](QPointF p) -> QString { return QString::number(p.x()) + u',' + QString::number(p.y()); };
        key += u'|' + point(tone.gradient->begin) + u'>' + point(tone.gradient->end);
    }
    else
        key += u'|' + rgbaWord(tone.bg);
    if (shown == RoomState::repair || shown == RoomState::clean)
        key += u'|' + rgbaWord(stripesOf(c, shown));
    return key;
}

} // namespace

// A board draws the same few boxes hundreds of times, and stripes are costly to rasterise: each
// box is painted once per look and size and copied after that.
void StateBox::paint(QPainter &painter, const QRectF &box, const TolloraColors &c, const QString &state, qreal radius)
{
    // Settling the key first lets an unknown state share the look and the stored picture of
    // "repair".
    const QString shown = RoomState::shown(state);
    const StateTone tone = BoardTones::of(c, shown);
    const QString key = u"state-box|"_s + QString::number(radius) + u'|' + toneKey(c, shown, tone);
    painter.save();
    Paint::paintOnce(painter, box, key, [&](QPainter &into) { paintStateBox(into, box, c, shown, tone, radius); });
    painter.restore();
}

StateBox::StateBox(const QString &state, QWidget *child, qreal radius, bool selected, bool flash, QWidget *parent)
    : QWidget(parent)
    , key(state)
    , radius(radius)
    , selected(selected)
    , flash(flash)
    , ringBlend(this, 1)
{
    // Both ends start as the same ring with the blend at 1, so a box created as selected shows its
    // ring at once, without a fade.
    ringFrom = ringTo = ringWanted();
    if (child)
        frameChild(this, child);
    const int reach = int(std::ceil(ringGap));
    ring = new PaintBeyond(this, { reach, reach, reach, reach }, [this](QPainter &painter, const QRectF &box) {
        const QColor color = ringColor();
        if (color.alpha() == 0)
            return;
        // The stroke's middle lies 3 - 1.25 = 1.75 outside the box, so the ring covers 0.5 to 3
        // beyond the edge. That stays within `reach`, and the radius grows by the same 1.75 to
        // keep the corners parallel.
        const qreal inset = ringWidth / 2;
        const QRectF around = box.adjusted(-ringGap + inset, -ringGap + inset, ringGap - inset, ringGap - inset);
        painter.setPen(QPen(color, ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(around, this->radius + ringGap - inset, this->radius + ringGap - inset);
    });
    ringBlend.onFrame([this] { ring->update(); });
}

void StateBox::setState(const QString &state)
{
    if (state == key)
        return;
    key = state;
    update();
}

void StateBox::setSelected(bool on, Motion how)
{
    if (on == selected)
        return;
    selected = on;
    moveRing(how);
}

void StateBox::setFlash(bool on, Motion how)
{
    if (on == flash)
        return;
    flash = on;
    moveRing(how);
}

StateBox::Ring StateBox::ringWanted() const
{
    // Selection wins over the flash, which shows again once the selection ends.
    if (selected)
        return Ring::Selected;
    return flash ? Ring::Flash : Ring::None;
}

void StateBox::moveRing(Motion how)
{
    const Ring wanted = ringWanted();
    // A flag can change without changing the ring: a flash that starts on a selected box moves
    // nothing.
    if (wanted == ringTo)
        return;
    ringFrom = ringTo;
    ringTo = wanted;
    ringBlend.start(0, 1, ringDuration, Easing::linear, Ctx::of(this).reduceMotion ? Motion::Instant : how);
    ring->update();
}

QColor StateBox::colorOf(Ring which, Ring other) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    switch (which) {
    case Ring::Selected:
        return c.primary;
    case Ring::Flash:
        return c.accent;
    case Ring::None:
        break;
    }
    // No ring fades from or to the other ring's colour, never through black.
    if (other == Ring::None)
        return Qt::transparent;
    // The call goes only one level deep, since `other` is a real ring here. When the selected ring
    // fades in, its start is c.primary with alpha 0.
    QColor clear = colorOf(other, Ring::None);
    clear.setAlpha(0);
    return clear;
}

QColor StateBox::ringColor() const
{
    return lerpColor(colorOf(ringFrom, ringTo), colorOf(ringTo, ringFrom), ringBlend.value());
}

bool StateBox::event(QEvent *event)
{
    // Reduced motion can be switched on in the middle of a fade, so a running blend jumps to its
    // end.
    if (event->type() == CtxChangeEvent::type() && Ctx::of(this).reduceMotion)
        ringBlend.finish();
    return QWidget::event(event);
}

void StateBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), Ctx::of(this).colors, key, radius);
}
