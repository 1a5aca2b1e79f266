/*
 * Paints a room as its number over its state icon, in two widgets: a plain badge, and a tappable
 * tile with corner marks and dimming. Both keep the values they were last given, leave the flash
 * to a RoomRing and let RoomPaint draw from those values in paintEvent. A setter stores the new
 * values first, then moves the ring, renews the spoken name and asks for a repaint, because the
 * name and the painting both read what is stored.
 */
#include "room_badge.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/rooms/room_state.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal badgeNumberSize = 19;
constexpr qreal badgeIconSize = 17;
constexpr qreal tileNumberSize = 17;
constexpr qreal tileIconSize = 15;
constexpr qreal markSize = 13;
constexpr qreal markInset = 5;
constexpr int narrowest = 56;

// Adds the ring's reach on both sides, 4 + 4, and rounds up so that a fractional box is not cut:
// 40.5 wide gives ceil(48.5) = 49.
QSize withReach(qreal width, qreal height)
{
    const qreal reach = 2 * RoomPaint::ringReach;
    return { int(std::ceil(width + reach)), int(std::ceil(height + reach)) };
}

} // namespace

RoomBadge::RoomBadge(const QString &number, const QString &state, qreal width, qreal height, bool flashing,
    QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , number(number)
    , key(state)
    , box(width, height)
    , ring(this)
{
    // Instant, so a badge created while its room flashes starts with the full ring instead of
    // fading it in.
    ring.set(false, flashing, Motion::Instant);
    setFixedSize(withReach(width, height));
}

void RoomBadge::setRoom(const QString &newNumber, const QString &state, bool flashing, Motion how)
{
    number = newNumber;
    key = state;
    ring.set(false, flashing, how);
    refreshSpokenName();
    update();
}

QSize RoomBadge::sizeHint() const { return withReach(box.width(), box.height()); }

QString RoomBadge::spokenName() const { return number + u", "_s + stateWord(ctx(), key); }

void RoomBadge::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    const QRectF inner = RoomPaint::paintBox(painter, rect(), c, key, radius, ring.color(c));
    RoomPaint::paintNumberOverIcon(painter, inner, c, key, number, badgeNumberSize, badgeIconSize);
}

PhoneTile::PhoneTile(const PhoneTileView &view, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(view)
    , dim(this, view.dimmed ? dimmedOpacity : 1)
    , ring(this)
{
    setTap(std::move(onTap));
    setObjectName(u"ptile-"_s + view.number);
    ring.set(false, view.flashing, Motion::Instant);
    dim.onFrame([this] { update(); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PhoneTile::setView(const PhoneTileView &view, Motion how)
{
    // An equal view ends here, so repeated updates with the same data neither start an animation
    // nor repaint.
    if (view == shown)
        return;
    shown = view;
    setObjectName(u"ptile-"_s + view.number);
    ring.set(false, view.flashing, how);
    // RoomRing::set checks reduceMotion for itself; dim is a bare animation, so the check has to
    // be made here.
    dim.animateTo(view.dimmed ? dimmedOpacity : 1, RoomPaint::dimDuration, Easing::linear,
        ctx().reduceMotion ? Motion::Instant : how);
    refreshSpokenName();
    update();
}

QSize PhoneTile::sizeHint() const { return withReach(narrowest, height); }

QSize PhoneTile::minimumSizeHint() const { return withReach(narrowest / 2.0, height); }

QString PhoneTile::spokenName() const
{
    QString name = shown.number + u", "_s + stateWord(ctx(), shown.state);
    if (shown.idDue)
        name += u", "_s + tr2(ctx(), u"ID due"_s, u"আইডি বাকি"_s);
    if (shown.acOff)
        name += u", "_s + tr2(ctx(), u"AC off"_s, u"এসি বন্ধ"_s);
    return name;
}

void PhoneTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setOpacity(dim.value());
    const QRectF inner = RoomPaint::paintBox(painter, rect(), c, shown.state, radius, ring.color(c));
    RoomPaint::paintNumberOverIcon(painter, inner, c, shown.state, shown.number, tileNumberSize, tileIconSize);
    const bool staying = RoomState::shown(shown.state) == RoomState::staying;
    // The right edge of the next mark; each mark drawn moves it left by 13 + 2. On a tile 64 wide
    // inner ends at 60, so AC off fills 42 to 55 and ID due 27 to 40. Without AC off, ID due takes
    // the corner.
    qreal right = inner.right() - markInset;
    const auto mark = [&](const QString &icon, const QColor &ink) {
        Icon::paint(painter, QRectF(right - markSize, inner.top() + markInset, markSize, markSize), icon, ink, markSize);
        right -= markSize + 2;
    };
    if (shown.acOff)
        mark(u"mode_fan_off"_s, staying ? QColor(Qt::white) : c.skyInk);
    if (shown.idDue)
        mark(u"badge"_s, staying ? QColor(Qt::white) : c.accent);
}
