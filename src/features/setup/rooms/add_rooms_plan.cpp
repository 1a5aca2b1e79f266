/*
 * Works out, from the setup document alone, what the add-rooms form opens with and what its typed
 * range would do. suggestRooms picks a floor and a range from the last batch or the first unfilled
 * floor, and previewRooms splits a typed range into new and existing numbers. The remaining
 * functions turn names, errors and counts into words. Nothing here changes the document, so the
 * functions can run on each keystroke.
 */
#include "add_rooms_plan.h"

#include "core/format/l10n_x.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The floor at position 0 starts at 101, the one at position 2 at 301.
constexpr int floorSpan = 100;
// A floor's suggested numbers end at its tenth room: 101 to 110.
constexpr int roomsSuggested = 10;
constexpr qsizetype suggestedNamesShown = 2;

// The number's value when it is all digits.
std::optional<int> wholeNumber(const QString &text)
{
    // The digit test comes first because toInt would also take a sign or spaces around the number;
    // "G10" and an empty text give none.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    // Digits too large for an int also give none.
    return ok ? std::optional(value) : std::nullopt;
}

qsizetype positionOf(const QList<Floor> &floors, const QString &floorId)
{
    const auto found = std::find_if(floors.begin(), floors.end(), [&](const Floor &f) { return f.id == floorId; });
    return found == floors.end() ? -1 : found - floors.begin();
}

// When all floors have rooms this gives the floor count, which suggestRooms reads as a floor still
// to be made.
qsizetype firstEmptyFloor(const SetupData &setup)
{
    const QList<Floor> &floors = setup.floors();
    for (qsizetype i = 0; i < floors.size(); ++i)
        if (setup.onFloor(floors[i].id).isEmpty())
            return i;
    return floors.size();
}

} // namespace

const QStringList &presetFloorNames()
{
    static const QStringList names { u"Ground floor"_s, u"First floor"_s, u"Second floor"_s, u"Third floor"_s };
    return names;
}

QStringList suggestedFloorNames(const SetupData &setup)
{
    QSet<QString> taken;
    for (const Floor &floor : setup.floors())
        taken.insert(floor.name.toLower());
    QStringList names;
    for (const QString &name : presetFloorNames())
        if (!taken.contains(name.toLower()) && names.size() < suggestedNamesShown)
            names << name;
    return names;
}

RoomsSuggestion suggestRooms(const SetupData &setup, const std::optional<LastBatch> &last)
{
    const QList<Floor> &floors = setup.floors();
    const qsizetype k = last ? positionOf(floors, last->floorId) : -1;
    const std::optional<int> q = last ? wholeNumber(last->last) : std::nullopt;
    if (k >= 0 && q) {
        // For the second floor k is 1 and the end is 210, so a last batch ending at 205 suggests
        // 206 to 210.
        const int floorEnd = int(k + 1) * floorSpan + roomsSuggested;
        if (*q < floorEnd) {
            // Never more than one range may add, so the panel opens with Add enabled.
            const int to = std::min(floorEnd, *q + roomRangeMaxRooms);
            return { FloorPick::existing(floors[k].id), QString::number(*q + 1), QString::number(to) };
        }
    }
    // Reached when the batch's floor is full or gone, or its last number is not all digits. A
    // known floor leads to the one after it, even if that one has rooms.
    const qsizetype target = k < 0 ? firstEmptyFloor(setup) : k + 1;
    FloorPick pick = FloorPick::custom();
    if (target < floors.size())
        pick = FloorPick::existing(floors[target].id);
    else if (const QStringList names = suggestedFloorNames(setup); !names.isEmpty())
        pick = FloorPick::suggested(names.first());
    // With two floors, both holding rooms, and no last batch, the target is 2 and the range 301 to
    // 310.
    const int base = int(target + 1) * floorSpan;
    return { pick, QString::number(base + 1), QString::number(base + roomsSuggested) };
}

// If 102 exists, typing 101 to 104 puts 101, 103 and 104 in toAdd and 102 in already. Letter case
// is ignored, so "g1" counts as there when "G1" is.
RoomsPreview previewRooms(const SetupData &setup, const QString &first, const QString &last)
{
    const RoomRange range = expandRoomNumbers(first, last);
    if (range.error == RoomRangeError::Empty)
        return {};
    if (range.error)
        return { range.error, {}, {} };
    QSet<QString> there;
    for (const Room &room : setup.rooms())
        there.insert(room.number.toLower());
    RoomsPreview preview;
    for (const QString &number : range.numbers)
        (there.contains(number.toLower()) ? preview.already : preview.toAdd) << number;
    return preview;
}

QString rangeErrorText(const Ctx &ctx, RoomRangeError error)
{
    switch (error) {
    case RoomRangeError::TooLong:
        return tr2(ctx, u"A room number has up to 12 letters"_s, u"রুম নম্বরে ১২টি অক্ষর পর্যন্ত"_s);
    case RoomRangeError::Prefix:
        return tr2(ctx, u"Start and end must match, like G1 to G10"_s, u"শুরু আর শেষ একই রকম হতে হবে, যেমন G1 থেকে G10"_s);
    case RoomRangeError::Order:
        return tr2(ctx, u"The last number must be bigger than the first"_s, u"শেষের নম্বর প্রথমটার চেয়ে বড় হতে হবে"_s);
    case RoomRangeError::TooMany:
        return tr2(ctx, u"Up to 100 rooms at a time"_s, u"একবারে ১০০টি রুম পর্যন্ত"_s);
    case RoomRangeError::Empty:
        break;
    }
    return tr2(ctx, u"Enter the room numbers"_s, u"রুম নম্বর লিখুন"_s);
}

QString addRoomsLabel(const Ctx &ctx, const QStringList &toAdd)
{
    if (toAdd.size() == 1)
        return tr2(ctx, u"Add room "_s + toAdd.first(), u"রুম "_s + toAdd.first() + u" যোগ করুন"_s);
    if (toAdd.isEmpty())
        return tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s);
    const QString rooms = L10nX::rooms(ctx, int(toAdd.size()));
    return tr2(ctx, u"Add "_s + rooms, rooms + u" যোগ করুন"_s);
}
