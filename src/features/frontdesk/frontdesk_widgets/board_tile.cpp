/*
 * Measures, animates and paints one room tile on a floor widget that many tiles can share, as a
 * tile is no widget itself. The owner asks heightAt for a height, gives the tile its rectangle
 * through setPlace and calls paint; setView swaps the content and tells whether the height must be
 * asked for again. Measuring and painting have to add up the same rows, so they share the text
 * looks, gaps, filled and pillRows. Only the pulsing dot of a late room is a widget of its own,
 * kept in place by the tile.
 */
#include "board_tile.h"

#include "core/format/l10n_x.h"
#include "core/paint/backdrop.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_pill.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook numberLook { .size = 24, .weight = 800 };
const TextLook wordLook { .size = 12.5, .weight = 700 };
const TextLook titleLook { .size = 13.5, .weight = 600 };
const TextLook lineLook { .size = 11.5 };
constexpr qreal iconSize = 20;
constexpr qreal dotGap = 6;
constexpr qreal pillGap = 4;
constexpr qreal rowGap = 3;

struct TileInks {
    QColor text;
    QColor word;
    QColor lines;
};

// The state is first mapped by RoomState::shown, and the cases compare that key, not the raw word.
// Staying puts white on its box; repair colours only its word and icon as danger; the rest take
// the tone's own foreground for them.
TileInks inksOf(const TolloraColors &c, const QString &state)
{
    const QString key = RoomState::shown(state);
    const StateTone tone = BoardTones::of(c, key);
    if (key == RoomState::staying)
        return { Qt::white, Qt::white, tone.sub.value_or(Qt::white) };
    if (key == RoomState::repair)
        return { c.ink, c.danger, c.muted };
    return { c.ink, tone.fg, c.muted };
}

// The inner box of a tile of that size: inside the ring's reach and the padding.
QRectF innerOf(const QSizeF &size)
{
    const qreal inset = RoomPaint::ringReach + BoardTile::padding;
    return QRectF(QPointF(), size).adjusted(inset, inset, -inset, -inset);
}

// Used by both parts and paint, so an empty line takes no height and leaves no hole: "a", "", "b"
// counts and draws as two lines.
QStringList filled(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines)
        if (!line.isEmpty())
            kept << line;
    return kept;
}

} // namespace

// The fading dot of a late room over its tile: painted opaque over the floor's pixels kept
// beneath it, so a frame of its fade repaints this square and nothing under it.
class LateDot final : public QWidget {
public:
    LateDot(QWidget *floor, std::function<void(QPainter &)> paintDot)
        : QWidget(floor)
        , paintDot(std::move(paintDot))
        , beneath(this)
    {
        // Presses on the dot must reach the floor beneath, or this spot of the tile could not be
        // tapped.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void frame() { beneath.frameChanged(); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // Drawn into a picture of the window, over the floor that picture already holds; a
        // picture taken inside another's would break it.
        if (painter.device() != this || beneath.paintBeneath(painter, event))
            paintDot(painter);
    }

private:
    std::function<void(QPainter &)> paintDot;
    Backdrop beneath;
};

BoardTile::BoardTile(QWidget *floor, const BoardTileView &view)
    : floor(floor)
    , shown(view)
    , dim(floor, view.dimmed ? dimmedOpacity : 1)
    , shrink(floor, 1)
    // The dot fades some 0.03 of its opacity a slow frame.
    , dot(floor, AnimationClock::slowFrame)
    , ring(floor, [this] { return at; })
{
    // Instant, so a tile made already picked or flashing does not animate its ring in.
    ring.set(view.picked, view.flashing, Motion::Instant);
    dim.onFrame([this] { repaint(); });
    shrink.onFrame([this] { repaint(); });
    dot.onFrame([this] {
        if (pulsing)
            pulsing->frame();
    });
}

// The dot is a child of the floor, not of the tile, so it would outlive the tile while its paint
// function still points here.
BoardTile::~BoardTile() { delete pulsing; }

void BoardTile::setPlace(const QRect &place)
{
    at = place;
    placeDot();
}

// Returns true when something that feeds the measures changed, so the caller can lay out again. A
// change of state, picking or dimming alone repaints and returns false. The comparison has to come
// before the new view is stored, and followDot and repaint after it, as they read the stored one.
bool BoardTile::setView(const BoardTileView &view, Motion how)
{
    if (view == shown)
        return false;
    const bool resized = view.title != shown.title || view.lines != shown.lines || view.idDue != shown.idDue
        || view.acOff != shown.acOff;
    shown = view;
    ring.set(view.picked, view.flashing, how);
    const Motion motion = Ctx::forMeasuring(floor).reduceMotion ? Motion::Instant : how;
    dim.animateTo(view.dimmed ? dimmedOpacity : 1, RoomPaint::dimDuration, Easing::linear, motion);
    followDot();
    if (resized)
        forgetMeasures();
    repaint();
    return resized;
}

