/*
 * Turns a calendar state into a list of days and paints, presses and speaks them from that list.
 * setState works out which days are past, their free rooms and season, and fixes the height; the
 * cell places are computed from the width whenever asked. Two numberings meet here: the list
 * counts from the 1st, while the pressable items of the base class count from the first day that
 * is not past, and firstOpen converts between them. The stamp rises when the days, the context or
 * the size change, as the painted items may then differ.
 */
#include "day_grid.h"

#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int columns = 7;
constexpr qreal cellRadius = 11;
constexpr qreal pastOpacity = 0.32;
constexpr qreal todayDot = 5;
constexpr int seasonBarInset = 6;
constexpr int seasonBarLift = 3;
constexpr qreal checkOutBorder = 2;
constexpr TextLook dayLook { .size = 14, .weight = QFont::DemiBold };
constexpr TextLook freeLook { .size = 10.5, .weight = QFont::DemiBold };

// Where seasons overlap, the first in the list wins. The result points into the given list, so it
// must not outlive it.
const Season *seasonCovering(const QList<Season> &seasons, const QDate &date)
{
    for (const Season &season : seasons)
        if (season.covers(date))
            return &season;
    return nullptr;
}

// Painted items, the focused item and pressItem all have to build the key this way, or a press
// would find no day.
QString keyOf(const QDate &date) { return u"day-"_s + ymdOf(date); }

} // namespace

DayGrid::DayGrid(std::function<void(const QDate &)> onPick, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , onPick(std::move(onPick))
{
    setObjectName(u"calendar-days"_s);
    installPaintedItemsAccessible();
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DayGrid::setState(const BookingCalendarState &state)
{
    shown = state;
    const QDate first(state.month.year(), state.month.month(), 1);
    const QDate today = Clock::current().now().date();
    lead = leadingCells(first);
    days.clear();
    for (int day = 0; day < first.daysInMonth(); ++day) {
        // Today is not past, so it can still be picked.
        Day made { .date = first.addDays(day), .past = first.addDays(day) < today };
        // A date missing from the answer stays unknown, which is different from 0, shown as full.
        if (state.free && state.free->contains(ymdOf(made.date)))
            made.free = state.free->value(ymdOf(made.date));
        // Past days get no season, so they show no bar and their spoken name leaves it out.
        if (const Season *season = made.past ? nullptr : seasonCovering(state.seasons, made.date))
            made.season = season->name;
        days.append(made);
    }
    const int rows = gridCells(first) / columns;
    // Six rows make 6 × 44 + 5 × 4 = 284; there is no gap below the last row.
    setFixedHeight(rows * BookingCalendar::cellHeight + (rows - 1) * BookingCalendar::gap);
    ++stamp;
    update();
}

// Both edges are rounded from the exact position, so rounding does not add up across the row. At
// width 300 a column is about 39.43: the first cell runs from 0 to 39, the second from 43 to 83,
// and the last ends at 300.
QRect DayGrid::cellAt(int index) const
{
    const qreal column = (width() - (columns - 1.0) * BookingCalendar::gap) / columns;
    const int row = index / columns;
    const int left = qRound((index % columns) * (column + BookingCalendar::gap));
    const int right = qRound((index % columns) * (column + BookingCalendar::gap) + column);
    return QRect(left, row * (BookingCalendar::cellHeight + BookingCalendar::gap), right - left, BookingCalendar::cellHeight);
}

QRect DayGrid::placeOf(int day) const { return cellAt(lead + day); }

// The dates ascend, so past days form the start of the list. The result is 0 for a month still
// ahead and the size of the list when the whole month is past.
int DayGrid::firstOpen() const
{
    const auto open = std::find_if(days.cbegin(), days.cend(), [](const Day &day) { return !day.past; });
    return int(open - days.cbegin());
}

// With today the 10th of a 31 day month, firstOpen is 9 and 22 days can be pressed.
int DayGrid::pressableCount() const { return int(days.size()) - firstOpen(); }

QRect DayGrid::pressablePlace(int index) const { return placeOf(firstOpen() + index); }

// The index must be below pressableCount; index 0 is the first day that is not past.
void DayGrid::pressPressable(int index) { onPick(days.at(firstOpen() + index).date); }

// Screen readers count every day of the month, the past ones too.
int DayGrid::accessibleIndexOf(int index) const { return firstOpen() + index; }

QString DayGrid::spokenName(const Day &day) const
{
    const Ctx &c = Ctx::forMeasuring(this);
    QString words = BookingWordsX::longDate(c, day.date);
    // Unknown free rooms are left out of the name, while 0 is spoken as full.
    if (day.free)
        words += u" · "_s
            + (*day.free == 0 ? tr2(c, u"Full"_s, u"ভর্তি"_s)
                              : tr2(c, L10nX::n(c, double(*day.free)) + u" free"_s, L10nX::n(c, double(*day.free)) + u"টি খালি"_s));
    if (!day.season.isEmpty())
        words += u" · "_s + day.season;
    return words;
}

QList<PaintedItem> DayGrid::paintedItems() const
{
    QList<PaintedItem> items;
    for (int day = 0; day < days.size(); ++day) {
        const Day &one = days.at(day);
        items << PaintedItem { .key = keyOf(one.date),
            .rect = placeOf(day),
            // A past day takes no tap: it is read, not pressed.
            .role = one.past ? QAccessible::StaticText : QAccessible::Button,
            .name = spokenName(one),
            .pressable = !one.past,
            .selectable = !one.past,
            .selected = one.date == shown.checkIn };
    }
    return items;
}

// The search starts at the first open day, so the key of a past day, like an unknown one, does
// nothing.
void DayGrid::pressItem(const QString &key)
{
    for (int day = firstOpen(); day < days.size(); ++day)
        if (keyOf(days.at(day).date) == key)
            onPick(days.at(day).date);
}

QString DayGrid::itemsName() const { return BookingWordsX::monthYear(Ctx::forMeasuring(this), shown.month); }

QString DayGrid::focusedItem() const
{
    const std::optional<int> index = keyboardItem();
    // The keyboard's index counts open days only and is shifted to the list; no keyboard item
    // gives an empty key.
    return index ? keyOf(days.at(firstOpen() + *index).date) : QString();
}

bool DayGrid::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()) {
        // Spoken names depend on the language, so a new context makes the earlier items out of
        // date.
        ++stamp;
        update();
    }
    return PressableItemsView::event(event);
}

