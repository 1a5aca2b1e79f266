/*
 * Turns one calendar answer already in memory into what a desk needs to know about a stay, without
 * asking for more data. askWindow says which nights that answer must cover; the other functions
 * then read it. stayFree holds the central rule, that a stay has only as many rooms as its
 * tightest night, and both the rows per type and the search for nearby dates rest on it. Rates
 * come from the season-priced parts of the stay. Nothing here keeps state between calls.
 */
#include "free_rooms_answer.h"

#include "features/bookings/booking_prices.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_dates.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The two spans differ by one because the window ends on a night slept, not on a departure. A stay
// of 2 nights starting 14 days later sleeps its last night on day 15, which is 2 + 13.
constexpr int windowBefore = 14;
constexpr int windowAfter = 13;
constexpr qsizetype nearbyShown = 4;
constexpr int saturday = 6;

QList<RatePart> stayParts(const SetupData &setup, const RoomType &type, const QDate &date, int nights)
{
    return priceParts(type.id, u"night"_s, date, nights, type.rateNight, setup.seasons());
}

qint64 stayFreeOfAll(const SetupData &setup, const CalendarData &data, const QDate &start, int nights)
{
    qint64 total = 0;
    for (const RoomType &type : setup.roomTypes())
        total += stayFree(data, start, nights, type.id);
    return total;
}

// Both the window and the nearby search start here, so the search does not begin before the data
// does.
QDate windowFrom(const FreeRoomsAsk &ask) { return std::max(ask.date.addDays(-windowBefore), ask.today); }

} // namespace

CalendarRange askWindow(const FreeRoomsAsk &ask)
{
    return { ymdOf(windowFrom(ask)), ymdOf(ask.date.addDays(ask.nights + windowAfter)) };
}

qint64 stayFree(const CalendarData &data, const QDate &start, int nights, const QString &typeId)
{
    // Starts at the ceiling so the first covered night replaces it. Nights with 3, 1 and 2 free
    // give 1.
    qint64 fewest = mostFreeRooms;
    for (int night = 0; night < nights; ++night) {
        const QDate date = start.addDays(night);
        if (date >= data.from() && date <= data.to())
            fewest = std::min(fewest, data.free(date, typeId));
    }
    // An untouched ceiling means no night was covered, which must read as none free rather than as
    // a huge count.
    return fewest == mostFreeRooms ? 0 : fewest;
}

// Has no range check, unlike stayFree, so the list position stays equal to the night's offset from
// the start.
QList<qint64> nightlyFree(const CalendarData &data, const QDate &start, int nights, const QString &typeId)
{
    QList<qint64> free;
    for (int night = 0; night < nights; ++night)
        free.append(data.free(start.addDays(night), typeId));
    return free;
}

QList<FreeRoomsRow> freeRoomsRows(const SetupData &setup, const CalendarData &data, const QDate &date, int nights)
{
    QList<FreeRoomsRow> rows;
    for (const RoomType &type : setup.roomTypes()) {
        FreeRoomsRow row { .free = stayFree(data, date, nights, type.id), .type = type };
        for (const RatePart &part : stayParts(setup, type, date, nights)) {
            // Low and high start empty, so the first part sets both; a rate of 0 as the starting
            // value would hold the low at 0.
            row.low = row.low ? std::min(*row.low, part.rate) : part.rate;
            row.high = row.high ? std::max(*row.high, part.rate) : part.rate;
        }
        rows.append(row);
    }
    return rows;
}

qint64 totalFree(const QList<FreeRoomsRow> &rows)
{
    qint64 total = 0;
    for (const FreeRoomsRow &row : rows)
        total += row.free;
    return total;
}

double stayAmount(const SetupData &setup, const RoomType &type, const QDate &date, int nights)
{
    double amount = 0;
    for (const RatePart &part : stayParts(setup, type, date, nights))
        amount += part.amount(1);
    return amount;
}

Fill answerFill(qint64 total, int want)
{
    if (total == 0)
        return Fill::full;
    return total < want ? Fill::few : Fill::many;
}

QList<NearbyDate> nearbyDates(const SetupData &setup, const CalendarData &data, const FreeRoomsAsk &ask)
{
    // The last first night whose stay still ends inside the window.
    const QDate last = ask.date.addDays(windowAfter + 1);
    QList<NearbyDate> found;
    // Ending at the last date keeps each candidate's nights within the range askWindow requested.
    for (QDate date = windowFrom(ask); date <= last; date = date.addDays(1)) {
        if (date == ask.date || date < ask.today)
            continue;
        const qint64 free = stayFreeOfAll(setup, data, date, ask.nights);
        if (free >= ask.want)
            found.append({ date, free });
    }
    // Dates were added in calendar order, so a stable sort leaves the earlier of two equally
    // distant dates first when the list is cut.
    std::stable_sort(found.begin(), found.end(), [&](const NearbyDate &a, const NearbyDate &b) {
        return std::abs(ask.date.daysTo(a.date)) < std::abs(ask.date.daysTo(b.date));
    });
    found = found.first(std::min(found.size(), nearbyShown));
    std::sort(found.begin(), found.end(), [](const NearbyDate &a, const NearbyDate &b) { return a.date < b.date; });
    return found;
}

QList<QuickDate> quickDates(const QDate &today, const QList<Season> &seasons)
{
    QList<QuickDate> dates { { QuickDateKind::tonight, today, {} }, { QuickDateKind::tomorrow, today.addDays(1), {} } };
    // Qt counts Monday as 1 and Sunday as 7. From Sunday this gives (6 - 7 + 7) % 7 = 6 days;
    // Friday gives 1 and Saturday 0, which tomorrow and tonight already cover.
    const int toSaturday = (saturday - today.dayOfWeek() + 7) % 7;
    if (toSaturday > 1)
        dates.append({ QuickDateKind::saturday, today.addDays(toSaturday), {} });
    // Points into the caller's list, so the season is copied into the result before returning.
    const Season *coming = nullptr;
    for (const Season &season : seasons)
        if (season.firstNight > today && (!coming || season.firstNight < coming->firstNight))
            coming = &season;
    if (coming)
        dates.append({ QuickDateKind::season, coming->firstNight, coming->name });
    return dates;
}