QColor BoardTile::ringNow() const { return ring.color(Ctx::of(floor).colors); }

std::optional<double> BoardTile::dotOpacity() const
{
    if (shown.state != RoomState::late)
        return std::nullopt;
    if (!dot.isRunning())
        return 1.0;
    // Rises from 0 to 1 over the first half of the phase and falls back over the second. Phase 0
    // gives opacity 1, 0.25 is halfway down, 0.5 is dotLowest, and 0.75 is halfway up again.
    const double there = dot.phase() < 0.5 ? dot.phase() * 2 : 2 - dot.phase() * 2;
    return 1.0 - (1.0 - dotLowest) * there;
}

// Starts or stops the pulse to match the state, the motion setting and the floor's visibility.
// Nothing happens when it already matches, so it can be called repeatedly; it has to be called
// again after one of those changes.
void BoardTile::followDot()
{
    const bool wanted = shown.state == RoomState::late && !Ctx::forMeasuring(floor).reduceMotion && floor->isVisible();
    if (wanted && !dot.isRunning()) {
        dot.start(dotHalf * 2);
        pulsing = new LateDot(floor, [this](QPainter &painter) {
            const std::optional<double> opacity = dotOpacity();
            if (!opacity)
                return;
            painter.setRenderHint(QPainter::Antialiasing);
            // The dot's widget does not pass through the tile's painter, so the tile's dimming is
            // multiplied in here.
            painter.setOpacity(dim.value() * *opacity);
            painter.setPen(Qt::NoPen);
            painter.setBrush(BoardTones::of(Ctx::of(floor).colors, RoomState::late).fg);
            // The spot is in floor coordinates and the painter in the widget's own, hence the
            // shift back by its position.
            painter.drawEllipse(dotSpotInFloor().translated(-pulsing->pos()));
        });
        pulsing->setObjectName(u"late-dot-"_s + shown.number);
        placeDot();
        pulsing->show();
    } else if (!wanted && dot.isRunning()) {
        dot.stop();
        delete pulsing;
        // With the widget gone the tile must be drawn again: paint adds a still dot if the room is
        // still late.
        repaint();
    }
}

void BoardTile::placeDot() const
{
    if (pulsing)
        pulsing->setGeometry(dotArea());
}

void BoardTile::setDown(bool down)
{
    shrink.animateTo(down ? pressedScale : 1, Pressable::duration, Easing::standard, Motion::Animated);
}

QString BoardTile::spokenName() const { return shown.number + u", "_s + stateWord(Ctx::forMeasuring(floor), shown.state); }

// The measures that do not depend on the width, kept until forgetMeasures. The sum follows paint
// row by row: number, gap, word, gap, title, then the filled lines; each pill row adds one gap and
// one pill height. A row added to paint must be added here too.
const BoardTile::Parts &BoardTile::parts() const
{
    if (!measuredParts) {
        const Ctx &c = Ctx::forMeasuring(floor);
        const qreal fixed = numberLook.lineBox() + wordLook.lineBox() + titleLook.lineBox() + 2 * rowGap
            + filled(shown.lines).size() * lineLook.lineBox();
        const qreal both = shown.idDue && shown.acOff
            ? tilePillSize(c, TilePill::IdDue).width() + pillGap + tilePillSize(c, TilePill::AcOff).width()
            : 0;
        measuredParts = Parts { fixed, rowGap + tilePillSize(c, TilePill::IdDue).height(), both };
    }
    return *measuredParts;
}

void BoardTile::forgetMeasures()
{
    measured.clear();
    measuredParts.reset();
}

qreal BoardTile::contentHeight(qreal innerWidth) const
{
    return parts().fixedHeight + pillRows(innerWidth) * parts().pillRowHeight;
}

// With both pills due, widths of 60 and 50 and the gap of 4 need 114: an inner width of 120 gives
// one row, 110 gives two.
int BoardTile::pillRows(qreal innerWidth) const
{
    if (shown.idDue && shown.acOff)
        return parts().bothPillsWidth <= innerWidth ? 1 : 2;
    return shown.idDue || shown.acOff ? 1 : 0;
}

int BoardTile::heightAt(int width) const
{
    if (const std::optional<int> known = measured.find(width))
        return *known;
    // Takes off the same insets as innerOf, so the pills wrap here exactly as they do in paint.
    const qreal inner = width - 2 * RoomPaint::ringReach - 2 * padding;
    // The minimum holds for the box without the ring's reach, which is added afterwards. Rounding
    // up keeps a fraction of a pixel from cutting the last line.
    const int height
        = int(std::ceil(std::max(minHeight, contentHeight(inner) + 2 * padding) + 2 * RoomPaint::ringReach));
    measured.keep(width, height);
    return height;
}

void BoardTile::repaint() const
{
    // The dot's place depends on the shrink, so it has to follow on each frame of a press.
    placeDot();
    floor->update(at);
}

