/*
 * Draws one month as a grid of day cells under a bar of month buttons, with a legend of the
 * seasons below. The constructor works out a look for each date from the inputs and hands every
 * cell its look and the pick callback. Nothing here changes the chosen nights or the month: taps
 * and steps go out through the callbacks, and the owner builds a new calendar to show the outcome.
 * A cell held down on a night of another season names that season and skips the pick.
 */
#include "season_calendar.h"

#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/wrap_row.h"
#include "features/setup/rooms/rooms_parts.h"
#include "features/setup/setup_data/setup_dates.h"
#include "season_words.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal boxRadius = 18;
constexpr qreal dayRadius = 11;
constexpr qreal pastDayOpacity = 0.32;
constexpr qreal stripeWidth = 3;
constexpr int stripeStep = 8;
constexpr qreal stripeOpacity = 0.6;
constexpr qreal dotSize = 5;
constexpr qreal legendSquare = 12;
const TextLook dayLook { .size = 14, .weight = QFont::DemiBold };
const TextLook monthLook { .size = 15, .weight = QFont::Bold };
const TextLook weekdayLook { .size = 11.5, .weight = QFont::DemiBold };
const TextLook legendLook { .size = 12 };

// Diagonal stripes rising to the right, 8 apart, clipped to a rounded cell.
void paintStripes(QPainter &painter, const QRectF &area, const QColor &color)
{
    // The clip and the pen must not reach the number and the dot painted afterwards, hence the
    // save and restore.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(area, dayRadius, dayRadius);
    painter.setClipPath(clip);
    painter.setPen(QPen(color, stripeWidth));
    const qreal h = area.height();
    // Each line climbs at 45 degrees, from x at the bottom to x + h at the top. Starting at -h
    // covers the upper left corner: in a cell 39 high the first line runs from -39 up to 0.
    for (qreal x = -h; x < area.width(); x += stripeStep)
        painter.drawLine(QPointF(area.left() + x, area.top() + h), QPointF(area.left() + x + h, area.top()));
    painter.restore();
}

// How one date is shown. The flags can overlap: `end` comes together with `inRange`, and a date in
// the range may have an `other` season as well, so paintEvent() ranks them.
struct DayLook {
    bool past = false;
    bool inRange = false;
    bool end = false;
    bool today = false;
    std::optional<Season> other;
};

// One day of the month.
class DayCell final : public PaintedControl {
public:
    // The base class picks its role from the parameter before that is moved into the member; the
    // label and the body then read `this->look`. Members are set in the order they are declared,
    // so `look` has to stay above `label`.
    DayCell(const Ctx &ctx, const QDate &date, DayLook look, std::function<void(const QDate &)> onPick)
        : PaintedControl(look.past ? QAccessible::StaticText : QAccessible::Button, nullptr)
        , date(date)
        , look(std::move(look))
        , number(L10nX::n(ctx, date.day()))
        , label(BookingWordsX::longDate(ctx, date) + (this->look.other ? u" · "_s + this->look.other->name : QString()))
    {
        setObjectName(u"season-day-"_s + ymdOf(date));
        setFixedHeight(SeasonCalendar::cellHeight);
        setMinimumWidth(28);
        // Past days get no tap, and so no hover feedback either. The copy in `pick` lets
        // mouseReleaseEvent() put the tap back after a long press.
        if (!this->look.past && onPick) {
            pick = [onPick, date] { onPick(date); };
            setTap(pick);
        }
        hold.setSingleShot(true);
        // `other` is read unchecked because mousePressEvent() starts this timer only on a day that
        // has one.
        connect(&hold, &Timer::timeout, this, [this] {
            held = true;
            QToolTip::showText(mapToGlobal(rect().center()), this->look.other->name, this);
        });
        if (this->look.inRange)
            setSelected(true);
        if (this->look.other)
            setToolTip(this->look.other->name);
        // Asked for once the label is set: a virtual call made while the base class is being
        // constructed would not reach this spokenName().
        refreshSpokenName();
    }

