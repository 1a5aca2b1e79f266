/*
 * Draws one room tile by hand from a look value and reports taps on it. setLook stores the look,
 * sets up the tap and the selected state, and asks for a repaint; the size hints and both paint
 * steps then read the stored look. Painting goes from ground to words, so the check mark of a
 * picked tile lies on top. A press animates a scale that is used only in painting, so the layout
 * around the tile stays still.
 */
#include "pick_tile.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rooms/repair_stripes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tilePadding = 10;
constexpr qreal phonePadding = 8;
constexpr qreal pickedBorder = 2;
constexpr qreal checkRadius = 6;
constexpr qreal checkIcon = 14;
constexpr qreal narrowestPickTile = 56;
const TextLook pickNumber { .size = 18, .weight = QFont::Bold };
const TextLook pickName { .size = 11.5 };
const TextLook pickStatus { .size = 11 };

// Muted leaves the switch by break and shares the last return, which also gives a value outside
// the enum a colour.
QColor inkOf(const TolloraColors &c, PickInk ink)
{
    switch (ink) {
    case PickInk::Danger:
        return c.danger;
    case PickInk::Clean:
        return BoardTones::of(c, QStringLiteral("clean")).fg;
    case PickInk::Sky:
        return c.skyInk;
    case PickInk::Muted:
        break;
    }
    return c.muted;
}

qreal paddingFor(const Ctx &ctx) { return ScreenSizeX::isPhone(ctx) ? phonePadding : tilePadding; }

} // namespace

// The look goes through setLook rather than the initialiser list, so that the tap, the selected
// state and the spoken name are set along with it. The fixed vertical policy holds the tile at its
// hinted height, while its width follows the grid.
PickTile::PickTile(PickTileLook look, std::function<void()> tap, Heights heights, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , onTap(std::move(tap))
    , heights(heights)
    , shrink(this, 1)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    shrink.onFrame([this] { update(); });
    setLook(std::move(look));
}

QColor PickTile::toCleanStripes(const TolloraColors &colors)
{
    // The top byte is the alpha: 0x1A is 26 of 255, about 10%, on dark sets and 0x40 is 64 of 255,
    // about 25%, on light ones.
    return QColor::fromRgba(colors.isDark ? 0x1AFDC330 : 0x40E6C35C);
}

void PickTile::setLook(const PickTileLook &look)
{
    // An empty number marks a tile that has no look yet, so the first look gets through even if it
    // equals the defaults.
    const bool first = shown.number.isEmpty();
    if (!first && look == shown)
        return;
    // The hinted height depends on whether there is a status line, not on its words, so "Free"
    // turning into another status repaints without a new layout.
    const bool resized = first || look.status.isEmpty() != shown.status.isEmpty();
    shown = look;
    // An untappable look gets an empty function, while onTap itself is kept for a later look that
    // can be tapped again.
    setTap(shown.tappable ? onTap : std::function<void()> {});
    setSelected(shown.picked);
    refreshSpokenName();
    if (resized)
        updateGeometry();
    update();
}

// As the tile reads: the number, then its name and status lines (free, under repair, whose it is).
QString PickTile::spokenName() const
{
    // Empty lines are left out, so number 101 with no name and the status "Free" reads "Room 101,
    // Free" without a doubled comma.
    QStringList parts { tr2(ctx(), u"Room "_s, u"রুম "_s) + shown.number };
    for (const QString &line : { shown.name, shown.status })
        if (!line.isEmpty())
            parts << line;
    return parts.join(u", "_s);
}

void PickTile::pressChanged()
{
    shrink.animateTo(isDown() ? pressedScale : 1, Pressable::duration, Easing::standard, Motion::Animated);
}

// The height is the larger of the least height for the device and the text lines plus padding
// above and below, so bigger text grows the tile instead of being cut. The width keeps room for
// the check mark even when the tile is not picked, so picking never changes the size. Both are
// rounded up to whole pixels.
QSize PickTile::sizeHint() const
{
    const Ctx &c = Ctx::forMeasuring(this);
    const qreal padding = paddingFor(c);
    qreal content = pickNumber.lineBox() + pickName.lineBox() + (shown.status.isEmpty() ? 0 : pickStatus.lineBox());
    const qreal least = ScreenSizeX::isPhone(c) ? heights.phone : heights.other;
    return { int(std::ceil(2 * padding + pickNumber.width(shown.number) + checkRoom)),
        int(std::ceil(std::max(least, content + 2 * padding))) };
}

