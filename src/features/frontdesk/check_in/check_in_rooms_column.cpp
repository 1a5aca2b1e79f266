/*
 * Builds the rooms side of a check-in: counters per booked type, a fill row, AC choices, a warning
 * about rooms to clean, the tiles by floor and a legend. The constructor lays out the parts in a
 * fixed order, and showRead then fills them from the data and the current picks. Presses on tiles,
 * chips and the fill, clear and swap buttons change nothing here; they call the actions handed in
 * at construction, and the result shows at the next showRead. Most parts sit in keyed slots, so
 * repeated calls with unchanged keys keep the existing widgets.
 */
#include "check_in_rooms_column.h"

#include "check_in_parts.h"
#include "check_in_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/frontdesk/desk_panels/pick_floors.h"
#include "features/frontdesk/frontdesk_widgets/cleaned_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int columnGap = 14;

// Gives an empty name for a type the setup doesn't know, so callers needn't check; the counters
// show a dash in that case instead.
QString typeNameOf(const SetupData &setup, const QString &typeId)
{
    const std::optional<RoomType> type = setup.typeOf(typeId);
    return type ? type->name : QString();
}

// Works in two layers: the room's case on the board sets the ground, ink and words, then the pick
// is laid over it. The order matters, as the last step may replace the status that the case has
// set.
PickTileLook tileLook(const Ctx &ctx, const CheckInData &data, const CheckInState &state, const Room &room)
{
    const CheckInTile tile = checkInTile(data.booking, data.board, data.held, room);
    PickTileLook look { .number = room.number, .name = typeNameOf(data.setup, room.roomTypeId) };
    look.status = tileStatusWords(ctx, tile);
    switch (tile.which) {
    case CheckInTileCase::CheckedIn:
        look.ground = PickGround::Staying;
        break;
    // A checked-out room keeps its type name on the tile, unlike the grey cases below, which put
    // the name supplied by the tile in its place.
    case CheckInTileCase::CheckedOut:
        look.ground = PickGround::Grey;
        look.nameBold = true;
        break;
    case CheckInTileCase::Repair:
        look.ground = PickGround::Repair;
        look.statusInk = PickInk::Danger;
        look.statusWeight = QFont::DemiBold;
        break;
    case CheckInTileCase::GuestIn:
    case CheckInTileCase::Held:
        look.ground = PickGround::Grey;
        look.name = tile.name;
        look.nameInk = true;
        look.nameBold = true;
        break;
    case CheckInTileCase::ToClean:
        look.ground = PickGround::ToClean;
        look.statusInk = PickInk::Clean;
        look.statusWeight = QFont::DemiBold;
        break;
    // Free keeps the look's defaults; only the type name and status words set above apply.
    case CheckInTileCase::Free:
        break;
    }
    look.tappable = tile.tappable();
    look.picked = state.picked.contains(room.id);
    // For a picked room going without AC, that choice takes over the status line while the ground
    // stays. A picked room still to be cleaned thus keeps its ToClean ground but reads "Without
    // AC".
    if (look.picked && data.off(state).contains(room.id)) {
        look.status = tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s);
        look.statusInk = PickInk::Sky;
        look.statusWeight = QFont::Bold;
    }
    return look;
}

// Sorts first and filters after, so the tiles keep the sorted order. Rooms of types the booking
// doesn't hold are dropped, and an empty result tells the caller to leave the floor out.
QList<PickTilePlan> tilesOf(const Ctx &ctx, const CheckInData &data, const CheckInState &state, QList<Room> rooms)
{
    const QStringList types = bookedTypes(data.booking);
    QList<PickTilePlan> tiles;
    for (const Room &room : sortRooms(std::move(rooms)))
        if (types.contains(room.roomTypeId))
            tiles << PickTilePlan { room.id, tileLook(ctx, data, state, room) };
    return tiles;
}

} // namespace

