#pragma once
// The calendar's answers: the nights of a date range with the bookings in it, and plain day
// totals for long ranges, with every figure the calendar screens work out from them. Read
// strictly: a required key missing or of another kind, or a date that is not year-month-day,
// throws std::invalid_argument and nothing of the answer is kept.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// A range of dates as "yyyy-mm-dd" texts, both included.
struct CalendarRange {
    QString from;
    QString to;

    bool operator==(const CalendarRange &) const = default;
    bool operator<(const CalendarRange &other) const { return std::tie(from, to) < std::tie(other.from, other.to); }
};

// Rooms by room-type id.
using TypeCounts = QHash<QString, qint64>;

// The largest free count a night gives: far above any hotel, far below overflow.
constexpr qint64 mostFreeRooms = 1 << 20;

struct CalNight {
    QDate date;
    TypeCounts booked;
    qint64 arriving = 0;
    qint64 leaving = 0;

    static CalNight fromJson(const QJsonObject &json);
    bool operator==(const CalNight &) const = default;
};

struct CalLine {
    QString typeId;
    qint64 rooms = 0;
    bool noAc = false;

    static CalLine fromJson(const QJsonObject &json);
    bool operator==(const CalLine &) const = default;
};

// Consecutive nights of one room of a booking, or of its rooms without a number yet.
struct CalRun {
    std::optional<QString> roomId;
    QString typeId;
    QDate first;
    qint64 nights = 0;
    qint64 rooms = 0;
    QString state;

    static CalRun fromJson(const QJsonObject &json);
    bool covers(const QDate &date) const;
    bool operator==(const CalRun &) const = default;
};

struct CalBooking {
    QString id;
    qint64 number = 0;
    QString name;
    QString mobile;
    QString kind = QStringLiteral("night");
    QDateTime checkIn;
    QDateTime checkOut;
    QList<QDate> nights;
    QList<CalLine> lines;
    QList<CalRun> runs;
    qint64 toCheckIn = 0;

    static CalBooking fromJson(const QJsonObject &json);
    bool holds(const QDate &date) const;
    // Rooms of the runs without a room number that cover the night.
    qint64 waitingOn(const QDate &date) const;
    // Room ids of the runs that cover the night, in run order.
    QStringList roomsOn(const QDate &date) const;
    bool operator==(const CalBooking &) const = default;
};

class CalendarData {
public:
    static CalendarData fromJson(const QJsonObject &json);

    const QDate &from() const { return first; }
    const QDate &to() const { return last; }
    const QDate &today() const { return serviceToday; }
    const TypeCounts &inService() const { return rooms; }
    const QList<CalBooking> &bookings() const { return all; }

    std::optional<CalNight> night(const QDate &date) const;
    // Rooms free that night: per type in service, never below 0; a night outside the answer has
    // nothing booked. Without a type, the sum over the types in service.
    qint64 free(const QDate &date, const std::optional<QString> &typeId = std::nullopt) const;
    // Rooms in service, of one type or of all.
    qint64 cap(const std::optional<QString> &typeId = std::nullopt) const;
    // Rooms booked that night, of one type or of every type the night names.
    qint64 booked(const QDate &date, const std::optional<QString> &typeId = std::nullopt) const;
    // The bookings holding a room that night, in answer order.
    QList<CalBooking> staying(const QDate &date) const;

    bool operator==(const CalendarData &) const = default;

private:
    QDate first;
    QDate last;
    QDate serviceToday;
    TypeCounts rooms;
    QHash<QString, CalNight> nights;
    QList<CalBooking> all;
};

// Day totals of a long range: rooms in service and, per night, rooms booked and free.
class CalDays {
public:
    static CalDays fromJson(const QJsonObject &json);

    qint64 inService() const { return rooms; }
    // inService for a night the answer does not list.
    qint64 free(const QDate &date) const;
    // 0 for a night the answer does not list.
    qint64 booked(const QDate &date) const;

    bool operator==(const CalDays &) const = default;

private:
    struct Totals {
        qint64 booked = 0;
        qint64 free = 0;
        bool operator==(const Totals &) const = default;
    };
    qint64 rooms = 0;
    QHash<QString, Totals> days;
};
