#pragma once
// The floors of the board: the setup's floors in its order that hold board rooms, each with its
// rooms in board order, then the rooms whose floor the setup does not know under "Other rooms",
// so no room is counted by the chips and yet unseen.

#include "features/frontdesk/frontdesk_data/board_data.h"

class SetupData;
struct Ctx;

struct BoardFloor {
    // Empty for the group of unknown floors.
    QString id;
    QString name;
    QList<BoardRoom> rooms;
};

QList<BoardFloor> boardFloors(const Ctx &ctx, const BoardData &board, const SetupData &setup);
