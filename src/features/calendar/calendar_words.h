#pragma once
// The calendar's words for answering a guest: why a typed date gave none, the night rate of a
// room type on a date, and the WhatsApp message of the rooms free for a stay.

#include "ask_date.h"
#include "features/setup/setup_data/setup_records.h"

#include <QList>

#include <optional>

struct Ctx;

// One room type's entry in a free-rooms answer.
struct FreeRoomsRow {
    // Free on every night of the stay.
    qint64 free = 0;
    // The largest and the smallest night rate over the stay; none without a rate.
    std::optional<double> high;
    std::optional<double> low;
    RoomType type;

    bool operator==(const FreeRoomsRow &) const = default;
};

// The night's rate of the type: the first season covering the night with a night rate for the
// type (and AC choice), else the type's own; none when the type has no rate of that choice.
std::optional<double> nightRate(const RoomType &type, const QList<Season> &seasons, const QDate &date, bool noAc = false);

namespace CalendarWordsX {

// "1 night", "3 nights"; Bengali "৩ রাত".
QString nightsWords(const Ctx &ctx, qint64 nights);
// "Type a date or pick one.", "Write it like 16 jan or 16/1." or "That date has gone by. …".
QString askDateWords(const Ctx &ctx, AskDateError error);
// "₹2,500", "₹2,000–₹2,500", or empty without a rate.
QString rateWords(const Ctx &ctx, const FreeRoomsRow &row);
// The message to the guest: the hotel, the stay and each type with rooms free (or that the
// hotel is full), and how to book; lines joined by "\n".
QString freeRoomsText(const Ctx &ctx, const QDate &date, const HotelDetails &hotel, qint64 nights,
    const QList<FreeRoomsRow> &rows);

} // namespace CalendarWordsX
