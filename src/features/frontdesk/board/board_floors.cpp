/*
 * Groups the rooms by floor id, then takes each setup floor's group out of the hash, so what
 * remains there belongs to floors the setup does not know.
 */
#include "board_floors.h"

#include "core/format/l10n_x.h"
#include "features/setup/setup_data/setup_data.h"

#include <QHash>

using namespace Qt::StringLiterals;

QList<BoardFloor> boardFloors(const Ctx &ctx, const BoardData &board, const SetupData &setup)
{
    QHash<QString, QList<BoardRoom>> byFloor;
    for (const BoardRoom &room : board.rooms)
        byFloor[room.floorId] << room;
    QList<BoardFloor> floors;
    for (const Floor &floor : setup.floors())
        if (const QList<BoardRoom> rooms = byFloor.take(floor.id); !rooms.isEmpty())
            floors << BoardFloor { floor.id, floor.name, rooms };
    BoardFloor other { {}, tr2(ctx, u"Other rooms"_s, u"অন্যান্য রুম"_s), {} };
    // Walking the board again, not the hash, keeps these rooms in board order, as QHash has no
    // fixed order.
    for (const BoardRoom &room : board.rooms)
        if (byFloor.contains(room.floorId))
            other.rooms << room;
    if (!other.rooms.isEmpty())
        floors << other;
    return floors;
}