QList<PickFloorPlan> checkInFloors(const Ctx &ctx, const CheckInData &data, const CheckInState &state)
{
    QList<PickFloorPlan> floors;
    for (const Floor &floor : data.setup.floors())
        if (QList<PickTilePlan> tiles = tilesOf(ctx, data, state, data.setup.onFloor(floor.id)); !tiles.isEmpty())
            floors << PickFloorPlan { floor.id, floor.name, tiles };
    // Rooms whose floor the setup doesn't know would otherwise appear nowhere. They are gathered
    // under one last heading with an empty floor id, again only if a booked type is among them.
    QList<Room> unknown;
    for (const Room &room : data.setup.rooms())
        if (!data.setup.floorOf(room.floorId))
            unknown << room;
    if (QList<PickTilePlan> tiles = tilesOf(ctx, data, state, unknown); !tiles.isEmpty())
        floors << PickFloorPlan { {}, tr2(ctx, u"Other rooms"_s, u"অন্যান্য রুম"_s), tiles };
    return floors;
}

// The order of the addWidget calls is the order on screen. The slots are only placed here and stay
// hidden until showRead fills them.
CheckInRoomsColumn::CheckInRoomsColumn(
    ProviderContainer &container, const Ctx &ctx, bool phone, RoomsColumnActions actions, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , ctx(ctx)
    , actions(std::move(actions))
{
    QVBoxLayout *column = columnOf(this, columnGap);
    column->addWidget(new StepHead(u"meeting_room"_s, tr2(ctx, u"Rooms"_s, u"রুম"_s)));
    // Going through the addresses of the fields lets one loop both set each pointer and add its
    // slot to the column in the listed order.
    for (KeyedSlot **part : { &counterPart, &fillPart }) {
        *part = new KeyedSlot;
        column->addWidget(*part);
    }
    error = new KitLabel({}, 13, QFont::Medium, &TolloraColors::danger);
    error->setObjectName(u"ci-rooms-error"_s);
    error->hide();
    column->addWidget(error);
    for (KeyedSlot **part : { &noAcPart, &dirtyPart }) {
        *part = new KeyedSlot;
        column->addWidget(*part);
    }
    // The explicit this-> reaches the stored actions; the bare name would mean the constructor's
    // parameter, which has been moved from.
    tiles = new PickFloors(u"ci-"_s, phone, [this](const QString &roomId) { this->actions.tap(roomId); });
    column->addWidget(tiles);
    legendPart = new KeyedSlot;
    column->addWidget(legendPart);
    column->addWidget(new KitLabel(tr2(ctx, u"Tap rooms, or Fill for me. Rooms left out can check in later."_s,
                                       u"রুমে চাপুন, বা আপনা-আপনি ভরুন। বাদ পড়া রুম পরে চেক-ইন করা যাবে।"_s),
        12.5, QFont::Normal, &TolloraColors::muted));
    column->addStretch(1);
}

// Can be called on every redraw. The slots compare keys and skip the rebuild when nothing in the
// key has changed, while the error text and the tile plan are handed over each time.
void CheckInRoomsColumn::showRead(const CheckInData &data, const CheckInState &state)
{
    QStringList counted;
    // The type's name is part of the key, so a renamed type rebuilds the counters too. One of two
    // rooms of type "t1" named Deluxe gives "t1:1/2Deluxe".
    for (const QString &type : bookedTypes(data.booking))
        counted << type + u":"_s + QString::number(gotRooms(data.booking, data.setup, state.picked, type)) + u"/"_s
                + QString::number(bookedRooms(data.booking, type)) + typeNameOf(data.setup, type);
    counterPart->fill(counted.join(u','), [&] { return counters(data, state); });
    const bool anyPicked = !state.picked.isEmpty();
    fillPart->fill(QString::number(data.board.cleanOn) + QString::number(anyPicked),
        [&] { return fillRow(data.board.cleanOn, anyPicked); });
    error->setText(state.roomsError);
    error->setVisible(!state.roomsError.isEmpty());
    // The key lists the picked rooms, then those without AC. Picks a and b with b switched off
    // give "a,b|b"; switching b back gives "a,b|", and the chips are built again.
    const QStringList ordered = data.ordered(state);
    QStringList offList;
    for (const QString &id : ordered)
        if (data.off(state).contains(id))
            offList << id;
    noAcPart->fill(ordered.join(u',') + u"|"_s + offList.join(u','), [&] { return noAcBoxes(data, state); });
    // The warning depends on more than the picks: it may offer another free room, so the free
    // rooms and whether each needs cleaning go into the key as well. When a free room gets
    // cleaned, the offer can then appear without a change of picks.
    QStringList dirtyKey = ordered;
    for (const QString &id : ordered)
        dirtyKey << QString::number(toCleanForCheckIn(data.board, id));
    dirtyKey << QString::number(data.canClean) << QString::number(data.board.cleanOn);
    for (const Room &room : freeForCheckIn(data.booking, data.setup, data.board, data.held))
        dirtyKey << room.id + QString::number(toCleanForCheckIn(data.board, room.id));
    dirtyPart->fill(dirtyKey.join(u','), [&] { return dirtyWarning(data, state); });
    tiles->showPlan(checkInFloors(ctx, data, state));
    legendPart->fill(QString::number(data.board.cleanOn), [&] { return checkInLegend(ctx, data.board.cleanOn); });
}

QWidget *CheckInRoomsColumn::counters(const CheckInData &data, const CheckInState &state) const
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, box);
    for (const QString &type : bookedTypes(data.booking)) {
        const std::optional<RoomType> known = data.setup.typeOf(type);
        auto *counter = new TypeCounter(known ? known->name : u"—"_s,
            gotRooms(data.booking, data.setup, state.picked, type), bookedRooms(data.booking, type));
        counter->setObjectName(u"ci-count-"_s + type);
        row->addWidget(counter);
    }
    return box;
}