    bool showsName() const { return held; }

protected:
    QString spokenName() const override { return label; }
    // A long press on a night another season holds names that season instead of picking it.
    void mousePressEvent(QMouseEvent *event) override
    {
        PaintedControl::mousePressEvent(event);
        // Without this reset, one long press would block the short taps that follow it.
        held = false;
        if (look.other && event->button() == Qt::LeftButton)
            hold.start(longPress);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release within 500 ms stops the timer and stays an ordinary tap. A held past day also
        // takes the ordinary way, having no tap to hold back.
        hold.stop();
        if (!held || !pick) {
            PaintedControl::mouseReleaseEvent(event);
            return;
        }
        // The base class still gets the release that matches its press, but with an empty tap, so
        // no night is picked.
        setTap({});
        PaintedControl::mouseReleaseEvent(event);
        setTap(pick);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        // Set before anything is drawn, so that number, fill and stripes fade together.
        if (look.past)
            painter.setOpacity(pastDayOpacity);
        const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QColor ink = c.ink;
        // Strongest look first: a range end, then the range, then another season. A night that is
        // in the range and also held by another season shows no stripes, though its tooltip still
        // names that season.
        if (look.end) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(area, dayRadius, dayRadius);
            ink = Qt::white;
        } else if (look.inRange) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.blueSoft);
            painter.drawRoundedRect(area, dayRadius, dayRadius);
        } else if (look.other) {
            paintStripes(painter, area, c.yellowSoft);
            ink = c.muted;
        }
        drawTextLine(painter, area, dayLook, number, ink, Qt::AlignCenter);
        if (look.today) {
            // The dot is 5 wide and starts 9 from the right edge, which leaves 4 beside it, the
            // same as above it.
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.accent);
            painter.drawEllipse(QRectF(area.right() - 9, area.top() + 4, dotSize, dotSize));
        }
        if (hasTap()) {
            QPainterPath shape;
            shape.addRoundedRect(area, dayRadius, dayRadius);
            paintFeedback(painter, shape, c.barHover);
        }
    }

private:
    static constexpr std::chrono::milliseconds longPress { 500 };

    QDate date;
    DayLook look;
    QString number;
    QString label;
    std::function<void()> pick;
    Timer hold;
    bool held = false;
};

// A legend's small square: filled, or striped in the season ink.
class LegendSquare final : public QWidget {
public:
    explicit LegendSquare(bool striped)
        : striped(striped)
    {
        setFixedSize(int(legendSquare), int(legendSquare));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = Ctx::of(this).colors;
        const QRectF area(rect());
        if (!striped) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(area, 3, 3);
            return;
        }
        QColor ink = c.yellowInk;
        ink.setAlphaF(stripeOpacity);
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(area, 3, 3);
        painter.setClipPath(clip);
        painter.fillPath(clip, c.yellowSoft);
        painter.setPen(QPen(ink, 2));
        // In the 12 pixel square the lines start at -12, -8, -4, 0, 4 and 8, closer together than
        // in a day cell.
        for (qreal x = -area.height(); x < area.width(); x += 4)
            painter.drawLine(QPointF(x, area.height()), QPointF(x + area.height(), 0));
        painter.restore();
    }

private:
    bool striped;
};

QWidget *legendItem(bool striped, const QString &text)
{
    auto *item = new QWidget;
    auto *row = rowOf(item, 6);
    row->addWidget(new LegendSquare(striped), 0, Qt::AlignVCenter);
    row->addWidget(new TextBlock(text, legendLook, &TolloraColors::muted));
    return item;
}

} // namespace

int SeasonCalendar::weeksOf(const QDate &month)
{
    // Adding 6 before dividing rounds up to whole weeks. A 31-day month starting on Saturday has
    // lead 6 and gives 43 / 7 = 6 rows; a 28-day February starting on Sunday gives 34 / 7 = 4.
    const int lead = month.dayOfWeek() % 7;
    return (lead + month.daysInMonth() + 6) / 7;
}