namespace {

// From the tile's own coordinates to the floor's: moved to its place, shrunk about its centre.
QTransform placed(const QRect &place, qreal scale)
{
    const QPointF centre = QRectF(QPointF(), place.size()).center();
    QTransform transform;
    // The steps act on a point in reverse order. For an 80 by 60 tile placed at (100, 50) with
    // scale 0.5, the corner (0, 0) goes to (-40, -30), then (-20, -15), then (120, 65).
    transform.translate(place.left() + centre.x(), place.top() + centre.y());
    transform.scale(scale, scale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF dotSpot(const QRectF &inner, const QString &number)
{
    const qreal numberRoom = inner.width() - iconSize - dotGap - (BoardTile::dotSide + dotGap);
    // A number too wide for its room is drawn scaled down, so its width is capped here as well. A
    // number 40 wide puts the dot 46 from the left edge; a very long one leaves the dot ending one
    // gap before the icon.
    const qreal numberWidth = std::min(numberRoom, numberLook.width(number));
    return { inner.left() + numberWidth + dotGap, inner.top() + (numberLook.lineBox() - BoardTile::dotSide) / 2,
        BoardTile::dotSide, BoardTile::dotSide };
}

} // namespace

QRectF BoardTile::dotSpotInFloor() const
{
    return placed(at, shrink.value()).mapRect(dotSpot(innerOf(at.size()), shown.number));
}

// Rounded outwards to whole pixels, with one more on each side for the soft edge.
QRect BoardTile::dotArea() const { return dotSpotInFloor().toAlignedRect().adjusted(-1, -1, 1, 1); }

void BoardTile::paint(QPainter &painter, const PressLook &look) const
{
    const Ctx &ctx = Ctx::of(floor);
    const TolloraColors &c = ctx.colors;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(dim.value());
    // Combined with the painter's own transform, not replacing it; from here on everything is
    // drawn in the tile's coordinates, from (0, 0).
    painter.setTransform(placed(at, shrink.value()), true);
    const QRectF area(QPointF(), at.size());
    const QRectF box = RoomPaint::paintBox(painter, area, c, shown.state, radius, ring.color(c));
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    paintPressFeedback(painter, shape, c.barHover, c.primary, look);

    const TileInks inks = inksOf(c, shown.state);
    const QRectF inner = innerOf(area.size());
    qreal top = inner.top();
    // A late room gives up the dot's width whether the dot pulses or stands still; this must equal
    // the room dotSpot works out, or number and dot would overlap.
    const qreal numberRoom = inner.width() - iconSize - dotGap - (shown.state == RoomState::late ? dotSide + dotGap : 0);
    drawTextLine(painter, QRectF(inner.left(), top, numberRoom, numberLook.lineBox()), numberLook, shown.number,
        inks.text, Qt::AlignLeft, TextOverflow::ScaleDown);
    // A pulsing dot is its own view; a still one (motion reduced) is the tile's.
    if (shown.state == RoomState::late && !pulsing) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(BoardTones::of(c, RoomState::late).fg);
        painter.drawEllipse(dotSpot(inner, shown.number));
        painter.restore();
    }
    Icon::paint(painter, QRectF(inner.right() - iconSize, top + (numberLook.lineBox() - iconSize) / 2, iconSize, iconSize),
        stateIcon(shown.state), inks.word, iconSize);
    top += numberLook.lineBox() + rowGap;
    drawTextLine(painter, QRectF(inner.left(), top, inner.width(), wordLook.lineBox()), wordLook,
        stateWord(ctx, shown.state), inks.word);
    top += wordLook.lineBox() + rowGap;
    if (shown.idDue || shown.acOff) {
        // Side by side when both fit, else the second under the first.
        const bool stacked = pillRows(inner.width()) == 2;
        const qreal pillHeight = tilePillSize(ctx, TilePill::IdDue).height();
        qreal left = inner.left();
        for (const TilePill pill : { TilePill::IdDue, TilePill::AcOff }) {
            if ((pill == TilePill::IdDue && !shown.idDue) || (pill == TilePill::AcOff && !shown.acOff))
                continue;
            const QSizeF size = tilePillSize(ctx, pill);
            paintTilePill(painter, QRectF(QPointF(left, top), size), ctx, pill);
            if (stacked)
                top += pillHeight + rowGap;
            else
                left += size.width() + pillGap;
        }
        // Pills in one row move the rows below down once; stacked ones have already done so one by
        // one in the loop.
        if (!stacked)
            top += pillHeight + rowGap;
    }
    drawTextLine(painter, QRectF(inner.left(), top, inner.width(), titleLook.lineBox()), titleLook, shown.title, inks.text);
    top += titleLook.lineBox();
    for (const QString &line : filled(shown.lines)) {
        drawTextLine(painter, QRectF(inner.left(), top, inner.width(), lineLook.lineBox()), lineLook, line, inks.lines);
        top += lineLook.lineBox();
    }
    painter.restore();
}
