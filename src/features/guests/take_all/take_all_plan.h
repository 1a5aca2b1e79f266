#pragma once
// Taking all IDs at once, as pure rules: shots pair up in order as the front and back of one ID
// after another, the first placing gives each ID the next guest still without a photo, and what
// one ID sends.

#include "features/guests/guests_info.h"

#include <QList>
#include <QString>

#include <optional>

// One ID as placed: its guest (none: "Not here today") and its kind.
struct PlacedId {
    std::optional<QString> guestId;
    QString kind;

    bool operator==(const PlacedId &) const = default;
};

// One photo of a placed ID: the shot and the side it is sent as.
struct IdPhotoSend {
    int shot = 0;
    QString side;

    bool operator==(const IdPhotoSend &) const = default;
};

namespace TakeAll {

// A last front without its back still counts as an ID.
int idCount(int shots);
// Shots at even positions are fronts.
bool isFront(int shot);
// The ID a shot belongs to, counted from 0.
int idOf(int shot);
// In the list's order, the guests without a stored photo take the IDs one each; the rest are
// "Not here today". Every kind starts as Aadhaar.
QList<PlacedId> firstPlacing(int ids, const GuestsInfo &guests);
// The ID's front as its kind's first side, then its back, when taken, as the second.
QList<IdPhotoSend> photosOf(int id, const QString &kind, int shots);

} // namespace TakeAll
