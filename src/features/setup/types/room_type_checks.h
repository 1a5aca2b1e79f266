#pragma once
// The checks a room type passes before it is saved, each message keyed by its field: "name",
// "night", "max", "nightNoAc" and "h24NoAc". Several may hold at once.

#include "features/setup/setup_data/setup_drafts.h"

#include <QMap>
#include <QString>

#include <optional>

struct Ctx;

// `typeId` is the type being changed, none for a new one; its own name is no duplicate.
QMap<QString, QString> roomTypeErrors(const Ctx &ctx, const RoomTypeDraft &draft, const SetupData &setup,
    const std::optional<QString> &typeId);
