/*
 * Shows one month as a column: a header with month buttons, a line for each season touching the
 * month, the weekday names, the day grid and a legend. A new state goes through setState, which
 * either hands it to the day grid alone or rebuilds the column around that same grid. Taps go out
 * through the two callbacks, and nothing here changes the month by itself. The cell arithmetic at
 * namespace level is shared with the day grid, and the season gradient with the grid and the
 * legend.
 */
#include "booking_calendar.h"

#include "calendar_legend.h"
#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/paint/rounded_box.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_words.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "day_grid.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb seasonFrom = 0xFFFDC330;
constexpr QRgb seasonTo = 0xFFFD8820;
constexpr TextLook monthLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook seasonLineLook { .size = 12, .weight = QFont::DemiBold };
constexpr TextLook weekdayLook { .size = 11.5, .weight = QFont::DemiBold };
constexpr QMargins calendarPadding { 12, 10, 12, 12 };

// Two dates lie in the same month exactly when their firsts are equal, which is how months are
// compared below.
QDate firstOf(const QDate &date) { return QDate(date.year(), date.month(), 1); }

// The seven short weekday names, Sunday first, each scaled down to its column.
class WeekdayRow final : public QWidget {
public:
    WeekdayRow() { setFixedHeight(int(weekdayLook.lineBox()) + 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Ctx &c = Ctx::of(this);
        QPainter painter(this);
        // The same division as in the day grid, so that names stand over their days: a width of
        // 304 less six gaps of 4 leaves 280, or 40 a column.
        const qreal column = (width() - 6.0 * BookingCalendar::gap) / 7.0;
        // 1 March 2026 is a Sunday; only its weekday matters, as the next six days supply the
        // other names.
        const QDate sunday(2026, 3, 1);
        for (int day = 0; day < 7; ++day) {
            const QString name = formatDatePattern(c.language, QDateTime(sunday.addDays(day), QTime(12, 0)), u"E"_s);
            drawTextLine(painter, QRectF(day * (column + BookingCalendar::gap), 0, column, height()), weekdayLook, name,
                c.colors.muted, Qt::AlignHCenter, TextOverflow::ScaleDown);
        }
    }
};

// Deleting a layout item does not delete its widget, so widgets are disposed of separately. They
// are hidden at once and deleted later, because a month button may still be handling the press
// that led to the rebuild. A nested layout is its own item, so it is emptied first and then
// deleted with the item.
void emptyOut(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout *inner = item->layout()) {
            emptyOut(inner);
        }
        delete item;
    }
}

} // namespace

QLinearGradient seasonGradient(const QRectF &box)
{
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, QColor::fromRgba(seasonFrom));
    gradient.setColorAt(1, QColor::fromRgba(seasonTo));
    return gradient;
}

// Qt counts Monday as 1 and Sunday as 7, so the remainder by 7 turns Sunday into 0 and leaves the
// other days as they are.
int leadingCells(const QDate &month) { return firstOf(month).dayOfWeek() % 7; }

int gridCells(const QDate &month)
{
    const int used = leadingCells(month) + firstOf(month).daysInMonth();
    // Rounds up to whole weeks. August 2026 starts on a Saturday: 6 + 31 = 37 cells become 42, six
    // rows. February 2026 starts on a Sunday and fits 28 cells exactly, four rows.
    return (used + 6) / 7 * 7;
}

// The grid gets a copy of the member, since the parameter of the same name has already been moved
// from. It joins the layout only at the first rebuild.
BookingCalendar::BookingCalendar(
    std::function<void(const QDate &)> onPick, std::function<void(int)> onMonthStep, QWidget *parent)
    : QWidget(parent)
    , onPick(std::move(onPick))
    , onMonthStep(std::move(onMonthStep))
    , column(new QVBoxLayout(this))
    , days(new DayGrid(this->onPick, this))
{
    setObjectName(u"booking-calendar"_s);
    column->setContentsMargins(calendarPadding);
    column->setSpacing(8);
}

