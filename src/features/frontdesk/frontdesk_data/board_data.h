#pragma once
// The room board answer and the rules that judge it at the hotel's clock: a room's state,
// lateness, the rooms to clean and those with an ID due. Read strictly, like the bookings it
// carries; one answer is one immutable value, replaced whole by the next.

#include "features/bookings/booking.h"

#include <QMap>

// A booking that is given a room, tonight or next.
struct BoardHolder {
    QString bookingId;
    qint64 number = 0;
    QString name;
    QDate checkInDate;

    static BoardHolder fromJson(const QJsonObject &json);

    bool operator==(const BoardHolder &) const = default;
};

struct BoardRoom {
    QString id;
    QString number;
    QString floorId;
    QString roomTypeId;
    // The state word as the service worked it out.
    QString state;
    // The booking whose guest is in the room or expected in it.
    std::optional<QString> bookingId;
    std::optional<BoardHolder> heldTonight;
    std::optional<BoardHolder> next;
    // Nights a walk-in can take from tonight; 0 takes none.
    qint64 walkInNights = 0;
    // Waiting to be cleaned since.
    std::optional<QDateTime> cleanSince;
    // Who checked the last guest out.
    std::optional<QString> leftBy;
    bool idDue = false;
    bool acOff = false;

    static BoardRoom fromJson(const QJsonObject &json);

    bool operator==(const BoardRoom &) const = default;
};

struct BoardType {
    QString roomTypeId;
    qint64 inService = 0;
    // Still free for tonight once bookings without room numbers are counted.
    qint64 freeTonight = 0;

    static BoardType fromJson(const QJsonObject &json);

    bool operator==(const BoardType &) const = default;
};

// The room state words: "free", "arriving", "staying", "leaving", "late", "clean", "repair".
namespace RoomState {

// "staying", "leaving" and "late".
bool guestIn(const QString &state);
// "late" from the check-out instant on, "leaving" earlier on its day, else "staying".
QString withGuest(const QDateTime &checkOut, const QDateTime &at);

} // namespace RoomState

// Whether a room in `state` stands undimmed under `filter`: "all" takes every room, a state
// itself, and "leaving" the late rooms too; "acoff" is judged on the room, not its state.
bool filterMatches(const QString &filter, const QString &state);

struct BoardData {
    // The service's clock when it answered.
    QDateTime now;
    // The device's clock when the answer was read.
    QDateTime fetchedAt;
    QList<BoardRoom> rooms;
    QMap<QString, Booking> bookings;
    QList<Booking> arriving;
    QList<Booking> leaving;
    QList<BoardType> types;
    // The hotel keeps a to-clean step after check-out.
    bool cleanOn = true;

    static BoardData fromJson(const QJsonObject &json);

    std::optional<Booking> booking(const std::optional<QString> &id) const;
    std::optional<BoardRoom> room(const QString &id) const;
    std::optional<BoardType> type(const QString &roomTypeId) const;
    // The booking whose guest is in the room, by the state as the service sent it.
    std::optional<Booking> guestIn(const QString &roomId) const;
    // The service's now moved on by the steady time passed on this device since the answer.
    QDateTime hotelNow() const;
    // The guest-in states judged again at `at` from the booking's check-out; others as sent.
    QString stateOf(const BoardRoom &room, const QDateTime &at) const;
    // Whole minutes past the booking's check-out; 0 before it.
    qint64 lateMinutes(const Booking &booking, const QDateTime &at) const;
    // Rooms sent as "clean", the longest waiting first (one without a time last).
    QList<BoardRoom> toClean() const;
    // Rooms with a guest's ID still to add, in board order.
    QList<BoardRoom> idDue() const;
    // Rooms that run without AC, in board order.
    QList<BoardRoom> acOff() const;
    // How many rooms stand in each state judged at `at`; states without rooms are absent.
    QMap<QString, int> counts(const QDateTime &at) const;

    bool operator==(const BoardData &) const = default;

private:
    // The steady clock when the answer was read.
    qint64 fetchedSteadyMs = 0;
};

// The booking's nights from the current night on. The current night is `at`'s date, or the day
// before until the check-out time ("HH:MM"; an hour that is no number counts as 10, a missing
// or unreadable minute as 0).
QList<QDate> acSwitchNights(const Booking &booking, const QDateTime &at, const QString &checkOutTime);
