/*
 * Shows a hotel's rooms as a live board and keeps it in step with the values it watches. Each
 * watcher stores its answer in Inputs and asks for a redraw; draw then shows a loading, error or
 * empty card, or passes the board to renderBoard. That rebuilds the blocks only when the shape of
 * the board changes and otherwise updates them in place. A tapped room opens in the side card on
 * desktops and in an overlay on other screens. Wherever a cleaning request is running, rebuilding
 * waits, and the cleaning's end asks for the redraw that catches up.
 */
#include "board_page.h"

#include "board/board_floors.h"
#include "board/board_views.h"
#include "board/room_words.h"
#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/live/live_controller.h"
#include "core/overlay/overlay.h"
#include "core/paint/widget_picture.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_legend.h"
#include "desk_openers.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/frontdesk_widgets/cleaned_button.h"
#include "features/frontdesk/frontdesk_widgets/floor_tiles.h"
#include "features/frontdesk/frontdesk_widgets/live_chip.h"
#include "features/frontdesk/frontdesk_widgets/room_badge.h"
#include "features/frontdesk/frontdesk_widgets/rooms_cleaning.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "room_panel.h"
#include "today_panel.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal titleSize = 28;
constexpr qreal phoneTitleSize = 24;
constexpr qreal loaderSize = 64;
constexpr int blockGap = 14;
constexpr int sheetWidth = 400;
constexpr qreal sheetShare = 0.9;

// A cleaning whose request runs keeps its place: the views holding one are not built again
// until it is done, so its answer still reaches the board and the toast.
bool cleaningIn(const QWidget *area)
{
    // The search goes through children at any depth, so an area can be asked about as a whole. An
    // area without cleanings counts as idle.
    const QList<RoomsCleaning *> cleanings = area->findChildren<RoomsCleaning *>();
    return std::any_of(cleanings.cbegin(), cleanings.cend(), [](const RoomsCleaning *cleaning) { return cleaning->isBusy(); });
}

// Each cleaning is linked once; Qt cannot keep a connection to a lambda unique itself.
void redrawWhenCleaned(QWidget *area, OncePerTurn &redraw)
{
    static const char *const linked = "redrawsBoard";
    for (RoomsCleaning *cleaning : area->findChildren<RoomsCleaning *>()) {
        if (cleaning->property(linked).toBool())
            continue;
        cleaning->setProperty(linked, true);
        // This redraw makes up for a rebuild that was put off while the cleaning ran. The area is
        // the connection's context, so the link ends with it; `redraw` is held by reference and
        // has to live at least as long as the area.
        QObject::connect(cleaning, &RoomsCleaning::done, area, [&redraw] { redraw.ask(); });
    }
}

// Body keeps only the side card's layout. The widget that layout belongs to is needed for taking
// its picture and for searching it for cleanings.
QWidget *sideBoxOf(QLayout *side) { return side->parentWidget(); }

// After a change of hotel the setup of the former one may still be at hand. With hotel A open and
// a setup of hotel B this gives false, and the board shows its loader instead of mixing the two.
// If either id is not known yet, the setup is accepted.
bool setupBelongs(const std::optional<HotelSummary> &hotel, const SetupData &setup)
{
    return !hotel || setup.hotelId().isEmpty() || setup.hotelId() == hotel->id();
}

// The picture of the side card's last panel, fading out over the new one.
class FadingPicture final : public QWidget {
public:
    FadingPicture(QPixmap picture, QWidget *over)
        : QWidget(over)
        , picture(std::move(picture))
        , fade(this, 1)
    {
        // Clicks pass through to the new panel while the picture is still fading.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(over->rect());
        fade.onFrame([this] { update(); });
        // Deletion is put off to the event loop because this runs from the widget's own `fade`
        // member, which must not be destroyed during its callback.
        fade.onDone([this] { deleteLater(); });
        show();
        raise();
        fade.start(1, 0, RoomBoardPage::crossFade, Easing::standard, Motion::Animated);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Ctx::of(this).colors.surface);
        painter.setOpacity(fade.value());
        painter.drawPixmap(0, 0, picture);
    }

