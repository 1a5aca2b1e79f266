/*
 * Everything here follows from a shot's position: shots 2n and 2n + 1 belong to ID n, so three
 * shots make two IDs.
 */
#include "take_all_plan.h"

#include "features/guests/id_kind.h"

using namespace Qt::StringLiterals;

namespace TakeAll {

int idCount(int shots) { return (shots + 1) / 2; }

bool isFront(int shot) { return shot % 2 == 0; }

int idOf(int shot) { return shot / 2; }

QList<PlacedId> firstPlacing(int ids, const GuestsInfo &guests)
{
    QStringList waiting;
    for (const StayGuest &guest : guests.guests)
        if (guest.sides.isEmpty())
            waiting.append(guest.id);
    QList<PlacedId> placed;
    for (int id = 0; id < ids; ++id)
        placed.append({ id < waiting.size() ? std::optional(waiting.at(id)) : std::nullopt, u"aadhaar"_s });
    return placed;
}

QList<IdPhotoSend> photosOf(int id, const QString &kind, int shots)
{
    const QStringList sides = IdKind::sides(kind);
    QList<IdPhotoSend> sends;
    // With 3 shots, ID 1 looks for shots 2 and 3 and sends only shot 2. A full pair needs a kind
    // with two sides.
    for (int side = 0; side < 2; ++side)
        if (const int shot = 2 * id + side; shot < shots)
            sends.append({ shot, sides.at(side) });
    return sends;
}

} // namespace TakeAll
