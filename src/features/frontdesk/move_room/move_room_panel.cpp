/*
 * Lets the desk choose a new room and a reason for a booking, then sends the move. Taps and typing
 * change _to, _reason, _repair or the note and request a redraw; draw builds the form from those
 * fields plus the live setup, board and holders, and shows a loader until all of them are there.
 * save checks the choices with moveRefusal, copies them, waits for the write, and either shows the
 * failure in the form or refreshes the data, shows a toast and closes with the moved booking.
 */
#include "move_room_panel.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/desk_panels/room_card.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/frontdesk_widgets/room_paint.h"
#include "features/setup/setup_data/setup_state.h"

#include <QJsonArray>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal moveTileRadius = 13;
constexpr int moveTilePhoneHeight = 62;
constexpr int moveTileHeight = 66;
constexpr qreal moveCellMin = 92;
constexpr int moveGap = 8;
constexpr qreal pickedBadge = 20;
constexpr qreal fadedOpacity = 0.45;
constexpr int moveLoaderSide = 64;
constexpr int noteMaxLength = 200;
const TextLook tileNumberLook { .size = 18, .weight = QFont::Bold };
const TextLook tileSideLook { .size = 11 };
const TextLook tileNoteLook { .size = 10.5 };
const TextLook floorLook { .size = 15, .weight = QFont::DemiBold };
const TextLook repairTitleLook { .size = 14, .weight = QFont::DemiBold };
const TextLook mutedSmallLook { .size = 12.5 };

// The chips appear in this order, and the chosen code itself is sent with the move. draw gives
// "broken" and "other" extra fields, so a renamed code has to change there and in reasonLabel too.
const QStringList reasonCodes { u"broken"_s, u"asked"_s, u"bigger"_s, u"other"_s };

QString reasonLabel(const Ctx &ctx, const QString &code)
{
    if (code == u"broken"_s)
        return tr2(ctx, u"AC, fan or light not working"_s, u"এসি, ফ্যান বা লাইট খারাপ"_s);
    if (code == u"asked"_s)
        return tr2(ctx, u"Guest asked"_s, u"অতিথি চাইলেন"_s);
    if (code == u"bigger"_s)
        return tr2(ctx, u"Needs a bigger room"_s, u"বড় রুম দরকার"_s);
    return tr2(ctx, u"Other"_s, u"অন্য কারণ"_s);
}

// Serves as the button's label and as the error for a missing room. draw recognises that error by
// comparing texts, so refusalText must go on returning exactly these words.
QString pickWords(const Ctx &ctx) { return tr2(ctx, u"Pick the new room"_s, u"নতুন রুম বাছুন"_s); }