private:
    QPixmap picture;
    ValueAnimation fade;
};

} // namespace

// The latest answer of each watched value, so a redraw needs nothing from the container. Board and
// setup start as loading, which is why a draw before the first answers shows the loader.
struct RoomBoardPage::Inputs {
    std::optional<HotelSummary> hotel;
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    QString filter = u"all"_s;
    bool tiles = false;
    Subscription live;
    int lastSeq = 0;
};

// What stays on screen between answers: the blocks of the board and its rooms by number.
struct RoomBoardPage::Body {
    // A text naming everything the blocks were built from. Empty means that the next renderBoard
    // has to build them.
    QString shape;
    QWidget *root = nullptr;
    // The widgets and layouts pointed to here belong to the page's column. They last only until
    // that column is cleared, so each clearing is followed by a fresh Body.
    ChipStrip *chips = nullptr;
    ViewSwitch *viewSwitch = nullptr;
    QVBoxLayout *warnings = nullptr;
    StateLegend *legend = nullptr;
    QVBoxLayout *side = nullptr;
    // Names the panel in the side card, the board answer and the minute it was built for; empty
    // until the first panel is in place.
    QString sideKey;
    // The floor painting each room's tile, by room.
    QHash<QString, FloorTiles *> tiles;
    // Only one of the three maps is filled at a time: `tiles` on screens wider than a phone, this
    // one for a phone showing tiles, and `rows` for a phone showing the list. The drawing code
    // relies on that to choose how to update a room.
    QHash<QString, PhoneTile *> phoneTiles;
    QHash<QString, BoardRow *> rows;
};

RoomBoardPage::RoomBoardPage(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , inputs(std::make_unique<Inputs>())
    , body(std::make_unique<Body>())
    , header(new PageHeader({ .size = titleSize, .help = u"room-board"_s, .helpButton = headerHelp(container) }))
    , content(new QWidget)
    , minuteTimer(std::make_unique<Timer>())
    , flashTimer(std::make_unique<Timer>())
{
    setObjectName(u"RoomBoardPage"_s);
    column = columnOf(content, blockGap);
    page = new ShellPage(header, content,
        [this, &container]() -> QCoro::Task<> {
            // Dropping the value starts a new read, and waiting for it to settle keeps the page's
            // refresh going until the answer or the error is in.
            container.invalidate(boardProvider);
            co_await settledValue(container, boardProvider);
        },
        maxWidth);
    columnOf(this, 0)->addWidget(page);
    header->setActions({ new LiveChip(container) });

    // Time alone changes the board: a guest becomes late and the header's clock moves on without
    // any new answer, so a redraw is asked for at a steady beat.
    connect(minuteTimer.get(), &Timer::timeout, this, [this] { redraw.ask(); });
    minuteTimer->start(minute);
    flashTimer->setSingleShot(true);
    connect(flashTimer.get(), &Timer::timeout, this, [this] {
        flashingRooms.clear();
        redraw.ask();
    });

    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        inputs->hotel = hotel;
        redraw.ask();
    });
    // The live feed depends on nothing but which hotel is open, so this watcher looks at the id
    // alone, apart from the one above that keeps the whole summary.
    container.watch(currentHotelProvider.select(&openHotelId), this,
        [this](const std::optional<QString> &hotelId) { follow(hotelId); });
    container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &board) {
        inputs->board = board;
        redraw.ask();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &setup) {
        inputs->setup = setup;
        redraw.ask();
    });
    container.watch(boardFilterProvider, this, [this](const QString &filter) {
        inputs->filter = filter;
        redraw.ask();
    });
    container.watch(boardTilesProvider, this, [this](const bool &tiles) {
        inputs->tiles = tiles;
        redraw.ask();
    });
}

RoomBoardPage::~RoomBoardPage() = default;

// The old feed is closed before anything else, so news of the former hotel cannot flash rooms on
// this board. With no hotel open the board is left without a feed.
void RoomBoardPage::follow(const std::optional<QString> &hotelId)
{
    inputs->live.close();
    inputs->lastSeq = 0;
    if (!hotelId)
        return;
    inputs->live = container.listen(liveProvider(*hotelId), this, [this](const LiveState &before, const LiveState &after) {
        // A change of the live state that brings no new event keeps its sequence number and
        // flashes nothing.
        if (after.seq() != before.seq() && after.last())
            flashRooms(after.last()->roomIds());
    });
}