SeasonCalendar::SeasonCalendar(const Ctx &ctx, SeasonCalendarInputs in, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"season-calendar"_s);
    const QDate today = localToday();
    const QDate thisMonth(today.year(), today.month(), 1);
    auto *column = columnOf(this, 8, { 12, 12, 12, 14 });

    auto *head = new QHBoxLayout;
    auto *previous = new TopIconButton(u"chevron_left"_s, tr2(ctx, u"Previous month"_s, u"আগের মাস"_s), [step = in.onMonth] { step(-1); });
    previous->setObjectName(u"season-month-previous"_s);
    // Both dates are the first of a month, so the button is off in the current month and there is
    // no stepping back to months that are wholly past.
    previous->setEnabled(in.month > thisMonth);
    auto *next = new TopIconButton(u"chevron_right"_s, tr2(ctx, u"Next month"_s, u"পরের মাস"_s), [step = in.onMonth] { step(+1); });
    next->setObjectName(u"season-month-next"_s);
    auto *title = new TextBlock(BookingWordsX::monthYear(ctx, in.month), monthLook, &TolloraColors::ink, Qt::AlignHCenter);
    title->setObjectName(u"season-month"_s);
    head->addWidget(previous);
    head->addWidget(title, 1, Qt::AlignVCenter);
    head->addWidget(next);
    column->addLayout(head);

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // Any Sunday would do here: only the weekdays of this date and the six after it are used. The
    // order has to match `lead` below.
    const QDate sunday(2026, 10, 18);
    for (int d = 0; d < 7; ++d) {
        auto *name = new TextBlock(formatDatePattern(ctx.language, sunday.addDays(d).startOfDay(), u"E"_s), weekdayLook,
            &TolloraColors::muted, Qt::AlignHCenter);
        grid->addWidget(name, 0, d);
    }
    // Qt numbers Monday 1 to Sunday 7, so % 7 gives the empty cells before day 1 in a week that
    // starts on Sunday.
    const int lead = in.month.dayOfWeek() % 7;
    for (int day = 1; day <= in.month.daysInMonth(); ++day) {
        const QDate date(in.month.year(), in.month.month(), day);
        DayLook look;
        look.past = date < today;
        look.today = date == today;
        // With just the first night chosen, the range is that single day. An unset optional does
        // not equal any date, so the line for `end` needs no check of its own.
        if (in.first)
            look.inRange = in.last ? date >= *in.first && date <= *in.last : date == *in.first;
        look.end = look.inRange && (date == in.first || date == in.last);
        for (const Season &other : std::as_const(in.others)) {
            if (other.covers(date)) {
                look.other = other;
                break;
            }
        }
        // October 2026 starts on a Thursday, so `lead` is 4: day 1 has index 4 and goes to row 1,
        // column 4, while day 4 has index 7 and opens row 2. Row 0 holds the weekday names.
        const int at = lead + day - 1;
        grid->addWidget(new DayCell(ctx, date, look, in.onPick), 1 + at / 7, at % 7);
    }
    for (int row = 1; row <= weeksOf(in.month); ++row)
        grid->setRowMinimumHeight(row, cellHeight);
    column->addLayout(grid);

    auto *legend = new WrapRow(WrapRow::Align::Start, 12);
    legend->addWidget(legendItem(false, tr2(ctx, u"This season"_s, u"এই সিজন"_s)));
    for (const Season &other : std::as_const(in.others))
        legend->addWidget(legendItem(true, other.name + u" ("_s + BookingWordsX::dayRange(ctx, other.firstNight, other.lastNight) + u")"_s));
    column->addLayout(legend);
}

void SeasonCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    // The half pixel inset centres the 1 pixel border on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, boxRadius);
}