// One room of the plan, painted by the rule that decided it.
class MoveTileView final : public PaintedControl {
public:
    MoveTileView(const MoveTile &tile, bool picked, bool faded, QString note, bool phone, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , tile(tile)
        , picked(picked)
        , faded(faded)
        , note(std::move(note))
    {
        setObjectName(u"mv-"_s + tile.room.number);
        // A tile that cannot be picked gets no tap handler, and paintEvent relies on this through
        // hasTap() to leave out the feedback.
        if (tile.pickable()) {
            setTap(std::move(onTap));
            setSelected(picked);
        }
        setMinimumHeight(phone ? moveTilePhoneHeight : moveTileHeight);
    }

    QSize sizeHint() const override { return { int(moveCellMin), moveTileHeight }; }

protected:
    QString spokenName() const override { return tr2(ctx(), u"Room "_s, u"রুম "_s) + tile.room.number; }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set before anything is drawn, so the box, the texts and the feedback all fade together.
        if (faded)
            painter.setOpacity(fadedOpacity);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool old = tile.rule == MoveRule::OldRoom;
        if (old) {
            // The old room wears the colours of a staying room; the transparent colour tells
            // paintBox to draw no ring.
            RoomPaint::paintBox(painter, box, c, RoomState::staying, moveTileRadius, Qt::transparent);
        } else {
            // Picked comes first, then grey for a room that cannot be taken. A room under repair
            // keeps the plain fill, because its stripes are painted over it.
            QColor fill = c.fill;
            if (picked)
                fill = c.blueSoft;
            else if (!tile.pickable() && tile.rule != MoveRule::UnderRepair)
                fill = c.greySoft;
            QColor border = tile.rule == MoveRule::OtherTypeFree ? c.link : c.line;
            // A picked tile gets no border here, since the thicker outline below takes its place.
            RoomPaint::paintOutlinedBox(painter, box, moveTileRadius, fill, picked ? Qt::transparent : border);
            if (tile.rule == MoveRule::UnderRepair)
                RepairStripes(c.dangerSoft).paint(painter, box);
            if (picked) {
                painter.setPen(QPen(c.primary, 2));
                painter.setBrush(Qt::NoBrush);
                // The box starts 1 pixel in and the path half a pixel further, so the 2-pixel pen
                // covers 0.5 to 2.5 from the widget's edge and is not clipped.
                painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), moveTileRadius, moveTileRadius);
            }
        }
        QColor numberInk = c.ink;
        if (old)
            numberInk = Qt::white;
        else if (picked)
            numberInk = c.link;
        else if (!tile.pickable())
            numberInk = c.muted;
        const qreal left = 10;
        // Leaves room for the check badge. On a tile 92 wide the number of a picked room gets 90 -
        // 10 - 28 = 52 and ends at 62, while the badge starts at 65; unpicked, it gets 70.
        const qreal right = picked ? pickedBadge + 8 : 10;
        drawTextLine(painter, QRectF(left, 8, box.width() - left - right, 24), tileNumberLook, tile.room.number, numberInk);
        const QColor sideInk = old ? QColor(255, 255, 255, 214)
                                   : (tile.rule == MoveRule::OtherTypeFree ? c.link : c.muted);
        drawTextLine(painter, QRectF(left, 32, box.width() - 2 * left, 15), tileSideLook, sideText(), sideInk);
        // The three lines stack at 8, 32 and 47. This last one ends at 61, just within the phone
        // tile's minimum height of 62, so a taller line or a fourth one needs higher tiles.
        if (!note.isEmpty())
            drawTextLine(painter, QRectF(left, 47, box.width() - 2 * left, 14), tileNoteLook, note,
                tile.rule == MoveRule::UnderRepair ? c.danger : c.muted);
        if (picked) {
            const QRectF badge(box.right() - pickedBadge - 6, box.top() + 6, pickedBadge, pickedBadge);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(badge, 6, 6);
            Icon::paint(painter, badge, u"check"_s, Qt::white, 16);
        }
        QPainterPath shape;
        shape.addRoundedRect(box, moveTileRadius, moveTileRadius);
        if (hasTap())
            paintFeedback(painter, shape, c.barHover);
    }

private:
    QString sideText() const
    {
        if (tile.rule == MoveRule::SameType)
            return tr2(ctx(), u"Same type"_s, u"একই ধরন"_s);
        return tile.side;
    }

    MoveTile tile;
    bool picked;
    bool faded;
    QString note;
};

// Says why a room cannot be taken, naming the booking that holds it where there is one. The other
// rules give an empty note, and the tile then leaves out its third line.
QString tileNote(const Ctx &ctx, const MoveTile &tile)
{
    switch (tile.rule) {
    case MoveRule::UnderRepair:
        return tr2(ctx, u"Under repair"_s, u"মেরামত চলছে"_s);
    case MoveRule::GuestIn:
        return tr2(ctx, u"Guest still in"_s, u"অতিথি এখনও আছেন"_s);
    case MoveRule::Held:
        return BookingWordsX::bookingNo(ctx, tile.heldBy);
    default:
        return {};
    }
}

} // namespace

MoveRoomPanel::MoveRoomPanel(ProviderContainer &container, Booking booking, QString roomId, bool sheet)
    : LiveDeskPanel(container,
          { .sheet = sheet,
              .title = u"Move room"_s,
              .subtitle = booking.name,
              .help = u"move-or-stay-longer"_s,
              .goLabel = u"Pick the new room"_s,
              .goIcon = u"swap_horiz"_s,
              .goTone = GoTone::create,
              .goKey = u"move-go"_s })
    , opened(std::move(booking))
    , fromRoomId(std::move(roomId))
{
    // The note field is made here, while draw builds the other views afresh each time. Typing
    // clears the error at once, so a complaint about a missing note does not stay beside the new
    // text.
    _note = kept<SetupInput>(u"mv-note"_s, [this] {
        return new SetupInput({ .autofocus = true,
            .onChanged = [this](const QString &) {
                _error.clear();
                requestDraw();
            },
            .maxLength = noteMaxLength,
            .key = u"mv-note"_s });
    });
    holdersWatch = container.watch(roomHoldersProvider(opened.id), this, [this](const AsyncValue<QList<RoomHolder>> &value) {
        // A value that is still loading or has failed clears the holders, which sends draw back to
        // the loader and makes save return early, so no plan is built on holders that are no
        // longer known.
        holders = value.hasValue() ? std::optional(value.value()) : std::nullopt;
        requestDraw();
    });
}