// The hotel's own clock decides dates and lateness, and it comes with the board. Until a board is
// there, the application's clock serves the header.
QDateTime RoomBoardPage::now() const
{
    if (const BoardData *board = inputs->board.valueOrNull())
        return board->hotelNow();
    return Clock::current().now();
}

// One timer clears the whole set, so rooms from events close together stop flashing at the same
// time. With reduced motion nothing is added, and no redraw is needed.
void RoomBoardPage::flashRooms(const QStringList &roomIds)
{
    if (roomIds.isEmpty() || Ctx::of(this).reduceMotion)
        return;
    for (const QString &id : roomIds)
        flashingRooms.insert(id);
    flashTimer->start(flashFor);
    redraw.ask();
}

bool RoomBoardPage::event(QEvent *event)
{
    // Drawing is held back until the widget is first polished: draw returns at once while `built`
    // is false, so answers arriving earlier are only stored.
    if (event->type() == QEvent::Polish && !built) {
        built = true;
        redraw.ask();
    } else if (event->type() == CtxChangeEvent::type()) {
        // Blocks take words and measures from the context when they are built. Emptying the shape
        // makes the next draw build them anew rather than update them in place.
        body->shape.clear();
        redraw.ask();
    }
    return QWidget::event(event);
}

void RoomBoardPage::draw()
{
    if (!built)
        return;
    ++renderCount;
    renderHeader();
    const Ctx &ctx = Ctx::of(this);
    const BoardData *board = inputs->board.valueOrNull();
    const SetupData *setup = inputs->setup.valueOrNull();
    const bool setupReady = setup && setupBelongs(inputs->hotel, *setup);
    // Errors are looked at only when a value is missing. As long as a board and a fitting setup
    // are held, they stay on screen even if a later read failed. A setup of another hotel, with no
    // error, leads to the loader.
    if (!board || !setupReady) {
        if (inputs->board.hasError() || inputs->setup.hasError()) {
            const QString message = inputs->board.hasError() ? inputs->board.errorText() : inputs->setup.errorText();
            showMessage(new TolloraCard(new ErrorBox(errorText(ctx, message), [this] { retry(); }), { .key = u"board-error"_s }));
        } else {
            auto *loading = new QWidget;
            columnOf(loading, 0)->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
            showMessage(new TolloraCard(loading, { .key = u"board-loading"_s }));
        }
        return;
    }
    if (board->rooms.isEmpty()) {
        auto *open = new CreateButton(tr2(ctx, u"Open Hotel setup"_s, u"হোটেল সেট-আপ খুলুন"_s),
            [this] { router.go(Location(u"/app/setup"_s)); }, false, u"settings"_s, u"board-open-setup"_s);
        showMessage(new TolloraCard(new EmptyState(tr2(ctx, u"Your rooms will show here, live"_s,
                                                       u"আপনার রুমগুলো এখানে লাইভ দেখা যাবে"_s),
                                        tr2(ctx,
                                            u"Each room is a tile. It changes colour on every screen at once when someone checks a guest in or out."_s,
                                            u"প্রতিটা রুম একটা ঘর। কেউ চেক-ইন বা চেক-আউট করলে সব স্ক্রিনে একসাথে রং বদলায়।"_s),
                                        new BrandArt(ArtKind::bed, 132), open),
            { .key = u"board-empty"_s }));
        return;
    }
    renderBoard(*board, *setup);
}

// Drawn before the data is checked, so the title, date and time also stand above the loading,
// error and empty cards.
void RoomBoardPage::renderHeader()
{
    const Ctx &ctx = Ctx::of(this);
    const QDateTime at = now();
    header->setTitle(tr2(ctx, u"Room board"_s, u"রুম বোর্ড"_s));
    header->setEyebrow(BookingWordsX::longDate(ctx, at.date()) + u" · "_s + BookingWordsX::time(ctx, at));
    header->setTitleSize(ScreenSizeX::isPhone(ctx) ? phoneTitleSize : titleSize);
}

