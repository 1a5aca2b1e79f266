#pragma once
// What the reads of one hotel's bookings ask again and again, worked out once from the bookings as
// they are now: each booking's times and state read once from its record, the rooms of
// each type booked each night, the bookings holding each room each night and those naming each
// room, and the booking whose guest is in each room. A board of hundreds of rooms then reads each
// answer at once instead of scanning every booking per room and night. Made again after any write.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One booking's times and state, as read from its record.
struct DemoBookingFacts {
    QDateTime checkIn;
    QDateTime checkOut;
    // Set only on a cancelled booking.
    QDateTime cancelledAt;
    QList<QDate> nights;
    bool cancelled = false;
    // Cancelled, or every guest gone.
    bool over = false;
    // A guest still in one of its rooms.
    bool guestsIn = false;
};

class DemoBookingIndex {
public:
    explicit DemoBookingIndex(const QList<QJsonObject> &bookings);

    // Whether the index still holds for the bookings, of which only those at `changed` may have
    // changed since it was made: a write of money alone (a payment, a bill) leaves it as it is.
    bool holdsFor(const QList<QJsonObject> &bookings, const QSet<qsizetype> &changed) const;

    const DemoBookingFacts &facts(qsizetype at) const { return factsOf[at]; }

    // Rooms of the type (every type when empty) that bookings not over hold on the night.
    qint64 booked(const QString &typeId, const QDate &night) const;
    // The bookings not over that were given the room, the guest not yet in it, on the night, in
    // the order kept (indexes into the bookings).
    QList<qsizetype> holding(const QString &roomId, const QDate &night) const;
    // The bookings given the room, in the order kept.
    QList<qsizetype> naming(const QString &roomId) const;
    // Rooms of bookings not cancelled arriving, or leaving, on the day.
    qint64 arriving(const QDate &day) const { return arrivals.value(day); }
    qint64 leaving(const QDate &day) const { return departures.value(day); }
    // The first booking, not cancelled, with a guest in the room now.
    std::optional<qsizetype> guestIn(const QString &roomId) const;

private:
    // The bookings as they were read.
    QList<QJsonObject> madeFrom;
    QList<DemoBookingFacts> factsOf;
    QHash<QDate, QHash<QString, qint64>> bookedByNight;
    QHash<QString, QHash<QDate, QList<qsizetype>>> holdersByRoom;
    QHash<QString, QList<qsizetype>> namingByRoom;
    QHash<QString, qsizetype> guests;
    QHash<QDate, qint64> arrivals;
    QHash<QDate, qint64> departures;
};