// Empty while the setup is not loaded as well as when it does not know the room, so a found old
// room also proves that setup can be used.
std::optional<Room> MoveRoomPanel::oldRoom() const { return setup ? setup->room(fromRoomId) : std::nullopt; }

QString MoveRoomPanel::refusalText(MoveRefusal refusal) const
{
    const Ctx &c = ctx();
    switch (refusal) {
    case MoveRefusal::NoRoom:
        return pickWords(c);
    case MoveRefusal::NoReason:
        return tr2(c, u"Pick why they are moving"_s, u"কেন সরছেন বাছুন"_s);
    case MoveRefusal::NoNote:
        return tr2(c, u"Write the reason"_s, u"কারণ লিখুন"_s);
    case MoveRefusal::None:
        break;
    }
    return {};
}

QList<QWidget *> MoveRoomPanel::draw()
{
    const Ctx &c = ctx();
    const Booking booking = shown(opened);
    const std::optional<Room> old = oldRoom();
    // Everything below, including plan, dereferences board, holders and setup without asking
    // again; setup is covered because oldRoom() is empty without it.
    if (!board || !holders || !old) {
        setTitle(tr2(c, u"Move room · "_s, u"রুম বদল · "_s) + BookingWordsX::bookingNo(c, booking.number), booking.name);
        setGo(pickWords(c), false);
        setGoLook(u"swap_horiz"_s, GoTone::create);
        return { new BrandLoader(moveLoaderSide) };
    }
    setTitle(tr2(c, u"Move room · "_s, u"রুম বদল · "_s) + BookingWordsX::bookingNo(c, booking.number), booking.name);
    const std::optional<Room> to = _to ? setup->room(*_to) : std::nullopt;
    // The button stays enabled with no room picked: pressing it then lets save name what is
    // lacking, where a disabled button would explain nothing.
    setGo(to ? tr2(c, u"Move to "_s + to->number, to->number + u"-এ সরান"_s) : pickWords(c), true);
    setGoLook(u"swap_horiz"_s, GoTone::primary);
    QList<QWidget *> views;
    const std::optional<RoomType> oldType = setup->typeOf(old->roomTypeId);
    views << new RoomCard(RoomState::staying, old->number, booking.name,
        (oldType ? oldType->name : u"—"_s) + u" · "_s
            + tr2(c, u"Till "_s + BookingWordsX::dayTime(c, booking.checkOut),
                BookingWordsX::dayTime(c, booking.checkOut) + u" পর্যন্ত"_s));
    // One error text serves two fields. A missing room shows under the plan; anything else, a
    // failed write included, shows under the reasons, so the same message never appears twice.
    const bool roomMissing = _error == pickWords(c);
    views << new FieldBox(tr2(c, u"Move to"_s, u"কোন রুমে"_s), plan(*old, booking), {}, roomMissing ? _error : QString());
    if (QWidget *note = priceNote(booking, *old))
        views << note;
    auto *reasons = new QWidget;
    auto *reasonColumn = new WrapRow(WrapRow::Align::Start, 8, reasons);
    for (const QString &code : reasonCodes) {
        auto *chip = new PickChip(reasonLabel(c, code), _reason == code ? PickLook::on : PickLook::normal, [this, code] {
            _reason = code;
            _error.clear();
            // The repair switch is shown only for "broken". Without this reset, a switch turned on
            // earlier would stay on unseen and be sent along with another reason.
            if (code != u"broken"_s)
                _repair = false;
            requestDraw();
        });
        chip->setObjectName(u"mv-why-"_s + code);
        reasonColumn->addWidget(chip);
    }
    views << new FieldBox(tr2(c, u"Why?"_s, u"কেন?"_s), reasons, {}, roomMissing ? QString() : _error);
    if (_reason == u"other"_s) {
        _note->lineEdit()->setPlaceholderText(tr2(c, u"Write the reason"_s, u"কারণ লিখুন"_s));
        _note->lineEdit()->setAccessibleName(tr2(c, u"Write the reason"_s, u"কারণ লিখুন"_s));
        views << _note;
    }
    // The switch needs the right to change rooms as well as the reason "broken"; without that
    // right the form still moves the guest but offers no repair.
    if (_reason == u"broken"_s && can(u"setup.rooms_rates"_s)) {
        auto *box = new QWidget;
        box->setObjectName(u"mv-repair-box"_s);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        auto *words = new QVBoxLayout;
        words->addWidget(new TextBlock(tr2(c, u"Put "_s + old->number + u" under repair"_s,
                                           old->number + u" মেরামতে দিন"_s),
            repairTitleLook, &TolloraColors::ink));
        words->addWidget(new TextBlock(tr2(c, u"Nobody gets "_s + old->number + u" until it is back in service."_s,
                                           u"আবার চালু না হওয়া পর্যন্ত কেউ "_s + old->number + u" পাবেন না।"_s),
            mutedSmallLook, &TolloraColors::muted));
        row->addLayout(words, 1);
        auto *toggle = new ToggleSwitch(_repair, [this](bool on) {
            _repair = on;
            requestDraw();
        }, tr2(c, u"Put "_s + old->number + u" under repair"_s, old->number + u" মেরামতে দিন"_s));
        toggle->setObjectName(u"mv-repair"_s);
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        views << linesBox({ box });
    }
    // With repair on, the old room does not become free, so the promise is left out.
    if (!_repair)
        views << new TextBlock(tr2(c, old->number + u" is free at once."_s, old->number + u" সঙ্গে সঙ্গে খালি হবে।"_s),
            mutedSmallLook, &TolloraColors::muted);
    return views;
}