void RoomBoardPage::showMessage(QWidget *card)
{
    // Body is reset together with the column because its pointers lead to widgets that go with it.
    // The reset also empties the shape, so the board is built again once there is something to
    // show.
    clearLayout(column);
    *body = Body {};
    column->addWidget(card);
}

void RoomBoardPage::retry()
{
    // A failed setup read is retried too, so its error can go.
    container.invalidate(boardProvider);
    if (inputs->setup.hasError())
        container.invalidate(setupProvider);
}

void RoomBoardPage::open(const BoardRoom &room)
{
    if (ScreenSizeX::isDesktop(Ctx::of(this))) {
        // Tapping the picked room again lets it go, which brings today's lists back to the side
        // card.
        pickedRoom = pickedRoom == room.id ? std::nullopt : std::optional(room.id);
        redraw.ask();
        return;
    }
    openRoomSheet(container, router, this, room.id);
}

namespace {

struct RoomShown {
    QString state;
    bool undimmed;
};

// "acoff" is not a room state, so it is answered from the room's own flag; any other filter is
// matched against the state. Rooms that do not match stay on the board, only dimmed.
RoomShown shownOf(const BoardData &board, const BoardRoom &room, const QString &filter, const QDateTime &at)
{
    const QString state = board.stateOf(room, at);
    return { state, filter == u"acoff"_s ? room.acOff : filterMatches(filter, state) };
}

// "all" comes first whatever the counts, and states follow in RoomState's order when at least one
// room is in them. With 5 free rooms and 2 late ones there are three chips, plus "acoff" if some
// room's AC is off.
QStringList chipKeys(const QMap<QString, int> &counts, bool anyAcOff)
{
    QStringList keys { u"all"_s };
    for (const QString &state : RoomState::all())
        if (counts.value(state) >= 1)
            keys << state;
    if (anyAcOff)
        keys << u"acoff"_s;
    return keys;
}

QStringList chipValues(const QList<StateChip *> &chips)
{
    QStringList values;
    for (const StateChip *chip : chips)
        values << chip->value();
    return values;
}

} // namespace

