#pragma once
// The small answers of the booking calls besides the booking itself, read as strictly as the
// booking: a required key missing or of another kind throws std::invalid_argument.

#include "booking.h"

#include <QMap>

struct BookingCounts {
    qint64 upcoming = 0;
    qint64 past = 0;
    qint64 cancelled = 0;

    bool operator==(const BookingCounts &) const = default;
};

// One tab of the bookings list.
struct BookingList {
    QList<Booking> items;
    BookingCounts counts;
    // Free rooms by "YYYY-MM-DD", in the order sent.
    QList<std::pair<QString, qint64>> freeByDate;

    static BookingList fromJson(const QJsonObject &json);

    bool operator==(const BookingList &) const = default;
};

// Today's arrivals and departures with the hotel's counts.
struct TodayInfo {
    QList<Booking> arriving;
    QList<Booking> leaving;
    qint64 freeTonight = 0;
    qint64 inService = 0;
    // Above 0: the hotel has bookings.
    qint64 bookings = 0;

    static TodayInfo fromJson(const QJsonObject &json);

    bool operator==(const TodayInfo &) const = default;
};

// Another booking holding rooms of a type during the stay asked about.
struct Holder {
    QString name;
    qint64 rooms = 0;

    bool operator==(const Holder &) const = default;
};

struct TypeFree {
    QString roomTypeId;
    qint64 inService = 0;
    // Free for the whole stay.
    qint64 free = 0;
    QList<Holder> heldBy;

    static TypeFree fromJson(const QJsonObject &json);

    bool operator==(const TypeFree &) const = default;
};

struct StayAvailability {
    QList<TypeFree> types;

    static StayAvailability fromJson(const QJsonObject &json);
    std::optional<TypeFree> of(const QString &roomTypeId) const;

    bool operator==(const StayAvailability &) const = default;
};

// A room another booking holds during this booking's stay.
struct RoomHolder {
    QString roomId;
    QString name;
    qint64 number = 0;

    static RoomHolder fromJson(const QJsonObject &json);

    bool operator==(const RoomHolder &) const = default;
};

// An earlier booking of the same mobile number.
struct Lookup {
    QString name;
    qint64 number = 0;
    QDate checkInDate;

    static Lookup fromJson(const QJsonObject &json);

    bool operator==(const Lookup &) const = default;
};

// Free rooms by "YYYY-MM-DD"; a date sent twice keeps the later count.
using FreeDays = QMap<QString, qint64>;
FreeDays freeDaysFromJson(const QJsonValue &answer);
