#pragma once
// The rooms picked for a booking in the room numbers window, and the rules that change them: a
// tap takes a room or gives it back, "Fill for me" tops every type up from the lowest floor and
// the lowest numbers. The order rooms were picked in is the order they are sent.

#include "features/bookings/booking.h"
#include "features/setup/setup_data/setup_data.h"

#include <QSet>
#include <QStringList>

class RoomPick {
public:
    // Starts with the rooms already given to the booking, in their order.
    RoomPick(Booking booking, SetupData setup);

    const QStringList &picked() const { return pick; }
    bool isPicked(const QString &roomId) const { return pick.contains(roomId); }
    // Rooms the booking's lines of the type ask for, AC choices counted together.
    qint64 need(const QString &roomTypeId) const;
    // Picked rooms of the type; a room the setup does not know is of no type.
    qint64 got(const QString &roomTypeId) const;
    // The booking's room types in the order of their first line.
    QStringList types() const;
    bool bookedType(const QString &roomTypeId) const;

    // Takes a picked room out, or picks a room while its type needs more. False when the type is
    // already full and nothing changed.
    bool tap(const Room &room);
    // Tops every line's type up with free rooms: not under repair, not picked, not in `held`.
    void fill(const QSet<QString> &held);
    void clear() { pick.clear(); }
    void setSetup(SetupData next) { setup = std::move(next); }

private:
    QString typeOfRoom(const QString &roomId) const;
    int floorPlace(const QString &floorId) const;

    Booking booking;
    SetupData setup;
    QStringList pick;
};