// Works in two halves. The first builds the blocks if the shape has changed; the second fills
// chips, warnings, rooms and the side card on each call. Anything fixed at build time therefore
// has to be part of the shape, or a change in it would not reach the screen.
void RoomBoardPage::renderBoard(const BoardData &board, const SetupData &setup)
{
    const Ctx &ctx = Ctx::of(this);
    const ScreenSize size = ScreenSizeX::screen(ctx);
    const bool phone = size == ScreenSize::Phone;
    const bool desktop = size == ScreenSize::Desktop;
    // Only phones have a choice between list and tiles; on wider screens the stored choice is
    // ignored.
    const bool tiles = !phone || inputs->tiles;
    const QDateTime at = now();
    const std::optional<HotelSummary> &hotel = inputs->hotel;
    const bool canClean = hotel && hotel->can(u"rooms.clean"_s);
    const bool canCheckIn = hotel && hotel->can(u"frontdesk.check_in_out"_s);
    const QString &filter = inputs->filter;
    const QList<BoardFloor> floors = boardFloors(ctx, board, setup);

    // For a phone list and a user who may clean, the text after the size reads like
    // "lc|f1:Ground,r1=101*". The star marks a row with a cleaned button: the button is made with
    // the row, so a room that starts or stops waiting for cleaning must change the shape. Tiles
    // have no such button and need no star.
    QString shape = QString::number(int(size)) + (tiles ? u"t"_s : u"l"_s) + (canClean ? u"c"_s : u"-"_s);
    for (const BoardFloor &floor : floors) {
        shape += u'|' + floor.id + u':' + floor.name;
        for (const BoardRoom &room : floor.rooms)
            shape += u',' + room.id + u'=' + room.number
                + (!tiles && canClean && board.stateOf(room, at) == RoomState::clean ? u"*"_s : QString());
    }
    // Only the id is kept, and the room is looked up in the newest board when tapped, since the
    // blocks outlive the board they were built from. A room that is gone by then does nothing.
    const auto tapOf = [this](const QString &id) {
        return [this, id] {
            if (const BoardData *now = inputs->board.valueOrNull())
                if (const std::optional<BoardRoom> room = now->room(id))
                    open(*room);
        };
    };

    // While a cleaning runs, the old blocks stay and the old shape with them, so the comparison
    // fails again on the next redraw and the rebuild happens then.
    if (shape != body->shape && !cleaningIn(content)) {
        clearLayout(column);
        *body = Body {};
        // Has to follow the reset of Body, which would wipe it.
        body->shape = shape;
        // The blocks rise in, in reading order, the first time the board shows.
        int index = 1;
        // `entered` turns true at the end of the first build, so later rebuilds put the blocks in
        // place without the entrance.
        const auto rise = [this, &index](QWidget *block) -> QWidget * {
            return entered ? block : new RiseIn(block, index++);
        };
        auto *chipRow = new QWidget;
        chipRow->setObjectName(u"board-chip-row"_s);
        auto *chipLine = new QHBoxLayout(chipRow);
        chipLine->setContentsMargins(0, 0, 0, 0);
        chipLine->setSpacing(8);
        body->chips = new ChipStrip;
        chipLine->addWidget(body->chips, 1);
        if (phone) {
            // The switch changes nothing here directly: it sets the provider, the page's watcher
            // stores the new choice, and the changed shape brings the other layout.
            body->viewSwitch = new ViewSwitch(inputs->tiles, [this](bool wanted) {
                container.notifier(boardTilesProvider).set(wanted);
            });
            chipLine->addWidget(body->viewSwitch);
        }
        column->addWidget(rise(chipRow));
        auto *warnings = new QWidget;
        body->warnings = columnOf(warnings, 8);
        column->addWidget(rise(warnings));

        const auto floorBlock = [&](const BoardFloor &floor, QVBoxLayout *into) {
            auto *head = new FloorHead(floor.name, int(floor.rooms.size()));
            head->setObjectName(u"floor-"_s + (floor.id.isEmpty() ? u"other"_s : floor.id));
            into->addWidget(head);
            if (!tiles) {
                auto *list = new QWidget;
                QVBoxLayout *rows = columnOf(list, 0);
                for (qsizetype i = 0; i < floor.rooms.size(); ++i) {
                    const BoardRoom &room = floor.rooms[i];
                    QWidget *cleaned = canClean && board.stateOf(room, at) == RoomState::clean
                        ? new CleanedButton(container, ctx, { room }, { .compact = true })
                        : nullptr;
                    auto *row = new BoardRow({ .number = room.number, .divider = i > 0 }, tapOf(room.id), cleaned);
                    body->rows.insert(room.id, row);
                    rows->addWidget(row);
                }
                into->addWidget(list);
                return;
            }
            if (!phone) {
                QList<FloorRoom> rooms;
                for (const BoardRoom &room : floor.rooms)
                    rooms << FloorRoom { room.id, room.number };
                // The cell grows by the ring's reach on both sides and the gap shrinks by as much,
                // which leaves room to paint the ring without moving the rooms apart. With a cell
                // of 100, a gap of 10 and a reach of 2, it is 104 plus 6, still 110 from one room
                // to the next. One widget paints the whole floor, so all its rooms map to it.
                auto *painted = new FloorTiles(floor.name, rooms, cellWidth + 2 * RoomPaint::ringReach,
                    int(cellGap - 2 * RoomPaint::ringReach), [tapOf](const QString &roomId) { tapOf(roomId)(); });
                for (const BoardRoom &room : floor.rooms)
                    body->tiles.insert(room.id, painted);
                into->addWidget(painted);
                return;
            }
            auto *gridBox = new QWidget;
            auto *grid = new AutoGrid(0, 2, phoneColumns, gridBox);
            grid->setContentsMargins(0, 0, 0, 0);
            for (const BoardRoom &room : floor.rooms) {
                auto *tile = new PhoneTile({ .number = room.number }, tapOf(room.id));
                body->phoneTiles.insert(room.id, tile);
                grid->addWidget(tile);
            }
            into->addWidget(gridBox);
        };

        body->legend = new StateLegend(board.cleanOn);
        if (phone) {
            for (const BoardFloor &floor : floors) {
                auto *card = new QWidget;
                floorBlock(floor, columnOf(card, 10));
                column->addWidget(rise(new TolloraCard(card, { .padding = { 14, 14, 14, 14 } })));
            }
            column->addWidget(rise(body->legend));
        } else {
            auto *boardBox = new QWidget;
            QVBoxLayout *boardColumn = columnOf(boardBox, 12);
            for (const BoardFloor &floor : floors)
                floorBlock(floor, boardColumn);
            boardColumn->addWidget(body->legend);
            auto *boardCard = new TolloraCard(boardBox, { .key = u"board-card"_s });
            auto *sideBox = new QWidget;
            // Set only in this branch, so on a phone it stays null and the side card's part at the
            // end is skipped.
            body->side = columnOf(sideBox, 0);
            auto *sideCard = new TolloraCard(sideBox, { .key = u"board-side"_s });
            if (desktop) {
                auto *row = new QHBoxLayout;
                row->setSpacing(18);
                row->addWidget(rise(boardCard), 1, Qt::AlignTop);
                sideCard->setFixedWidth(sideWidth);
                row->addWidget(rise(sideCard), 0, Qt::AlignTop);
                column->addLayout(row);
            } else {
                column->addWidget(rise(boardCard));
                column->addWidget(rise(sideCard));
            }
        }
        column->addStretch();
        entered = true;
        redrawWhenCleaned(content, redraw);
    }

    // Chips.
    const QMap<QString, int> counts = board.counts(at);
    const QList<BoardRoom> acOff = board.acOff();
    const QStringList keys = chipKeys(counts, !acOff.isEmpty());
    // "all" and "acoff" are not states and so are missing from the counts by state; they get their
    // numbers from the list of rooms and the list of rooms with AC off.
    const auto countOf = [&](const QString &key) {
        return key == u"all"_s ? int(board.rooms.size()) : key == u"acoff"_s ? int(acOff.size()) : counts.value(key);
    };
    // The same chips change in place, so a chosen one blends to its new colour.
    const QList<StateChip *> shownChips = body->chips->chips();
    if (chipValues(shownChips) == keys) {
        for (StateChip *chip : shownChips)
            chip->setChip(countOf(chip->value()), chip->value() == filter, phone);
    } else {
        QList<StateChip *> chips;
        for (const QString &key : keys)
            chips << new StateChip(key, countOf(key), key == filter, phone, [this, key] {
                // The filter is read at the moment of the tap, because a chip updated in place
                // outlives the filter it was made under. Tapping the chosen chip goes back to
                // "all".
                const QString current = container.read(boardFilterProvider);
                container.notifier(boardFilterProvider).set(current == key ? u"all"_s : key);
            });
        body->chips->setChips(chips);
    }
    if (body->viewSwitch)
        body->viewSwitch->setTiles(inputs->tiles);

    // Warnings.
    clearLayout(body->warnings);
    // Unlike the chips, the warnings are made anew on every draw, after the old strips were
    // cleared above.
    for (const ArrivalWarning &warning : arrivalWarnings(ctx, board, at)) {
        QWidget *button = nullptr;
        // The button needs three things: an arrival without room numbers, the check-in right, and
        // an action from DeskOpeners. If one is lacking, the warning stands without a button.
        if (warning.offersCheckIn && canCheckIn)
            if (DeskAction checkIn = DeskOpeners::checkIn(container, this, warning.booking))
                button = new CreateButton(tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s), checkIn, true, u"login"_s,
                    u"warn-check-in-"_s + warning.booking.id);
        auto *strip = new WarnStrip(withBoldName(warning.text, warning.name), u"warning_amber"_s, button);
        strip->setObjectName(u"warn-arrival-"_s + warning.booking.id);
        body->warnings->addWidget(strip);
    }
    if (const QString ids = idDueWarning(ctx, board); !ids.isEmpty()) {
        auto *strip = new WarnStrip(ids.toHtmlEscaped(), u"badge"_s);
        strip->setObjectName(u"warn-id-due"_s);
        body->warnings->addWidget(strip);
    }

    // Rooms, in place.
    for (const BoardRoom &room : board.rooms) {
        const RoomShown shown = shownOf(board, room, filter, at);
        const bool flashing = flashingRooms.contains(room.id);
        // A room found in none of the three maps is passed over. That happens when a new room
        // arrives while a running cleaning holds the rebuild back.
        if (FloorTiles *painted = body->tiles.value(room.id)) {
            const RoomWords words = roomWords(ctx, board, room, setup, shown.state, at);
            painted->setView(room.id, { .number = room.number,
                .state = shown.state,
                .title = words.title,
                .lines = words.lines,
                .picked = pickedRoom == room.id,
                .dimmed = !shown.undimmed,
                .flashing = flashing,
                .idDue = room.idDue,
                .acOff = room.acOff });
        } else if (PhoneTile *small = body->phoneTiles.value(room.id)) {
            small->setView({ .number = room.number,
                .state = shown.state,
                .dimmed = !shown.undimmed,
                .flashing = flashing,
                .idDue = room.idDue,
                .acOff = room.acOff });
        } else if (BoardRow *row = body->rows.value(room.id)) {
            const RoomWords words = roomWords(ctx, board, room, setup, shown.state, at);
            // Starting from the row's present view keeps the number and the divider it was given
            // when built; only what can change between answers is overwritten.
            BoardRowView view = row->view();
            view.state = shown.state;
            view.title = words.title;
            view.lines = words.lines;
            view.dimmed = !shown.undimmed;
            view.flashing = flashing;
            view.idDue = room.idDue;
            view.acOff = room.acOff;
            row->setView(view);
        }
    }
    body->legend->setWithClean(board.cleanOn);

    // The side card: the picked room's panel on desktops, else today's lists.
    if (!body->side)
        return;
    // A picked room that is no longer on the board falls back to today's lists, and so does any
    // pick made before the screen became narrower than a desktop.
    const std::optional<BoardRoom> picked = desktop && pickedRoom ? board.room(*pickedRoom) : std::nullopt;
    const QString key = picked ? u"panel-"_s + picked->id : u"today"_s;
    // The minute is the whole number of seconds over 60, so 119 and 120 seconds give 1 and 2. The
    // panel is therefore rebuilt for another room, a new board answer or a new minute, but not for
    // a redraw caused by a filter or a flash.
    const QString stamp = key + u'@' + QString::number(board.fetchedAt.toMSecsSinceEpoch()) + u'@'
        + QString::number(at.toSecsSinceEpoch() / 60);
    // When a cleaning in the panel holds it back, the new stamp is not stored, so the next redraw
    // tries again.
    if (stamp == body->sideKey || cleaningIn(sideBoxOf(body->side)))
        return;
    // Only a change of what is shown fades, such as from today's lists to a room. A refresh of the
    // same panel and the very first one appear at once.
    const bool fades = body->sideKey.section(u'@', 0, 0) != key && !body->sideKey.isEmpty() && !ctx.reduceMotion;
    body->sideKey = stamp;
    QWidget *sideBox = sideBoxOf(body->side);
    // The picture has to be taken before the layout is cleared, while the old panel is still
    // there.
    const QPixmap before = fades ? widgetPicture(sideBox) : QPixmap();
    clearLayout(body->side);
    QWidget *panel = picked
        ? static_cast<QWidget *>(new RoomPanel(container, router, board, *picked, setup, at, [this] {
              pickedRoom.reset();
              redraw.ask();
          }, this))
        : new TodayPanel(container, router, board, at, this);
    body->side->addWidget(panel);
    if (!before.isNull())
        new FadingPicture(before, sideBox);
    redrawWhenCleaned(sideBox, redraw);
}

