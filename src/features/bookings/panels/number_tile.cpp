/*
 * Paints one room tile and decides whether it can be tapped. Everything shown comes from a single
 * look value: setLook stores it, derives the tap handler, the selected and enabled states and the
 * spoken name from it, then asks for a repaint. sizeHint and paintWords have to agree on which
 * text lines a look has, since the height is reserved in one and used up in the other. Pressing
 * runs a small shrink animation whose frames only repaint the tile and leave its layout alone.
 */
#include "number_tile.h"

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

constexpr qreal tilePadding = 9;
constexpr qreal phoneTileHeight = 66;
constexpr qreal tileHeight = 70;
constexpr qreal narrowestNumberTile = 56;
constexpr qreal badgeInset = 6;
constexpr qreal badgeIconSize = 14;
const TextLook tileNumberLook { .size = 18, .weight = 700 };
const TextLook tileTypeLook { .size = 11 };
const TextLook holderNameLook { .size = 11, .weight = 600 };
const TextLook holderNumberLook { .size = 10.5 };
const TextLook repairWordLook { .size = 10.5, .weight = 600 };

} // namespace

NumberTile::NumberTile(NumberTileLook look, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(std::move(look))
    , onTap(std::move(onTap))
    , shrink(this, 1)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    shrink.onFrame([this] { update(); });
    // Passes the look already stored, so no height change is seen; the call is there to set the
    // tap handler, selection, enabled state and spoken name for the first time.
    setLook(shown);
}

void NumberTile::setLook(const NumberTileLook &look)
{
    // Worked out before `shown` is overwritten. These two fields decide the number of text lines:
    // a holder replaces the one type line with two, and repair adds one. Other changes need only a
    // repaint.
    const bool taller = look.underRepair != shown.underRepair || look.heldBy.has_value() != shown.heldBy.has_value();
    shown = look;
    // A tile that may not be tapped gets an empty handler as well as being disabled; `onTap`
    // itself is kept, so a later look can bring the tap back.
    setTap(enabledNow() ? onTap : std::function<void()>());
    setSelected(shown.picked);
    setEnabled(enabledNow());
    refreshSpokenName();
    if (taller)
        updateGeometry();
    update();
}

bool NumberTile::enabledNow() const
{
    // A room under repair cannot be newly given, but one already picked stays tappable so that it
    // can be taken back. A held room or one of another type is closed even when picked.
    return !shown.otherType && !shown.heldBy && (!shown.underRepair || shown.picked);
}

QString NumberTile::spokenName() const { return tr2(ctx(), u"Room "_s, u"রুম "_s) + shown.number; }

void NumberTile::pressChanged()
{
    shrink.animateTo(isDown() ? pressedScale : 1, Pressable::duration, Easing::standard, Motion::Animated);
}

QSize NumberTile::sizeHint() const
{
    // Adds up the same lines that paintWords draws: the number, then the type or the holder's two
    // lines, then the repair words. A line added there needs its height here.
    qreal content = tileNumberLook.lineBox();
    content += shown.heldBy ? holderNameLook.lineBox() + holderNumberLook.lineBox() : tileTypeLook.lineBox();
    if (shown.underRepair)
        content += repairWordLook.lineBox();
    // The least height counts only while the text is short: with 9 of padding on both sides,
    // content above 52 makes the tile taller than 70, and on a phone content above 48 passes 66.
    const qreal least = ScreenSizeX::isPhone(Ctx::forMeasuring(this)) ? phoneTileHeight : tileHeight;
    return { int(std::ceil(2 * tilePadding + tileNumberLook.width(shown.number))),
        int(std::ceil(std::max(least, content + 2 * tilePadding))) };
}

// Lets the grid squeeze a tile narrower than its number; paintWords then scales the text down to
// fit.
QSize NumberTile::minimumSizeHint() const { return { int(narrowestNumberTile), sizeHint().height() }; }

void NumberTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shown.otherType)
        painter.setOpacity(otherTypeOpacity);
    const QRectF box = rect();
    // Moves the origin to the middle before scaling and back after it, so the tile shrinks towards
    // its centre and not its top left corner.
    painter.translate(box.center());
    painter.scale(shrink.value(), shrink.value());
    painter.translate(-box.center());

    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    // Picked is tested before held, so a room that is both is filled as picked.
    const QColor fill = shown.picked ? c.blueSoft : shown.heldBy ? c.greySoft : c.fill;
    painter.fillPath(shape, fill);
    if (shown.underRepair) {
        // The clip keeps the stripes inside the rounded corners; restoring removes it again before
        // the border is drawn.
        painter.save();
        painter.setClipPath(shape);
        RepairStripes(c.dangerSoft).paint(painter, box);
        painter.restore();
    }
    const qreal border = shown.picked ? 2 : 1;
    painter.setPen(QPen(shown.picked ? c.primary : c.line, border));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the outline moves in by half its width to stay inside the
    // widget. For a picked tile that is 1, with the radius going from 12 to 11.
    painter.drawRoundedRect(
        box.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius - border / 2, radius - border / 2);
    paintFeedback(painter, shape, c.barHover);
    paintWords(painter, box.adjusted(tilePadding, tilePadding, -tilePadding, -tilePadding));
    if (shown.picked) {
        const QRectF badge(box.right() - badgeInset - badgeSide, box.top() + badgeInset, badgeSide, badgeSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        painter.drawEllipse(badge);
        Icon::paint(painter, badge, u"check"_s, Qt::white, badgeIconSize);
    }
}

void NumberTile::paintWords(QPainter &painter, const QRectF &inner) const
{
    const TolloraColors &c = colors();
    const QColor numberInk = shown.picked ? c.link : shown.heldBy ? c.muted : c.ink;
    // Leaves room for the check badge. The badge reaches 26 in from the tile's right edge (6 inset
    // and 20 wide), while the number stops 29 in (9 padding and 20), so they stay 3 apart.
    const qreal numberRoom = inner.width() - (shown.picked ? badgeSide : 0);
    qreal top = inner.top();
    // Each call draws at `top` and then moves it down by the line's height, so the order of the
    // calls is the order on the tile.
    const auto line = [&](const TextLook &look, const QString &text, const QColor &ink, qreal width) {
        drawTextLine(painter, QRectF(inner.left(), top, width, look.lineBox()), look, text, ink, Qt::AlignLeft,
            TextOverflow::ScaleDown);
        top += look.lineBox();
    };
    line(tileNumberLook, shown.number, numberInk, numberRoom);
    if (shown.heldBy) {
        line(holderNameLook, shown.heldBy->first, c.ink, inner.width());
        line(holderNumberLook, tr2(ctx(), u"Booking "_s, u"বুকিং "_s) + L10nX::n(ctx(), double(shown.heldBy->second)),
            c.muted, inner.width());
    } else {
        line(tileTypeLook, shown.typeName.isEmpty() ? u"—"_s : shown.typeName, c.muted, inner.width());
    }
    if (shown.underRepair)
        line(repairWordLook, tr2(ctx(), u"Under repair"_s, u"মেরামত চলছে"_s), c.danger, inner.width());
}