QWidget *MoveRoomPanel::plan(const Room &old, const Booking &booking)
{
    const Ctx &c = ctx();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const MoveFloor &floor : movePlan(old, booking.name, *board, *holders, *setup)) {
        column->addWidget(new TextBlock(floor.name, floorLook, &TolloraColors::ink));
        auto *cells = new QWidget;
        // Only a sheet asks for a fixed 4 columns; elsewhere the grid is given just the minimum
        // cell width and the gap.
        auto *grid = new AutoGrid(moveCellMin, moveGap, sheet() ? std::optional(4) : std::nullopt, cells);
        for (const MoveTile &tile : floor.tiles) {
            // Copied for the tap handler, which runs long after this loop and must not hold a
            // reference to its tile.
            const QString id = tile.room.id;
            grid->addWidget(new MoveTileView(tile, _to == id, moveTileFaded(tile.room, old, *board), tileNote(c, tile), sheet(),
                [this, id] {
                    // Tapping the picked room again drops the choice: with 101 picked, a tap on
                    // 101 leaves nothing picked and a tap on 102 picks that one instead.
                    _to = _to == id ? std::nullopt : std::optional(id);
                    _error.clear();
                    requestDraw();
                }));
        }
        column->addWidget(cells);
    }
    return box;
}

// Explains the price when the new room is of another type. It returns null, and draw adds nothing,
// while no room is picked, when the type stays the same, or when the booking has no line of the
// old type to take a rate from. With an agreed rate of 1000 and a new type at 1500, the note says
// that 1000 stays and mentions 1500 for comparison.
QWidget *MoveRoomPanel::priceNote(const Booking &booking, const Room &old)
{
    const std::optional<Room> to = _to ? setup->room(*_to) : std::nullopt;
    const std::optional<RoomType> newType = to ? setup->typeOf(to->roomTypeId) : std::nullopt;
    if (!newType || newType->id == old.roomTypeId)
        return nullptr;
    const auto line = std::find_if(booking.lines.cbegin(), booking.lines.cend(),
        [&](const BookingLine &known) { return known.roomTypeId == old.roomTypeId; });
    if (line == booking.lines.cend())
        return nullptr;
    const Ctx &c = ctx();
    const QString rate = L10nX::money(c, line->rate);
    const QString newRate = L10nX::money(c, newType->rateNight);
    return new InfoNote(tr2(c,
        u"The agreed "_s + rate + u" a night stays: a move never changes the price. "_s + newType->name + u" is "_s
            + newRate + u" a night."_s,
        u"ঠিক হওয়া প্রতি রাত "_s + rate + u"-ই থাকবে: রুম বদলে দাম বদলায় না। "_s + newType->name
            + u"-এর ভাড়া প্রতি রাত "_s + newRate + u"।"_s));
}

