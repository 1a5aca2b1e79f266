#pragma once
// Which rooms a booking's check-in can take and how they are picked: the free rooms in the fill
// order, "Fill for me", a tap on a tile, what each tile shows, the order the rooms are sent in
// and which of them go without AC. Pure functions of the booking, the setup, the board and the
// rooms other bookings hold; the picks are room ids in the order they were picked, each once.

#include "board_data.h"
#include "features/bookings/booking_answers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class SetupData;
struct Room;

// The rooms other bookings hold for this booking's stay, by room id.
using HeldRooms = QHash<QString, RoomHolder>;
HeldRooms heldRoomsOf(const QList<RoomHolder> &holders);

// The room type ids of the booking's lines, each once, in the order the lines first name them.
QStringList bookedTypes(const Booking &booking);
// Rooms booked of the type, pinned or not, with AC or without.
qint64 bookedRooms(const Booking &booking, const QString &roomTypeId);
// Rooms of the type checked in already (checked out ones too, moves counted once) and picked now.
qint64 gotRooms(const Booking &booking, const SetupData &setup, const QStringList &picked, const QString &roomTypeId);

// Cleaning is on and the board has the room waiting to be cleaned.
bool toCleanForCheckIn(const BoardData &board, const QString &roomId);
// The floor's place in the setup's list; a floor it does not know comes after every known one.
int floorPosition(const SetupData &setup, const QString &floorId);

// Setup rooms of the booked types, not under repair, never entered by this booking, with no
// guest in and held by no other booking: clean before to clean, then by floor, then by number.
QList<Room> freeForCheckIn(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held);
// The picks, then free rooms in fill order topping each booked type up to its booked count.
QStringList fillCheckIn(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held,
    const QStringList &picked);
// The booking's given rooms without a stay yet that are free for the check-in now.
QStringList initialPicks(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held);

enum class TapOutcome { Unpicked, Picked, TypeFull };
// A tap on a tile that can be tapped: unpicks a picked room, picks one while its type wants more.
TapOutcome tapRoom(const Booking &booking, const SetupData &setup, QStringList &picked, const Room &room);

// What a check-in tile stands for; the first case that fits the room decides.
enum class CheckInTileCase { CheckedIn, CheckedOut, Repair, GuestIn, Held, ToClean, Free };

struct CheckInTile {
    CheckInTileCase which = CheckInTileCase::Free;
    // The other booking's guest, or the holder's name.
    QString name;
    // The holder's booking number.
    qint64 holderNumber = 0;

    bool tappable() const { return which == CheckInTileCase::ToClean || which == CheckInTileCase::Free; }
};

CheckInTile checkInTile(
    const Booking &booking, const BoardData &board, const HeldRooms &held, const Room &room);

// The picks the setup knows, by floor, then room number: the order they are sent in.
// The picks that are not yet this booking's stays: a check-in that landed unanswered counts once.
QStringList notCheckedIn(const Booking &booking, const QStringList &picked);
QStringList orderedPicks(const SetupData &setup, const QStringList &picked);
// The picks that go without AC. For a type booked both with and without AC (unpinned), the
// rooms chosen without AC, and of the rest (chosen with AC first, then unchosen, by number)
// all after the AC rooms still to fill. `noAc`: the desk's explicit choices.
QSet<QString> offRooms(
    const Booking &booking, const SetupData &setup, const QStringList &picked, const QHash<QString, bool> &noAc);
// Types whose unpinned lines hold rooms both with and without AC.
bool mixedAc(const Booking &booking, const QString &roomTypeId);

// The first check of a check-in that fails, in the order they are made.
enum class CheckInProblem { NoRooms, BadTime, OverDue, NoMode };

struct CheckInAsk {
    QStringList picked;
    // The time box was typed in or picked from.
    bool timeSet = false;
    QString time;
    QDateTime now;
    int amount = 0;
    // Held at zero.
    double due = 0;
    QString mode;
};

std::optional<CheckInProblem> checkInProblem(const CheckInAsk &ask);
// "HH:MM" of an edited time that passed the checks; none when the box was left as filled.
std::optional<QString> checkInTime(const CheckInAsk &ask);