// The hint takes the stretch, which pushes Clear to the right edge. Clear exists only while
// something is picked, hence anyPicked in this slot's key.
QWidget *CheckInRoomsColumn::fillRow(bool cleanOn, bool anyPicked) const
{
    auto *box = new QWidget;
    QHBoxLayout *row = rowOf(box, 12);
    auto *fill = new SmallButton(tr2(ctx, u"Fill for me"_s, u"আপনা-আপনি ভরুন"_s), actions.fill, u"bolt"_s);
    fill->setObjectName(u"ci-fill"_s);
    row->addWidget(fill, 0, Qt::AlignVCenter);
    auto *hint = new KitLabel(fillOrderWords(ctx, cleanOn), 12.5, QFont::Normal, &TolloraColors::muted);
    row->addWidget(hint, 1, Qt::AlignVCenter);
    if (anyPicked) {
        auto *clear = new LinkButton(tr2(ctx, u"Clear"_s, u"মুছে দিন"_s), actions.clear, QString());
        clear->setObjectName(u"ci-clear"_s);
        row->addWidget(clear, 0, Qt::AlignVCenter);
    }
    return box;
}

// Makes one box for each booked type that passes mixedAc and has at least one picked room. With
// 101 and 102 picked and 102 switched off, the box holds the chips "101 · With AC" and "102 ·
// Without AC". Gives none when no box results, which hides the slot.
QWidget *CheckInRoomsColumn::noAcBoxes(const CheckInData &data, const CheckInState &state) const
{
    const QStringList ordered = data.ordered(state);
    const QSet<QString> off = data.off(state);
    auto *boxes = new QWidget;
    QVBoxLayout *column = columnOf(boxes, columnGap);
    for (const QString &type : bookedTypes(data.booking)) {
        if (!mixedAc(data.booking, type))
            continue;
        QStringList ofType;
        for (const QString &id : ordered)
            if (data.setup.room(id)->roomTypeId == type)
                ofType << id;
        if (ofType.isEmpty())
            continue;
        auto *box = new IconNoteBox(skyTint, u"mode_fan_off"_s);
        box->setObjectName(u"ci-noac-"_s + type);
        box->inside()->addWidget(new KitLabel(noAcBoxWords(ctx, typeNameOf(data.setup, type), data.booking.pooled(type, true)),
            13, QFont::Normal, &TolloraColors::ink));
        auto *chipBox = new QWidget;
        auto *chips = new WrapRow(WrapRow::Align::Start, 8, chipBox);
        for (const QString &id : ofType) {
            const QString number = data.setup.room(id)->number;
            const bool without = off.contains(id);
            // A chip shows the present choice, not what a press will do. The callback copies the
            // id because it runs long after this loop has ended.
            auto *chip = new PickChip(number + u" · "_s
                    + (without ? tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s) : tr2(ctx, u"With AC"_s, u"এসি সহ"_s)),
                without ? PickLook::on : PickLook::normal, [this, id] { actions.toggleAc(id); }, {},
                without ? u"mode_fan_off"_s : u"ac_unit"_s);
            chip->setObjectName(u"ci-ac-"_s + number);
            chips->addWidget(chip);
        }
        box->inside()->addWidget(chipBox);
        column->addWidget(box);
    }
    // The container has no parent yet, so nothing else would free it.
    if (column->count() == 0) {
        delete boxes;
        return nullptr;
    }
    return boxes;
}

