/*
 * Judges the rooms of the hotel as targets for one guest's move and checks the form before it is
 * sent. movePlan walks the setup floor by floor and hands each room to moveTile, which returns at
 * the first rule that matches, so the order of its tests is the rule itself. The functions keep no
 * state: the same board, holders and setup give the same plan.
 */
#include "move_rules.h"

using namespace Qt::StringLiterals;

namespace {

bool typeFreeTonight(const BoardData &board, const QString &roomTypeId)
{
    const std::optional<BoardType> type = board.type(roomTypeId);
    return type && type->freeTonight >= 1;
}

QString typeName(const SetupData &setup, const QString &roomTypeId)
{
    const std::optional<RoomType> type = setup.typeOf(roomTypeId);
    return type ? type->name : QString();
}

} // namespace

MoveTile moveTile(const Room &room, const Room &oldRoom, const QString &guest, const BoardData &board,
    const QList<RoomHolder> &holders, const SetupData &setup)
{
    // Comes first because the old room would otherwise fall through to the later tests and be
    // shown as taken by its own guest.
    if (room.id == oldRoom.id)
        return { room, MoveRule::OldRoom, guest };
    if (room.underRepair)
        return { room, MoveRule::UnderRepair, typeName(setup, room.roomTypeId) };
    if (const std::optional<Booking> in = board.guestIn(room.id))
        return { room, MoveRule::GuestIn, in->name };
    // A room can be held while nobody is in it, so the holders are searched only after guestIn
    // finds no guest.
    for (const RoomHolder &holder : holders)
        if (holder.roomId == room.id)
            return { room, MoveRule::Held, holder.name, holder.number };
    if (room.roomTypeId == oldRoom.roomTypeId)
        return { room, MoveRule::SameType };
    // Only a room of another type depends on the type's count for tonight; a room of the old type
    // has returned above, even when that count is 0.
    const MoveRule rule = typeFreeTonight(board, room.roomTypeId) ? MoveRule::OtherTypeFree : MoveRule::OtherTypeFull;
    return { room, rule, typeName(setup, room.roomTypeId) };
}

bool moveTileFaded(const Room &room, const Room &oldRoom, const BoardData &board)
{
    return room.roomTypeId != oldRoom.roomTypeId && !typeFreeTonight(board, room.roomTypeId);
}

QList<MoveFloor> movePlan(const Room &oldRoom, const QString &guest, const BoardData &board,
    const QList<RoomHolder> &holders, const SetupData &setup)
{
    QList<MoveFloor> floors;
    for (const Floor &floor : setup.floors()) {
        const QList<Room> rooms = sortRooms(setup.onFloor(floor.id));
        if (rooms.isEmpty())
            continue;
        MoveFloor shown { floor.name, {} };
        for (const Room &room : rooms)
            shown.tiles.append(moveTile(room, oldRoom, guest, board, holders, setup));
        floors.append(shown);
    }
    return floors;
}

MoveRefusal moveRefusal(const std::optional<QString> &to, const std::optional<QString> &reason, const QString &note)
{
    if (!to)
        return MoveRefusal::NoRoom;
    if (!reason)
        return MoveRefusal::NoReason;
    // Only the reason "other" needs words of its own, and a note of blanks alone counts as empty.
    if (*reason == u"other"_s && note.trimmed().isEmpty())
        return MoveRefusal::NoNote;
    return MoveRefusal::None;
}
