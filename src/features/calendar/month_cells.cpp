/*
 * Works out the month grid as plain values: monthCells lays the dates into whole weeks, and
 * dayLook turns one date's counts into the words, colours, outline and bar share of its cell.
 * dayLook reads the free, capacity and booked counts once for the asked type and hands the same
 * numbers to the visible words and the spoken ones. Nothing is kept between calls, so a look can
 * be worked out afresh whenever the data, the focus or the day changes.
 */
#include "month_cells.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal selectedOutline = 2.5;
constexpr qreal todayOutline = 2;

struct CellWords {
    QString figure;
    QString caption;
};

// Past is tried first, then the booked view, then the free one, so a past night never tells what
// is free. With 3 free and 5 booked the free view gives "3" over "free · 5 booked", the booked
// view "5" over "booked · 3 free".
CellWords cellWords(const Ctx &ctx, qint64 free, qint64 cap, qint64 booked, bool past, bool showBooked)
{
    const QString freeText = L10nX::n(ctx, double(free));
    const QString bookedText = L10nX::n(ctx, double(booked));
    if (past)
        return booked > 0 ? CellWords { bookedText, tr2(ctx, u"were booked"_s, u"বুক ছিল"_s) } : CellWords {};
    if (showBooked) {
        if (booked > 0)
            return { bookedText, tr2(ctx, u"booked · "_s + freeText + u" free"_s, u"বুক · "_s + freeText + u" খালি"_s) };
        return { {}, tr2(ctx, freeText + u" free"_s, freeText + u"টি খালি"_s) };
    }
    if (free > 0 && booked == 0)
        return { freeText, tr2(ctx, u"all free"_s, u"সবই খালি"_s) };
    if (free > 0)
        return { freeText, tr2(ctx, u"free · "_s + bookedText + u" booked"_s, u"খালি · "_s + bookedText + u" বুক"_s) };
    const QString capText = L10nX::n(ctx, double(cap));
    return { tr2(ctx, u"Full"_s, u"ভর্তি"_s), tr2(ctx, u"all "_s + capText + u" booked"_s, capText + u"টিই বুক"_s) };
}

QString spokenState(const Ctx &ctx, qint64 free, qint64 booked, bool past)
{
    if (past) {
        const QString count = L10nX::n(ctx, double(booked));
        return tr2(ctx, count + u" booked"_s, count + u"টি বুক"_s);
    }
    if (free == 0)
        return tr2(ctx, u"Full"_s, u"ভর্তি"_s);
    const QString count = L10nX::n(ctx, double(free));
    return tr2(ctx, count + u" free"_s, count + u"টি খালি"_s);
}

} // namespace

QList<std::optional<QDate>> monthCells(const QDate &month)
{
    const QDate first(month.year(), month.month(), 1);
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of blanks in a week that
    // starts on Sunday: a 1st on Wednesday gets 3, one on Sunday none.
    QList<std::optional<QDate>> cells(first.dayOfWeek() % 7, std::nullopt);
    for (int d = 0; d < first.daysInMonth(); ++d)
        cells.append(first.addDays(d));
    while (cells.size() % 7 != 0)
        cells.append(std::nullopt);
    return cells;
}

DayLook dayLook(const Ctx &ctx, const CalendarData &data, const SetupData &setup, const DayAsk &ask)
{
    const qint64 free = data.free(ask.date, ask.typeId);
    const qint64 cap = data.cap(ask.typeId);
    const qint64 booked = data.booked(ask.date, ask.typeId);
    const Fill level = fillOf(free, cap);

    DayLook look;
    look.past = ask.date < ask.today;
    look.today = ask.date == ask.today;
    look.selected = ask.date == ask.selected;
    look.season = setup.seasonOn(ask.date).has_value();
    const CellWords words = cellWords(ctx, free, cap, booked, look.past, ask.showBooked);
    look.figure = words.figure;
    look.caption = words.caption;
    if (look.past) {
        look.figureColor = &TolloraColors::muted;
        look.barColor = &TolloraColors::muted;
    } else if (ask.showBooked) {
        look.figureColor = &TolloraColors::blueInk;
        look.background = &TolloraColors::fill;
    } else {
        look.figureColor = FillColors::fillTextRole(level);
        look.background = level == Fill::full ? &TolloraColors::dangerSoft : &TolloraColors::fill;
    }
    // The chosen day's outline wins when that day is also today.
    if (look.selected) {
        look.outline = &TolloraColors::accent;
        look.outlineWidth = selectedOutline;
    } else if (look.today) {
        look.outline = &TolloraColors::primary;
        look.outlineWidth = todayOutline;
    }
    // With no rooms in service the division is skipped and the bar stays empty; more booked than
    // rooms stops at a full bar.
    look.barShare = cap > 0 ? std::clamp(qreal(booked) / qreal(cap), 0.0, 1.0) : 0.0;
    look.spoken = BookingWordsX::longDate(ctx, ask.date) + u" · "_s + spokenState(ctx, free, booked, look.past);
    return look;
}