// Only a sheet has this figure in its foot: "101 →" beside a dash until a room is picked, then
// beside the new number.
QList<QWidget *> MoveRoomPanel::figures()
{
    if (!sheet() || !setup)
        return {};
    const std::optional<Room> old = oldRoom();
    const std::optional<Room> to = _to ? setup->room(*_to) : std::nullopt;
    return { new FootFigure((old ? old->number : QString()) + u" →"_s, to ? to->number : u"—"_s) };
}

QCoro::Task<> MoveRoomPanel::save()
{
    const std::optional<Room> old = oldRoom();
    if (!old || !board || !holders)
        co_return;
    // Trimmed first, so a note of nothing but spaces reaches moveRefusal as an empty one.
    const QString note = _note->text().trimmed();
    // Passing this check is what allows _to and _reason to be dereferenced below.
    if (const MoveRefusal refusal = moveRefusal(_to, _reason, note); refusal != MoveRefusal::None) {
        _error = refusalText(refusal);
        requestDraw();
        co_return;
    }
    const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
    if (!api)
        co_return;
    const Booking booking = shown(opened);
    // The choices are copied before the wait because the form can still change its fields
    // meanwhile. The request, the refresh and the toast then all speak of the same move.
    const QString toId = *_to;
    const bool repair = _repair;
    const Alive alive(this);
    QString failure;
    const QString fromId = old->id;
    const QString reason = *_reason;
    // Holds the same six values, in the same order, as the call below. Something added to the move
    // belongs in both, so that the draft still describes what is sent.
    const QJsonArray draft { booking.id, fromId, toId, reason, note, repair };
    // The lambda captures copies, including the shared pointer that keeps the API alive. failure
    // is handed over separately and lives in this coroutine's frame, so it is still there after
    // the wait.
    auto writing = awaitWrite(draft,
        [=](WriteKey key) { return api->move(booking.id, fromId, toId, reason, note, repair, key); }, failure);
    const std::optional<Booking> moved = co_await writing;
    // The panel may have been closed during the wait; from here on its members are used, so this
    // test must come first.
    if (!alive)
        co_return;
    if (!moved) {
        // A refused move may mean the plan was out of date, so the board is read again while the
        // form stays open with the choices kept and the failure shown.
        container.invalidate(boardProvider);
        _error = failure;
        requestDraw();
        co_return;
    }
    refreshBookings(container, booking.id);
    // The setup is read again only when the move also put the old room under repair.
    if (repair)
        container.invalidate(setupProvider);
    const Ctx &c = ctx();
    // A room that the setup does not know gives an empty number here, so the toast is still shown.
    const QString from = setup->room(old->id) ? setup->room(old->id)->number : QString();
    const QString into = setup->room(toId) ? setup->room(toId)->number : QString();
    const QString number = BookingWordsX::bookingNo(c, booking.number);
    toast(tr2(c, u"Moved "_s + number + u" from "_s + from + u" to "_s + into,
        number + u": "_s + from + u" থেকে "_s + into + u"-এ সরানো হলো"_s));
    // Ends the panel with the moved booking, the result that openMoveRoom's caller is waiting for.
    closeWith(*moved);
}

QCoro::Task<std::optional<Booking>> openMoveRoom(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    // The booking and room id are copied into the builder, but the container is held by reference
    // and must outlive the panel. The type given to showDeskPanelAs has to match what save passes
    // to closeWith.
    const PanelBuilder build = [&container, booking, roomId](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        return (new MoveRoomPanel(container, booking, roomId, sheet))->takeFrame();
    };
    co_return co_await showDeskPanelAs<Booking>(context, build, MoveRoomPanel::windowWidth, { .tall = true });
}
