/*
 * Plain calculations on seasons, without widgets or stored state: rates filled from the normal
 * ones, the first season overlapping a range of nights, the bookings that touch a season, and
 * positions and label steps for a year strip.
 */
#include "season_rules.h"

#include "features/bookings/booking.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxNames = 6;
constexpr qreal labelWidth = 44;

} // namespace

DraftRate filledRate(const DraftRate &normal, const QString &key)
{
    if (!normal || key == u"clear"_s)
        return std::nullopt;
    if (key == u"r500"_s)
        return std::round(*normal) + 500;
    // The first character is skipped and the rest read as a percentage. With 20 and a normal rate
    // of 1230, 1230 * 120 / 5000 = 29.52 rounds to 30, giving 1500.
    const double percent = key.mid(1).toDouble();
    // std::round takes halves away from zero: an exact ₹25 over a multiple of ₹50 goes up.
    return std::round(*normal * (100 + percent) / 5000) * 50;
}

SeasonRateDraft filledRates(const RoomType &type, const QString &key)
{
    SeasonRateDraft rates { filledRate(type.rateNight, key), filledRate(type.rate24h, key) };
    // Without a normal night rate for no AC, both no-AC rates stay empty, even if a 24-hour one
    // exists.
    if (type.ac && type.rateNightNoAc) {
        rates.nightNoAc = filledRate(type.rateNightNoAc, key);
        rates.h24NoAc = filledRate(type.rate24hNoAc, key);
    }
    return rates;
}

std::optional<Season> clashOf(const SetupData &data, const std::optional<QString> &savedId, const QDate &first,
    const QDate &last)
{
    for (const Season &season : data.seasons()) {
        // A saved season would otherwise clash with itself.
        if (savedId && season.id == *savedId)
            continue;
        // Both ends are inclusive: a season ending on the 5th clashes with one starting on the
        // 5th, but not on the 6th.
        if (season.firstNight <= last && first <= season.lastNight)
            return season;
    }
    return std::nullopt;
}

SeasonBookings bookingsIn(const QList<Booking> &bookings, const Season &season)
{
    SeasonBookings found;
    for (const Booking &booking : bookings) {
        if (booking.cancelled())
            continue;
        const QList<QDate> nights = rateNights(booking.checkIn.date(), booking.length);
        if (std::none_of(nights.cbegin(), nights.cend(), [&](const QDate &night) { return season.covers(night); }))
            continue;
        // Counts every matching booking, while names are distinct and stop at six, so the count
        // can exceed the list.
        ++found.count;
        if (found.names.size() < maxNames && !found.names.contains(booking.name))
            found.names << booking.name;
    }
    return found;
}

namespace YearStripPlan {

qreal at(const QDate &start, const QDate &date)
{
    const QDateTime from = start.startOfDay();
    const qreal whole = qreal(from.secsTo(start.addYears(1).startOfDay()) / 3600);
    const qreal hours = qreal(from.secsTo(date.startOfDay()) / 3600);
    // Dates outside the year land on its ends. From 1 January 2025, 1 July is 4344 of 8760 hours,
    // about 0.496, if the clocks do not change.
    return std::clamp(hours / whole, 0.0, 1.0);
}

int labelEvery(qreal barWidth)
{
    // A width of 600 gives 50 a month and labels each one; 300 gives 25, so every second; 240
    // gives 20, so every third.
    const qreal month = barWidth / 12;
    if (month >= labelWidth)
        return 1;
    return 2 * month >= labelWidth ? 2 : 3;
}

} // namespace YearStripPlan