// The days stand elsewhere at another width.
void DayGrid::resizeEvent(QResizeEvent *event)
{
    ++stamp;
    PressableItemsView::resizeEvent(event);
}

void DayGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int open = firstOpen();
    for (int day = 0; day < days.size(); ++day) {
        const QRect cell = placeOf(day);
        // Cells outside the area to be redrawn are skipped. Past days have no pressable index and
        // get a plain look.
        if (cell.intersects(event->rect()))
            paintDay(painter, days.at(day), cell, day >= open ? pressLook(day - open) : PressLook {});
    }
}

// Paints from back to front: the fill, the ring, the words, today's dot, the press feedback and
// the season bar. The saved painter state keeps one day's shift, fading, pen and brush from
// reaching the next.
void DayGrid::paintDay(QPainter &painter, const Day &day, const QRect &cell, const PressLook &look) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const bool checkIn = day.date == shown.checkIn;
    // Both ends are left out: a stay from the 10th to the 13th washes the 11th and 12th. An unset
    // check-out sorts before real dates, so nothing is washed.
    const bool between = day.date > shown.checkIn && day.date < shown.checkOut;
    const bool checkOut = day.date == shown.checkOut;
    painter.save();
    painter.translate(cell.topLeft());
    if (day.past)
        painter.setOpacity(pastOpacity);
    // The inset of 1 leaves room for the outer half of the check-out ring, which is 2 wide.
    const QRectF box = QRectF(QPointF(), cell.size()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(box, cellRadius, cellRadius);
    if (checkIn)
        painter.fillPath(shape, c.primary);
    else if (between)
        painter.fillPath(shape, c.blueSoft);
    if (checkOut) {
        painter.setPen(QPen(c.primary, checkOutBorder));
        painter.drawPath(shape);
    }
    const QColor dayInk = checkIn ? QColor(Qt::white) : c.ink;
    // A past day has no second line, so its number is centred; an open day starts 5 down to leave
    // room for the free rooms.
    const qreal top = day.past ? (cell.height() - dayLook.lineBox()) / 2 : 5;
    drawTextLine(painter, QRectF(0, top, cell.width(), dayLook.lineBox()), dayLook, L10nX::n(ctx, day.date.day()), dayInk,
        Qt::AlignHCenter);
    if (!day.past) {
        QColor ink = c.muted;
        QString words = u" "_s;
        if (day.free) {
            words = *day.free == 0 ? tr2(ctx, u"Full"_s, u"ভর্তি"_s) : L10nX::n(ctx, double(*day.free));
            // 0 free rooms is shown as danger, 1 to 4 in the accent ink, and 5 or more muted.
            ink = *day.free == 0 ? c.danger : *day.free <= 4 ? c.accentInk : c.muted;
        }
        // Replaces the colour chosen above, since the words stand on the primary fill here; a full
        // check-in day is white too.
        if (checkIn) {
            ink = Qt::white;
            ink.setAlphaF(0.9f);
        }
        drawTextLine(painter, QRectF(2, top + dayLook.lineBox(), cell.width() - 4, freeLook.lineBox()), freeLook, words, ink,
            Qt::AlignHCenter, TextOverflow::ScaleDown);
    }
    if (day.date == Clock::current().now().date()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.accent);
        // The dot sits 6 from the right edge: in a cell 40 wide it runs from 29 to 34.
        painter.drawEllipse(QRectF(cell.width() - todayDot - 6, 5, todayDot, todayDot));
    }
    paintPressFeedback(painter, shape, c.line, c.primary, look);
    if (!day.season.isEmpty()) {
        // In a cell 44 high the bar starts at 44 - 3 - 3 = 38 and ends 3 above the bottom.
        const QRectF bar(seasonBarInset, cell.height() - int(BookingCalendar::seasonBarHeight) - seasonBarLift,
            cell.width() - 2 * seasonBarInset, int(BookingCalendar::seasonBarHeight));
        QPainterPath path;
        path.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        painter.fillPath(path, seasonGradient(bar));
    }
    painter.restore();
}
