#pragma once
// How the move plan judges each room of the hotel for a guest leaving one room: the first rule
// that applies decides whether it can be picked and what its tile says; and the checks of a move.

#include "features/bookings/booking_answers.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_data.h"

enum class MoveRule { OldRoom, UnderRepair, GuestIn, Held, SameType, OtherTypeFree, OtherTypeFull };

struct MoveTile {
    Room room;
    MoveRule rule = MoveRule::OtherTypeFull;
    // The guest's or holder's name, or the room type's name; empty for the same type.
    QString side;
    // The holder's booking number for a held room.
    qint64 heldBy = 0;

    bool pickable() const { return rule == MoveRule::SameType || rule == MoveRule::OtherTypeFree; }
    bool operator==(const MoveTile &) const = default;
};

struct MoveFloor {
    QString name;
    QList<MoveTile> tiles;
};

// `guest` is the name of the booking moving.
MoveTile moveTile(const Room &room, const Room &oldRoom, const QString &guest, const BoardData &board,
    const QList<RoomHolder> &holders, const SetupData &setup);
// A room of another type than the old room's whose type has no room free tonight stands faded.
bool moveTileFaded(const Room &room, const Room &oldRoom, const BoardData &board);
// Each floor of the setup that holds rooms, its rooms in natural number order.
QList<MoveFloor> movePlan(const Room &oldRoom, const QString &guest, const BoardData &board,
    const QList<RoomHolder> &holders, const SetupData &setup);

enum class MoveRefusal { None, NoRoom, NoReason, NoNote };

MoveRefusal moveRefusal(const std::optional<QString> &to, const std::optional<QString> &reason, const QString &note);