QSize PickTile::minimumSizeHint() const { return { int(narrowestPickTile), sizeHint().height() }; }

void PickTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shown.opacity);
    const QRectF box = rect();
    // Moving the origin to the centre and back makes the tile shrink towards its middle instead of
    // its top left corner.
    painter.translate(box.center());
    painter.scale(shrink.value(), shrink.value());
    painter.translate(-box.center());
    paintGround(painter, box);
    paintWords(painter, box);
}

void PickTile::paintGround(QPainter &painter, const QRectF &box) const
{
    const TolloraColors &c = colors();
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    // Picking overrides the staying gradient here and in paintWords; the two tests must agree, or
    // white words could land on a pale ground.
    const bool staying = shown.ground == PickGround::Staying && !shown.picked;
    if (shown.picked)
        painter.fillPath(shape, c.blueSoft);
    else if (staying)
        painter.fillPath(shape, QBrush(BoardTones::of(c, u"staying"_s).gradient->toQt(box)));
    else
        painter.fillPath(shape, shown.ground == PickGround::Grey ? c.greySoft : c.fill);
    // Repair stripes stay on a picked tile, while to-clean stripes give way to the picked ground.
    const bool stripes = shown.ground == PickGround::Repair || (shown.ground == PickGround::ToClean && !shown.picked);
    if (stripes) {
        painter.save();
        painter.setClipPath(shape);
        RepairStripes(shown.ground == PickGround::Repair ? c.dangerSoft : toCleanStripes(c)).paint(painter, box);
        painter.restore();
    }
    if (!staying) {
        const qreal border = shown.picked ? pickedBorder : 1;
        painter.setPen(QPen(shown.picked ? c.primary : c.line, border));
        painter.setBrush(Qt::NoBrush);
        // A pen is drawn centred on its path, so the box moves in by half the border to keep the
        // line inside the tile. A picked border of 2 gives an inset of 1 and a radius of 12, a
        // plain one of 1 gives 0.5 and 12.5.
        painter.drawRoundedRect(
            box.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius - border / 2, radius - border / 2);
    }
    if (shown.tappable)
        paintFeedback(painter, shape, c.barHover);
}

void PickTile::paintWords(QPainter &painter, const QRectF &box) const
{
    const TolloraColors &c = colors();
    const qreal padding = paddingFor(ctx());
    const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
    const bool white = shown.ground == PickGround::Staying && !shown.picked;
    const QColor numberInk = shown.picked ? c.link : white ? QColor(Qt::white) : shown.tappable ? c.ink : c.muted;
    qreal top = inner.top();
    // The number's box ends before the check mark's room, and a long number is scaled down to fit
    // it.
    drawTextLine(painter, QRectF(inner.left(), top, inner.width() - checkRoom, pickNumber.lineBox()), pickNumber,
        shown.number, numberInk, Qt::AlignLeft, TextOverflow::ScaleDown);
    top += pickNumber.lineBox();
    const TextLook nameLook { .size = pickName.size, .weight = shown.nameBold ? QFont::DemiBold : QFont::Normal };
    const QColor nameInk = white ? QColor(Qt::white) : shown.nameInk ? c.ink : c.muted;
    drawTextLine(painter, QRectF(inner.left(), top, inner.width(), nameLook.lineBox()), nameLook, shown.name, nameInk);
    top += nameLook.lineBox();
    if (!shown.status.isEmpty()) {
        QColor statusInk = inkOf(c, shown.statusInk);
        if (white) {
            statusInk = Qt::white;
            statusInk.setAlphaF(stayingStatusAlpha);
        }
        const TextLook statusLook { .size = pickStatus.size, .weight = shown.statusWeight };
        drawTextLine(painter, QRectF(inner.left(), top, inner.width(), statusLook.lineBox()), statusLook, shown.status,
            statusInk);
    }
    if (shown.picked) {
        // Half the padding pushes the mark out towards the corner: with a padding of 10 it sits 5
        // from the top and right edges and reaches 15 into the inner box, within the 22 kept free
        // beside the number.
        const QRectF check(inner.right() - checkSide + padding / 2, inner.top() - padding / 2, checkSide, checkSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        painter.drawRoundedRect(check, checkRadius, checkRadius);
        Icon::paint(painter, check, u"check"_s, Qt::white, checkIcon);
    }
}