void BookingCalendar::setState(const BookingCalendarState &state)
{
    // Built again only for a change, so a holder may pass its state on every redraw; new dates
    // or free rooms in the same month only paint the days again.
    if (state == shown)
        return;
    // The month is invalid before the first state, so that one goes to a rebuild. Changed seasons
    // rebuild too, because their lines and the legend entry stand outside the day grid.
    const bool sameMonth = shown.month.isValid() && firstOf(shown.month) == firstOf(state.month) && shown.seasons == state.seasons;
    shown = state;
    if (sameMonth)
        days->setState(shown);
    else
        rebuild();
}

bool BookingCalendar::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The words were fixed when the widgets were built, so a changed context needs them built
    // again. Before the first state there is no month to build.
    if (event->type() == CtxChangeEvent::type() && shown.month.isValid())
        rebuild();
    return handled;
}

void BookingCalendar::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the centre of the 1 wide border inside the widget, so its outer
    // half is not cut off.
    Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, c.fill, c.line, 1);
}

QWidget *BookingCalendar::header()
{
    const Ctx &c = Ctx::forMeasuring(this);
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *previous = new TopIconButton(u"chevron_left"_s, tr2(c, u"Previous month"_s, u"আগের মাস"_s),
        [this] { onMonthStep(-1); });
    previous->setObjectName(u"cal-previous"_s);
    // Going back stops at the current month: with today in March, March itself has the button
    // disabled and April has it enabled.
    previous->setEnabled(firstOf(shown.month) > firstOf(Clock::current().now().date()));
    auto *next = new TopIconButton(u"chevron_right"_s, tr2(c, u"Next month"_s, u"পরের মাস"_s), [this] { onMonthStep(+1); });
    next->setObjectName(u"cal-next"_s);
    row->addWidget(previous);
    row->addWidget(new TextBlock(BookingWordsX::monthYear(c, shown.month), monthLook, &TolloraColors::ink, Qt::AlignHCenter), 1);
    row->addWidget(next);
    return box;
}

// The grid must leave the layout before it is emptied, or it would be deleted with the rest, and
// then goes back in between the weekday names and the legend.
void BookingCalendar::rebuild()
{
    // The days stay: the keyboard's place among them and the pointer's hover with them.
    column->removeWidget(days);
    emptyOut(column);
    const Ctx &c = Ctx::forMeasuring(this);
    column->addWidget(header());
    const QDate first = firstOf(shown.month);
    const QDate last = first.addMonths(1).addDays(-1);
    for (const Season &season : shown.seasons) {
        // Skips seasons wholly outside the month. One from 25 February to 2 March appears in both
        // months, each time with its full range.
        if (season.lastNight < first || season.firstNight > last)
            continue;
        auto *line = new PaintedWords(QBoxLayout::LeftToRight, 4);
        line->box()->addStretch(1);
        line->addIcon(line->box(), u"landscape"_s, 14, &TolloraColors::yellowInk);
        line->addWords(line->box(), season.name + u" · "_s + BookingWordsX::dayRange(c, season.firstNight, season.lastNight),
            seasonLineLook, &TolloraColors::yellowInk);
        line->box()->addStretch(1);
        column->addWidget(line);
    }
    column->addWidget(new WeekdayRow);
    days->setState(shown);
    column->addWidget(days);
    QList<CalendarLegend::Entry> legend { { CalendarLegend::Mark::checkIn, tr2(c, u"Check-in"_s, u"চেক-ইন"_s) },
        { CalendarLegend::Mark::checkOut, tr2(c, u"Check-out"_s, u"চেক-আউট"_s) } };
    if (!shown.seasons.isEmpty())
        legend.append({ CalendarLegend::Mark::season, tr2(c, u"Season night"_s, u"সিজনের রাত"_s) });
    // An entry without a mark: the legend leaves no room in front of its words.
    legend.append({ std::nullopt, tr2(c, u"Under each date: rooms free that night"_s, u"তারিখের নিচে: সেই রাতে কতগুলো রুম খালি"_s) });
    column->addWidget(new CalendarLegend(legend));
}
