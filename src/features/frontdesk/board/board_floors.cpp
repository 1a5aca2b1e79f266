#include "board_floors.h"

#include "core/format/l10n_x.h"
#include "features/setup/setup_data/setup_data.h"

#include <QSet>

using namespace Qt::StringLiterals;

QList<BoardFloor> boardFloors(const Ctx &ctx, const BoardData &board, const SetupData &setup)
{
    QList<BoardFloor> floors;
    QSet<QString> known;
    for (const Floor &floor : setup.floors()) {
        known.insert(floor.id);
        BoardFloor shown { floor.id, floor.name, {} };
        for (const BoardRoom &room : board.rooms)
            if (room.floorId == floor.id)
                shown.rooms << room;
        if (!shown.rooms.isEmpty())
            floors << shown;
    }
    BoardFloor other { {}, tr2(ctx, u"Other rooms"_s, u"অন্যান্য রুম"_s), {} };
    for (const BoardRoom &room : board.rooms)
        if (!known.contains(room.floorId))
            other.rooms << room;
    if (!other.rooms.isEmpty())
        floors << other;
    return floors;
}
