/*
 * Draws the rooms tape as one widget and turns mouse points, or item keys, into taps. setInputs
 * stores the answer and layOut builds a TapeLayout from it; painting, hit testing and the item
 * list all read that one layout, so they agree on where things lie. Mouse and key input both
 * become a Spot of row, day and bar indexes and go through takesTap and tapAt, which keeps one
 * rule for what can be pressed. A Spot is only meaningful for the layout it was found in.
 */
#include "tape.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/motion/easing.h"
#include "core/theme/ctx_root.h"
#include "features/calendar/calendar_texts.h"
#include "features/setup/setup_data/setup_dates.h"
#include "tape_paint.h"
#include "tape_words.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds hoverDuration { 200 };

} // namespace

Tape::Tape(Actions actions, QWidget *parent)
    : QWidget(parent)
    , actions(std::move(actions))
    , wash(this, 1)
{
    // Each frame of the wash repaints only the spot hovered at that moment.
    wash.onFrame([this] { update(spotRect(hover).toAlignedRect()); });
    setObjectName(u"cal-tape"_s);
    // Without tracking, Qt sends mouse moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    installPaintedItemsAccessible();
}

void Tape::setInputs(const TapeInputs &inputs, const CalendarData &answer, const SetupData &hotel, bool create)
{
    given = inputs;
    data = answer;
    setup = hotel;
    canCreate = create;
    // The old spot holds indexes into the former rows and bars, which may not exist in the new
    // layout.
    hover = {};
    layOut();
}

void Tape::layOut()
{
    if (!data || !setup)
        return;
    // The width is set on a copy, so `given` stays as the caller passed it.
    TapeInputs sized = given;
    sized.width = width();
    laid = TapeLayout(sized, *data, *setup);
    // TapeAccessible compares this count to learn that its items are out of date, so every new
    // layout must raise it.
    ++layoutCount;
    // Rounded up so that a part of a pixel isn't cut off: 512.4 becomes 513. This can bring on a
    // resize event; `laid` already has the present width by then, so resizeEvent doesn't lay out
    // again.
    setFixedHeight(int(std::ceil(laid.height())));
    update();
}

void Tape::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (qreal(width()) != laid.inputs().width)
        layOut();
}

QSize Tape::sizeHint() const { return { 600, int(std::ceil(laid.height())) }; }
QSize Tape::minimumSizeHint() const { return { 200, int(std::ceil(laid.height())) }; }

bool Tape::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event))
        update();
    return handled;
}

void Tape::paintEvent(QPaintEvent *event)
{
    if (!data || !setup)
        return;
    QPainter painter(this);
    TapeScene scene { laid, *data, *setup, Ctx::of(this) };
    // Only an empty day box that takes a tap gets the wash; a bar under the mouse leaves the scene
    // without a hover cell.
    if (hover.row >= 0 && hover.bar < 0 && takesTap(hover)) {
        scene.hoverCell = std::pair(hover.row, hover.day);
        scene.hoverLevel = wash.value();
    }
    paintTape(painter, scene, event->rect(), size());
}

Tape::Spot Tape::spotAt(const QPointF &point) const
{
    const std::optional<qsizetype> row = laid.rowAt(point.y());
    if (!row)
        return {};
    // A point in a row but outside the day columns keeps day -1, and bar stays -1 until the search
    // below finds one.
    Spot spot { *row, laid.dayAt(point.x()).value_or(-1), -1 };
    const QList<TapeBar> &bars = laid.rows()[*row].bars;
    // Later bars lie above earlier ones.
    for (qsizetype b = bars.size() - 1; b >= 0; --b)
        if (bars[b].rect.contains(point)) {
            spot.bar = b;
            break;
        }
    return spot;
}

// A bar decides alone, even though its spot may also have a day: it takes a tap only when it has a
// run. An empty box needs a room not under repair, leave to create, and a date from today on. With
// a start of 10 Dec and today 13 Dec, day 2 (12 Dec) refuses and day 3 (13 Dec) accepts.
bool Tape::takesTap(const Spot &spot) const
{
    if (spot.row < 0)
        return false;
    const TapeRow &row = laid.rows()[spot.row];
    if (spot.bar >= 0)
        return bool(row.bars[spot.bar].run);
    return row.kind == TapeRow::Kind::room && spot.day >= 0 && !row.room.underRepair && canCreate
        && laid.inputs().start.addDays(spot.day) >= laid.inputs().today;
}

void Tape::tapAt(const Spot &spot)
{
    if (!takesTap(spot))
        return;
    const TapeRow &row = laid.rows()[spot.row];
    if (spot.bar >= 0) {
        if (actions.openBooking)
            actions.openBooking(data->bookings()[row.bars[spot.bar].run->booking]);
        return;
    }
    if (actions.newBooking)
        actions.newBooking(laid.inputs().start.addDays(spot.day));
}

