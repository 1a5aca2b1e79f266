/*
 * Builds lookup tables over a list of bookings in one pass, so that later questions about a room,
 * a night or a day are hash lookups. The constructor first reads each booking's facts side by
 * side, then walks the bookings in order and fills the tables from those facts and from the
 * record's lines, rooms and stays. The answers about rooms are positions in that list, so they fit
 * only a list in the same order. holdsFor() compares the parts that were read to tell whether the
 * tables still fit.
 */
#include "demo_booking_index.h"

#include "demo_booking_record.h"
#include "demo_threads.h"

#include <QJsonArray>

#include <algorithm>

using namespace demo_booking;

namespace {

QString roomIdOf(const QJsonValue &item) { return item.toObject().value(QLatin1String("roomId")).toString(); }

DemoBookingFacts readFacts(const QJsonObject &booking)
{
    const bool cancelled = isCancelled(booking);
    const QDateTime checkIn = timeOf(booking, QStringLiteral("checkIn"));
    return { .checkIn = checkIn,
        .checkOut = timeOf(booking, QStringLiteral("checkOut")),
        .cancelledAt = cancelled ? timeOf(booking, QStringLiteral("cancelledAt")) : QDateTime(),
        .nights = nightsFrom(checkIn.date(), booking.value(QLatin1String("length")).toInteger()),
        .cancelled = cancelled,
        .over = isOver(booking),
        .guestsIn = !openStays(booking).isEmpty() };
}

// Every part of a booking that the index reads.
const QLatin1String readParts[] { QLatin1String("status"), QLatin1String("checkIn"), QLatin1String("checkOut"),
    QLatin1String("cancelledAt"), QLatin1String("length"), QLatin1String("lines"), QLatin1String("rooms"),
    QLatin1String("stays") };

// A part the constructor reads but readParts lacks would let an outdated index pass as current, so
// the two must change together.
bool readsTheSame(const QJsonObject &one, const QJsonObject &other)
{
    return std::all_of(std::begin(readParts), std::end(readParts),
        [&](QLatin1String part) { return one.value(part) == other.value(part); });
}

} // namespace

DemoBookingIndex::DemoBookingIndex(const QList<QJsonObject> &bookings)
    : madeFrom(bookings)
{
    // Each booking's facts stand alone: read side by side, then gathered in order.
    factsOf.resize(bookings.size());
    // The list has its full size before the calls start, so each one writes its own slot and none
    // of them makes the list grow.
    DemoBookingFacts *const facts = factsOf.data();
    demo_threads::eachAt(bookings.size(), [&](qsizetype at) { facts[at] = readFacts(bookings[at]); });
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const QJsonObject &booking = bookings[at];
        const bool over = factsOf[at].over;
        const QList<QDate> &nights = factsOf[at].nights;
        if (!over)
            for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
                const QJsonObject line = item.toObject();
                const QString typeId = line.value(QLatin1String("roomTypeId")).toString();
                const qint64 rooms = line.value(QLatin1String("rooms")).toInteger();
                for (const QDate &night : nights) {
                    QHash<QString, qint64> &byType = bookedByNight[night];
                    byType[typeId] += rooms;
                    // The empty type id holds the night's total: lines of 2 and 3 rooms of two
                    // types leave 2 and 3 under their ids and 5 here.
                    byType[QString()] += rooms;
                }
            }
        for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray()) {
            const QString roomId = idOf(room.toObject());
            QList<qsizetype> &named = namingByRoom[roomId];
            // Positions only rise, so a room listed twice in one booking shows up as the last
            // entry.
            if (!named.isEmpty() && named.last() == at)
                continue;
            named << at;
            // Closed stays count as entered too, so a room the guest has already left is not held
            // again.
            if (over || enteredRoom(booking, roomId))
                continue;
            for (const QDate &night : nights)
                holdersByRoom[roomId][night] << at;
        }
        // Bookings whose guests have all left still count as arrivals and departures.
        if (factsOf[at].cancelled)
            continue;
        // Putting back the value already there keeps the first booking found for a room.
        for (const QJsonValue &stay : openStays(booking))
            guests.insert(roomIdOf(stay), guests.value(roomIdOf(stay), at));
        const qint64 rooms = roomsBooked(booking);
        arrivals[factsOf[at].checkIn.date()] += rooms;
        departures[factsOf[at].checkOut.date()] += rooms;
    }
}

bool DemoBookingIndex::holdsFor(const QList<QJsonObject> &bookings, const QSet<qsizetype> &changed) const
{
    // A booking added or removed fails on the size, before any position is looked up.
    return bookings.size() == madeFrom.size()
        && std::all_of(changed.begin(), changed.end(), [&](qsizetype at) { return readsTheSame(madeFrom[at], bookings[at]); });
}

qint64 DemoBookingIndex::booked(const QString &typeId, const QDate &night) const
{
    return bookedByNight.value(night).value(typeId);
}

QList<qsizetype> DemoBookingIndex::holding(const QString &roomId, const QDate &night) const
{
    return holdersByRoom.value(roomId).value(night);
}

QList<qsizetype> DemoBookingIndex::naming(const QString &roomId) const { return namingByRoom.value(roomId); }

std::optional<qsizetype> DemoBookingIndex::guestIn(const QString &roomId) const
{
    const auto found = guests.constFind(roomId);
    return found == guests.cend() ? std::nullopt : std::optional(*found);
}
