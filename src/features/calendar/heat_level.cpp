/*
 * Grades how booked a night is in steps from nothing booked to full, and gives each step its
 * colour and words. One table holds colours and words together, so a level looks and reads the
 * same wherever it is used. heatLevel picks the step from the counts; the month summary adds
 * nights up, and the look of a day in the year view joins the level with its figure, caption and
 * spoken text.
 */
#include "heat_level.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct HeatStep {
    QRgb light;
    QRgb dark;
    QString en;
    QString bn;
};

// The rows stand in level order, with the full one last. The clamp keeps any level outside the
// scale on its nearest end instead of reading past the table.
const HeatStep &heatStep(int level)
{
    static const HeatStep steps[] {
        { 0xFFF1F6FD, 0xFF13254F, u"Nothing booked"_s, u"কিছু বুক নেই"_s },
        { 0xFFD4E7FD, 0xFF173D73, u"A few booked"_s, u"কিছু বুক"_s },
        { 0xFFA3CBF7, 0xFF1B5AA6, u"Up to half"_s, u"অর্ধেক পর্যন্ত"_s },
        { 0xFF4B92EA, 0xFF1F7DDC, u"Filling"_s, u"ভরছে"_s },
        { 0xFF0A5FD0, 0xFF2F9BFF, u"Nearly full"_s, u"প্রায় ভর্তি"_s },
        { 0xFFC62828, 0xFFD9473D, u"Full"_s, u"ভর্তি"_s },
    };
    return steps[std::clamp(level, 0, heatFull)];
}

QString freeWords(const Ctx &ctx, qint64 free)
{
    if (free == 0)
        return tr2(ctx, u"Full"_s, u"ভর্তি"_s);
    const QString count = L10nX::n(ctx, double(free));
    return tr2(ctx, count + u" free"_s, count + u"টি খালি"_s);
}

} // namespace

int heatLevel(qint64 booked, qint64 free, qint64 rooms)
{
    // Tested before the share, because a night can have nothing left with fewer rooms booked than
    // in service: 6 of 10 booked and 0 free is full, not level 3.
    if (free <= 0 && rooms >= 1)
        return heatFull;
    // Also keeps a hotel with no rooms in service out of the division below.
    if (booked <= 0 || rooms <= 0)
        return 0;
    const double share = double(booked) / double(rooms);
    // Each bound belongs to the step above it: of 20 rooms, 4 booked give 1, 5 give 2, 10 give 3
    // and 16 give 4.
    if (share < 0.25)
        return 1;
    if (share < 0.5)
        return 2;
    if (share < 0.8)
        return 3;
    return 4;
}

int heatLevel(const CalDays &days, const QDate &date) { return heatLevel(days.booked(date), days.free(date), days.inService()); }

namespace HeatTones {

QColor bg(const TolloraColors &colors, int level)
{
    const HeatStep &step = heatStep(level);
    return QColor::fromRgba(colors.isDark ? step.dark : step.light);
}

QString word(const Ctx &ctx, int level) { return tr2(ctx, heatStep(level).en, heatStep(level).bn); }

} // namespace HeatTones

MonthHeat monthHeat(const CalDays &days, const QDate &month)
{
    const QDate first(month.year(), month.month(), 1);
    qint64 booked = 0;
    MonthHeat heat;
    // Counts from the first of the month, whichever day was passed in.
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate date = first.addDays(d);
        booked += days.booked(date);
        if (days.free(date) == 0)
            ++heat.fullNights;
    }
    const qint64 rooms = days.inService();
    // The share is taken over all room nights: 195 booked in a 30-day month with 10 rooms is 195
    // of 300, so 65. With no rooms it keeps its starting value.
    if (rooms > 0)
        heat.bookedShare = qint64(std::round(double(booked) * 100.0 / double(first.daysInMonth() * rooms)));
    return heat;
}

QString monthHeatText(const Ctx &ctx, const MonthHeat &heat) 
{
    QString text = L10nX::n(ctx, double(heat.bookedShare)) + tr2(ctx, u"% booked"_s, u"% বুক"_s);
    // A month without a full night shows the share alone.
    if (heat.fullNights < 1)
        return text;
    const QString count = L10nX::n(ctx, double(heat.fullNights));
    const QString full = L10nX::isBn(ctx) ? count + u" রাত ভর্তি"_s
        : heat.fullNights == 1               ? u"1 night full"_s
                                             : count + u" nights full"_s;
    return text + u" · "_s + full;
}

YearDayLook yearDayLook(const Ctx &ctx, const CalDays &days, const SetupData &setup, const QDate &date, const QDate &today,
    const QDate &selected)
{
    const qint64 free = days.free(date);
    YearDayLook look;
    look.level = heatLevel(days, date);
    look.past = date < today;
    look.today = date == today;
    look.selected = date == selected;
    look.season = setup.seasonOn(date).has_value();
    look.figure = L10nX::n(ctx, date.day());
    // A past day gets no caption, since rooms left then can no longer be sold; its spoken text
    // gives the number booked instead.
    if (!look.past)
        look.caption = freeWords(ctx, free);
    QString state;
    if (look.past) {
        const QString count = L10nX::n(ctx, double(days.booked(date)));
        state = tr2(ctx, count + u" booked"_s, count + u"টি বুক"_s);
    } else {
        state = look.caption;
    }
    // Speaks the full date, because the figure on the cell is only the day of the month.
    look.spoken = BookingWordsX::longDate(ctx, date) + u" · "_s + state;
    return look;
}