QRectF Tape::spotRect(const Spot &spot) const
{
    if (spot.row < 0)
        return {};
    const TapeRow &row = laid.rows()[spot.row];
    return spot.bar >= 0 ? row.bars[spot.bar].rect : spot.day >= 0 ? laid.dayBox(row, spot.day) : QRectF();
}

void Tape::setHover(const Spot &spot)
{
    if (spot == hover)
        return;
    // Both the spot left and the spot entered are repainted, or the old wash would stay on screen.
    update(spotRect(hover).toAlignedRect().adjusted(-1, -1, 1, 1));
    hover = spot;
    update(spotRect(hover).toAlignedRect().adjusted(-1, -1, 1, 1));
    setCursor(takesTap(spot) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (takesTap(spot) && spot.bar < 0)
        wash.start(0, 1, hoverDuration, Easing::standard, Motion::Animated);
}

void Tape::mouseMoveEvent(QMouseEvent *event) { setHover(spotAt(event->position())); }

void Tape::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHover({});
}

void Tape::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        tapAt(spotAt(event->position())); // last: the action may open a window over this
}

QString Tape::itemsName() const { return tr2(Ctx::of(this), u"Rooms by day"_s, u"দিন অনুযায়ী রুম"_s); }

// Lists heads, band figures, day boxes and bars row by row. Within a row the bars come after the
// boxes, and TapeAccessible::childAt relies on that to find the topmost item by searching
// backwards.
QList<Tape::Item> Tape::items() const
{
    QList<Item> all;
    if (!data || !setup)
        return all;
    const Ctx &ctx = Ctx::of(this);
    for (qsizetype r = 0; r < laid.rows().size(); ++r) {
        const TapeRow &row = laid.rows()[r];
        if (row.kind == TapeRow::Kind::head) {
            for (int i = 0; i < laid.inputs().days; ++i) {
                const QDate day = laid.inputs().start.addDays(i);
                all.append({ u"cal-head-"_s + ymdOf(day), laid.dayBox(row, i).toAlignedRect(), QAccessible::ColumnHeader,
                    BookingWordsX::day(ctx, day) + u" · "_s + TapeWords::headFigure(ctx, *data, day, laid.inputs().today) });
            }
            continue;
        }
        if (row.kind == TapeRow::Kind::band)
            for (int i = 0; i < laid.inputs().days; ++i) {
                const QDate day = laid.inputs().start.addDays(i);
                const QString figure = TapeWords::bandFigure(ctx, *data, day, laid.inputs().today, row.type.id);
                // A day without a figure gets no item, so a band row may have fewer items than
                // days.
                if (!figure.isEmpty())
                    all.append({ u"cal-band-"_s + row.type.id + u'-' + ymdOf(day), laid.dayBox(row, i).toAlignedRect(),
                        QAccessible::Cell, row.type.name + u" · "_s + BookingWordsX::day(ctx, day) + u" · "_s
                            + tr2(ctx, u"Free "_s, u"খালি "_s) + figure });
            }
        if (row.kind == TapeRow::Kind::room)
            for (int i = 0; i < laid.inputs().days; ++i) {
                const QDate day = laid.inputs().start.addDays(i);
                // Asked with no bar, so a box lying under a booking's bar is still judged as a box
                // of its own.
                const bool taps = takesTap({ r, i, -1 });
                all.append({ TapeLayout::cellKey(row.room, day), laid.dayBox(row, i).toAlignedRect(),
                    taps ? QAccessible::Button : QAccessible::Cell,
                    tr2(ctx, u"Room "_s, u"রুম "_s) + row.room.number + u" · "_s + BookingWordsX::day(ctx, day), taps });
            }
        for (qsizetype b = 0; b < row.bars.size(); ++b) {
            const TapeBar &bar = row.bars[b];
            const bool taps = bool(bar.run);
            all.append({ laid.barKey(row, bar), bar.rect.toAlignedRect(), taps ? QAccessible::Button : QAccessible::StaticText,
                TapeWords::barSpoken(ctx, bar, data->bookings()), taps });
        }
    }
    return all;
}

// Finds the item by rebuilding the keys that items() gives out, so both must form them alike. Head
// and band keys match nothing here, and tapAt drops what takes no tap.
void Tape::press(const QString &key)
{
    for (qsizetype r = 0; r < laid.rows().size(); ++r) {
        const TapeRow &row = laid.rows()[r];
        for (qsizetype b = 0; b < row.bars.size(); ++b)
            if (laid.barKey(row, row.bars[b]) == key)
                return tapAt({ r, -1, b });
        if (row.kind == TapeRow::Kind::room)
            for (int i = 0; i < laid.inputs().days; ++i)
                if (TapeLayout::cellKey(row.room, laid.inputs().start.addDays(i)) == key)
                    return tapAt({ r, i, -1 });
    }
}