namespace {

// The room sheet's content: a head with the room's number and a close button over the room's
// panel, built again from every board and setup answer.
class RoomSheet final : public QWidget {
public:
    RoomSheet(ProviderContainer &container, Router &router, QString roomId)
        : container(container)
        , router(router)
        , roomId(std::move(roomId))
    {
        setObjectName(u"room-sheet"_s);
        auto *column = columnOf(this, 12);
        column->setContentsMargins(20, 16, 20, 20);
        auto *head = new QHBoxLayout;
        title = new TextBlock({}, { .size = 18, .weight = 700 }, &TolloraColors::ink);
        head->addWidget(title, 1);
        close = new TopIconButton(u"close"_s, {}, [this] { Overlay::dismiss(this); });
        close->setObjectName(u"room-sheet-close"_s);
        head->addWidget(close);
        column->addLayout(head);
        holder = new QWidget;
        columnOf(holder, 0);
        // As tall as the room's panel wants, so a sheet opens with room for it, scrolling only
        // past the sheet's highest.
        column->addWidget(new FitScroll(holder), 1);
        // The sheet watches the board and setup itself, so it stays up to date independently of
        // the page's redraws. It keeps only the room's id and finds the room again in each answer.
        container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &value) {
            board = value;
            redraw.ask();
        });
        container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
            setup = value;
            redraw.ask();
        });
    }

