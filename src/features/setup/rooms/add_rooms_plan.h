#pragma once
// What the add-rooms panel works out from the setup: where numbering should go on when it opens,
// and, on every keystroke, which typed numbers are new and which are already there.

#include "core/format/room_numbers.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_state.h"

#include <optional>

struct Ctx;

// The floor the rooms go on: an existing one by id, a new one with a preset name, or a new one
// the user names.
struct FloorPick {
    enum class Kind { Existing, Suggested, Custom };
    Kind kind = Kind::Custom;
    // The floor id (Existing) or the preset name (Suggested); empty for Custom.
    QString value;

    static FloorPick existing(QString id) { return { Kind::Existing, std::move(id) }; }
    static FloorPick suggested(QString name) { return { Kind::Suggested, std::move(name) }; }
    static FloorPick custom() { return { Kind::Custom, {} }; }

    bool operator==(const FloorPick &) const = default;
};

struct RoomsSuggestion {
    FloorPick pick;
    QString from;
    QString to;

    bool operator==(const RoomsSuggestion &) const = default;
};

// "Ground floor", "First floor", "Second floor", "Third floor", in both languages.
const QStringList &presetFloorNames();
// The preset names no floor has yet (letter case ignored), at most two, in preset order.
QStringList suggestedFloorNames(const SetupData &setup);
// Where numbering goes on: after the last batch on its floor, else on the next floor to fill.
// A numbering continued on a floor never spans more than one range may add.
RoomsSuggestion suggestRooms(const SetupData &setup, const std::optional<LastBatch> &last);

struct RoomsPreview {
    std::optional<RoomRangeError> error;
    // Both in the order typed.
    QStringList toAdd;
    QStringList already;

    bool shows() const { return error || !toAdd.isEmpty() || !already.isEmpty(); }
};

// An empty first number previews nothing and is no error; `last` empty means one room.
RoomsPreview previewRooms(const SetupData &setup, const QString &first, const QString &last);

// The words of a refused range, as the panel shows them.
QString rangeErrorText(const Ctx &ctx, RoomRangeError error);
// "Add room 101", "Add 10 rooms", or "Add rooms" with nothing to add.
QString addRoomsLabel(const Ctx &ctx, const QStringList &toAdd);