// Gives none, and so hides the slot, when the hotel doesn't track cleaning or when no picked room
// is waiting for it. Otherwise the words name every such room, but the buttons deal with the first
// one only. With 101 and 103 waiting, both are named and the buttons are for 101; once that is
// cleaned or swapped, the key changes and the next build turns to 103.
QWidget *CheckInRoomsColumn::dirtyWarning(const CheckInData &data, const CheckInState &state) const
{
    if (!data.board.cleanOn)
        return nullptr;
    QStringList dirty;
    for (const QString &id : data.ordered(state))
        if (const std::optional<BoardRoom> room = data.board.room(id); room && room->cleanSince)
            dirty << id;
    if (dirty.isEmpty())
        return nullptr;
    const Room first = *data.setup.room(dirty.first());
    std::optional<Room> instead;
    // A replacement must be of the same type, so the booked counts stay as they are, and neither
    // picked already nor in need of cleaning itself. The first match wins; without one the swap
    // button is left out.
    for (const Room &room : freeForCheckIn(data.booking, data.setup, data.board, data.held)) {
        if (room.roomTypeId == first.roomTypeId && !state.picked.contains(room.id)
            && !toCleanForCheckIn(data.board, room.id)) {
            instead = room;
            break;
        }
    }
    auto *box = new IconNoteBox(cleanTint, u"warning_amber"_s);
    box->setObjectName(u"ci-dirty"_s);
    auto *words = new KitLabel(dirtyWarningWords(ctx, data.numbersOf(dirty)), 13, QFont::Normal, &TolloraColors::ink);
    words->setTextFormat(Qt::RichText);
    box->inside()->addWidget(words);
    auto *buttons = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, buttons);
    if (instead) {
        // Plain copies of the ids go into the callback, since the room objects are locals and are
        // gone by the time of a press.
        const QString from = first.id;
        const QString to = instead->id;
        auto *swap = new SmallButton(
            tr2(ctx, u"Pick "_s + instead->number + u" instead"_s, u"বদলে "_s + instead->number + u" নিন"_s),
            [this, from, to] { actions.swap(from, to); }, u"swap_horiz"_s);
        swap->setObjectName(u"ci-instead"_s);
        row->addWidget(swap);
    }
    if (data.canClean) {
        if (const std::optional<BoardRoom> boardRoom = data.board.room(first.id)) {
            const QString label = tr2(ctx, first.number + u" is cleaned now"_s, first.number + u" এখন পরিষ্কার"_s);
            row->addWidget(new CleanedButton(container, ctx, { *boardRoom }, { .label = label }));
        }
    }
    // The button row starts without a parent: adding it to the box hands over ownership, and an
    // empty one has to be deleted here. It is empty when there is no replacement and no cleaned
    // button was made.
    if (row->count() > 0)
        box->inside()->addWidget(buttons);
    else
        delete buttons;
    return box;
}