protected:
    bool event(QEvent *event) override
    {
        if (contextArrived(this, event))
            redraw.ask();
        return QWidget::event(event);
    }

private:
    void render()
    {
        const Ctx &ctx = Ctx::of(this);
        const BoardData *now = board.valueOrNull();
        const std::optional<BoardRoom> room = now ? now->room(roomId) : std::nullopt;
        title->setText(room ? roomTitle(ctx, room->number) : tr2(ctx, u"Room "_s, u"রুম "_s));
        close->setToolTip(tr2(ctx, u"Close"_s, u"বন্ধ করুন"_s));
        // The title and the tooltip are already renewed at this point; only the panel waits for
        // the running cleaning.
        if (cleaningIn(holder))
            return;
        clearLayout(holder->layout());
        // A room that has left the board is shown like one still loading, with the loader under a
        // title without a number.
        if (!room || !setup.hasValue()) {
            holder->layout()->addWidget(new BrandLoader(loaderSize));
            return;
        }
        // The panel's close callback is left empty because the sheet has its own close button. The
        // moment is the hotel's clock from the same board answer.
        holder->layout()->addWidget(new RoomPanel(container, router, *now, *room, setup.value(), now->hotelNow(), {}, this));
        redrawWhenCleaned(holder, redraw);
        static_cast<QVBoxLayout *>(holder->layout())->addStretch();
    }

    ProviderContainer &container;
    Router &router;
    QString roomId;
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    TextBlock *title;
    TopIconButton *close;
    QWidget *holder;
    // As the last member it is destroyed first, before the values and widgets that render reads.
    OncePerTurn redraw { this, [this] { render(); } };
};

} // namespace

// The room's id is taken by value because a coroutine can outlive its caller's arguments. The
// container and the router are only referred to and have to last as long as the sheet is open.
QCoro::Task<> openRoomSheet(ProviderContainer &container, Router &router, QWidget *context, QString roomId)
{
    const bool phone = ScreenSizeX::isPhone(Ctx::of(context));
    const TolloraColors colors = Ctx::of(context).colors;
    OverlayOptions options {
        .placement = phone ? OverlayPlacement::Sheet : OverlayPlacement::Side,
        .maxWidth = sheetWidth,
        .sheetMaxShare = sheetShare,
        .radius = 0,
        .reduceMotion = Ctx::of(context).reduceMotion,
        .look = [](const QWidget *layer) {
            const TolloraColors &c = Ctx::of(layer).colors;
            return OverlayLook { .barrier = c.barrier, .surface = c.surface, .line = c.line };
        },
    };
    // Beside the board the overlay takes the window's full height as it is on opening; on a phone
    // the height is left to the content, up to the sheet's share.
    if (!phone)
        options.height = context->window()->height();
    co_await Overlay::open(context, std::make_unique<RoomSheet>(container, router, std::move(roomId)), std::move(options));
}
