/*
 * Draws the check-in panel of one booking and sends the check-in to the service. Watched providers
 * fill `inputs`, and read() joins them into one CheckInData; until setup, board and holders are
 * there, a loader or an error box stands where the columns would. What the user picks and types
 * lives in `kept`: the columns report it by callbacks, change() stores it and asks for a redraw,
 * and draw() shows it again. The main button leads through the frame to submit() and save(), which
 * first reads the board again if the last request got no answer. After a stored check-in the panel
 * closes with the booking, and openCheckIn() goes on to the guests.
 */
#include "check_in_panel.h"

#include "check_in_rooms_column.h"
#include "check_in_time_money.h"
#include "check_in_words.h"
#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/desk/clock_box.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/money_take.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/guests/guests_screens.h"
#include "features/setup/setup_data/setup_state.h"

#include <algorithm>
#include <QCloseEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

// Where the two columns stand: side by side from 860 wide, one under the other below that, and
// on phones one at a time by step. The columns live as long as the body; only their places change.
class CheckInBody final : public QWidget {
public:
    static constexpr int twoColumnsFrom = 860;
    // Stretch shares of the wide arrangement: 1000 pixels beside the rule split into about 550 for
    // the rooms and 450 for the money, as far as the columns' minimum widths allow.
    static constexpr int shareRooms = 11;
    static constexpr int shareMoney = 9;
    static constexpr int stackGap = 22;

    // None is the state before the first arrange(). wanted() never gives it, so that first call
    // always finds a difference and builds the layout.
    enum class Arrangement { None, Wide, Narrow, PhoneRooms, PhoneMoney };

    // Takes both columns as children and hides them. They get a place with the first showStep() or
    // resize.
    CheckInBody(CheckInRoomsColumn *rooms, CheckInTimeMoney *money, bool phone)
        : rooms(rooms)
        , money(money)
        , phone(phone)
    {
        rooms->setParent(this);
        money->setParent(this);
        rooms->hide();
        money->hide();
        columnOf(this);
    }

    Arrangement arrangement() const { return shown; }
    CheckInRoomsColumn *roomsColumn() const { return rooms; }
    CheckInTimeMoney *moneyColumn() const { return money; }
    // The step decides the arrangement on phones; elsewhere the width does, and a new step moves
    // nothing.
    void showStep(int step)
    {
        this->step = step;
        arrange();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        arrange();
    }

private:
    // A phone goes by step whatever its width. Otherwise 860 gives Wide and 859 gives Narrow.
    Arrangement wanted() const
    {
        if (phone)
            return step == 2 ? Arrangement::PhoneMoney : Arrangement::PhoneRooms;
        return width() >= twoColumnsFrom ? Arrangement::Wide : Arrangement::Narrow;
    }

    // A scrolling column with the body's margins around `inside`.
    QScrollArea *scrolling(const QList<QWidget *> &inside, const QString &key)
    {
        auto *content = new QWidget;
        const int side = phone ? panelSide(true) : 24;
        QVBoxLayout *column = columnOf(content, stackGap, QMargins(side, 16, side, 22));
        for (QWidget *part : inside) {
            column->addWidget(part);
            // arrange() hid the column before moving it, so it has to be shown again in its new
            // place.
            part->show();
        }
        column->addStretch(1);
        QScrollArea *scroll = scrollPage(content);
        scroll->setObjectName(key);
        return scroll;
    }

    // Rebuilds the layout when the wanted arrangement differs from the shown one, so a resize that
    // doesn't cross 860 costs one comparison.
    void arrange()
    {
        const Arrangement next = wanted();
        if (next == shown)
            return;
        // Noted before the widgets move, so a resize event that arrives during the rebuild finds
        // nothing left to do.
        shown = next;
        // Both columns go back to the body before the layout is cleared. Left inside an old scroll
        // area they would share its fate, and with them what the user has typed.
        rooms->setParent(this);
        money->setParent(this);
        rooms->hide();
        money->hide();
        clearLayout(layout());
        auto *box = static_cast<QVBoxLayout *>(layout());
        switch (next) {
        case Arrangement::Wide: {
            auto *pair = new QWidget;
            QHBoxLayout *row = rowOf(pair);
            row->addWidget(scrolling({ rooms }, u"ci-rooms"_s), shareRooms);
            auto *rule = new RuleLine;
            row->addWidget(rule);
            row->addWidget(scrolling({ money }, u"ci-money"_s), shareMoney);
            box->addWidget(pair);
            break;
        }
        case Arrangement::Narrow:
            box->addWidget(scrolling({ rooms, money }, u"ci-both"_s));
            break;
        case Arrangement::PhoneRooms:
            box->addWidget(scrolling({ rooms }, u"ci-step-1"_s));
            break;
        case Arrangement::PhoneMoney:
            box->addWidget(scrolling({ money }, u"ci-step-2"_s));
            break;
        case Arrangement::None:
            break;
        }
    }

    // The 1-pixel rule between the columns.
    class RuleLine final : public QWidget {
    public:
        RuleLine() { setFixedWidth(1); }

    protected:
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
    };

    CheckInRoomsColumn *rooms;
    CheckInTimeMoney *money;
    bool phone;
    int step = 1;
    Arrangement shown = Arrangement::None;
};

// The last value of each watched provider. The three reads start as loading, so read() gives
// nothing until they arrive; without a hotel no permission is granted.
struct CheckInPanel::Inputs {
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    AsyncValue<QList<RoomHolder>> holders = AsyncValue<QList<RoomHolder>>::loading();
    std::optional<HotelSummary> hotel;
};

namespace {

constexpr int ciLoaderSize = 64;

bool allowed(const std::optional<HotelSummary> &hotel, const QString &key) { return hotel && hotel->can(key); }

// The panel's figures in the foot, made again whenever what they show changes.
class FootFigures final : public QWidget {
public:
    FootFigures() { rowOf(this, 0); }

    // Joins the figures into a key and rebuilds the widgets when it differs from the last one.
    // "Rooms", "101" and no accent give "Rooms=1010", the last 0 being the accent.
    void showFigures(const QList<std::tuple<QString, QString, bool>> &figures)
    {
        QStringList key;
        for (const auto &[label, value, accent] : figures)
            key << label + u"="_s + value + QString::number(accent);
        if (key == shownKey)
            return;
        shownKey = key;
        clearLayout(layout());
        for (const auto &[label, value, accent] : figures)
            layout()->addWidget(new FootFigure(label, value, accent ? &TolloraColors::accentInk : nullptr));
    }

private:
    QStringList shownKey;
};

} // namespace

// Each watch stores its value and asks for a redraw. Asks that come before the panel stands in a
// context are harmless, because draw() returns until `placed` is set.
CheckInPanel::CheckInPanel(ProviderContainer &container, Booking booking, bool phone, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , opened(std::move(booking))
    , phone(phone)
    , inputs(std::make_unique<Inputs>())
{
    setObjectName(u"check-in-panel"_s);
    columnOf(this);
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &setup) {
        inputs->setup = setup;
        redraw.ask();
    });
    container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &board) {
        inputs->board = board;
        redraw.ask();
        // The board is what tells whether a request without an answer was stored after all, so the
        // question is put at each of its changes.
        closeIfStored();
    });
    container.watch(roomHoldersProvider(opened.id), this, [this](const AsyncValue<QList<RoomHolder>> &holders) {
        inputs->holders = holders;
        redraw.ask();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        inputs->hotel = hotel;
        redraw.ask();
    });
}

CheckInPanel::~CheckInPanel() = default;

bool CheckInPanel::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // The frame key holds the language but nothing else of the context. An empty key matches
        // no real one, so the next draw builds the frame anew for the changed context.
        if (event->type() == CtxChangeEvent::type())
            frameKey.clear();
        placed = true;
        redraw.ask();
    }
    return handled;
}

// Refuses to close while a request or a re-read runs, so that its outcome still finds the panel.
void CheckInPanel::closeEvent(QCloseEvent *event) { event->setAccepted(!kept.busy); }

// Gives nothing until setup of the open hotel, board and holders can all be read. The board's copy
// of the booking wins over the one the panel was opened with, which serves when the board doesn't
// have it. The time is the hotel's, not the device's.
std::optional<CheckInData> CheckInPanel::read() const
{
    const std::optional<HotelSummary> &hotel = inputs->hotel;
    const std::optional<SetupData> setup = setupOfOpenHotel(inputs->setup, hotel ? std::optional(hotel->id()) : std::nullopt);
    const BoardData *board = inputs->board.valueOrNull();
    const QList<RoomHolder> *holders = inputs->holders.valueOrNull();
    if (!setup || !board || !holders)
        return std::nullopt;
    return CheckInData { board->booking(opened.id).value_or(opened), *setup, *board, heldRoomsOf(*holders),
        board->hotelNow(), allowed(hotel, u"money.collect"_s), allowed(hotel, u"rooms.clean"_s) };
}

// Settles a check-in whose answer never came. It waits while the board is loading or the panel is
// busy, then judges the rooms of that request once: if every one has an open stay, the panel
// closes as after a normal answer. With two rooms asked for and one of them in, the request counts
// as not stored and the panel stays open.
void CheckInPanel::closeIfStored()
{
    const BoardData *board = inputs->board.isLoading() ? nullptr : inputs->board.valueOrNull();
    const std::optional<CheckInData> data = read();
    if (unconfirmedRooms.isEmpty() || kept.busy || !board || !data)
        return;
    const QList<RoomStay> in = data->booking.checkedIn();
    const bool stored = std::all_of(unconfirmedRooms.cbegin(), unconfirmedRooms.cend(), [&](const QString &roomId) {
        return std::any_of(in.cbegin(), in.cend(), [&](const RoomStay &stay) { return stay.roomId == roomId && stay.open(); });
    });
    // Emptied whichever way the judgement goes, so a later board can't close the panel over a
    // choice the user has made since.
    const QStringList rooms = std::exchange(unconfirmedRooms, {});
    if (!stored)
        return;
    checking.settle();
    Toast::show(this, checkedInToast(Ctx::of(this), data->booking.number, roomRanges(data->numbersOf(rooms))));
    Overlay::close(this, QVariant::fromValue(data->booking));
}

// Edits `kept` and asks for the redraw that shows it. An edit made without this stays unseen until
// something else redraws.
void CheckInPanel::change(const std::function<void(CheckInState &)> &edit)
{
    edit(kept);
    redraw.ask();
}

// Fills in the first picks, time and payment mode. `seeded` keeps later boards from overwriting
// the user's choices. value(0) gives an empty mode when the hotel lists none.
void CheckInPanel::seed(const CheckInData &data)
{
    kept.seeded = true;
    kept.picked = initialPicks(data.booking, data.setup, data.board, data.held);
    kept.timeText = hhmm(data.now);
    kept.mode = data.setup.hotel().paymentModes.value(0);
}

// Seeds on the first data, then trims the picks, then rebuilds the frame if needed and fills the
// columns and the foot. The order matters: the columns exist only after buildFrame() has run with
// data, and they must show the trimmed picks.
void CheckInPanel::draw()
{
    if (!placed)
        return;
    const std::optional<CheckInData> data = read();
    if (data && !kept.seeded)
        seed(*data);
    // A room may have been checked in elsewhere while the panel was open, so such rooms leave the
    // picks at every draw.
    if (data)
        kept.picked = notCheckedIn(data->booking, kept.picked);
    const Ctx &ctx = Ctx::of(this);
    // A failure counts only while it keeps the panel waiting: a failed re-read keeps what was read.
    const bool failed = !data && (inputs->setup.hasError() || inputs->board.hasError() || inputs->holders.hasError());
    // Names what the frame is built from: data or none, step, language, failure. Data at step 2
    // with language number 0 and no failure gives "1200". Typing and picking leave the key alone,
    // so the frame stays and its contents are updated in place.
    const QString key = QString::number(bool(data)) + QString::number(kept.step) + QString::number(int(ctx.language))
        + QString::number(failed);
    if (key != frameKey || !frame) {
        frameKey = key;
        buildFrame(data);
    }
    if (!data)
        return;
    bodyHost->roomsColumn()->showRead(*data, kept);
    bodyHost->moneyColumn()->showRead(*data, kept);
    showFoot(*data);
}

// An input that failed but still has a value doesn't count as a failure here: the panel can use
// it, so the loader stays while the others arrive. Of several errors the board's is shown first,
// then the setup's, then the holders'.
QWidget *CheckInPanel::waitingBody()
{
    const bool failed = (!inputs->setup.hasValue() && inputs->setup.hasError())
        || (!inputs->board.hasValue() && inputs->board.hasError())
        || (!inputs->holders.hasValue() && inputs->holders.hasError());
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box);
    column->addStretch(1);
    if (failed) {
        const QString why = inputs->board.hasError() ? inputs->board.errorText()
            : inputs->setup.hasError()               ? inputs->setup.errorText()
                                                     : inputs->holders.errorText();
        column->addWidget(new ErrorBox(errorText(Ctx::of(this), why), [this] { retry(); }));
    } else {
        column->addWidget(new BrandLoader(ciLoaderSize), 0, Qt::AlignCenter);
    }
    column->addStretch(1);
    return box;
}

// Reads all three again, whichever of them failed.
void CheckInPanel::retry()
{
    container.invalidate(setupProvider);
    container.invalidate(boardProvider);
    container.invalidate(roomHoldersProvider(opened.id));
}

// Makes a new frame, foot and main button around the lasting body. The columns are made once, on
// the first data, and moved from frame to frame, so their fields survive a change of step or
// language.
void CheckInPanel::buildFrame(const std::optional<CheckInData> &data)
{
    const Ctx &ctx = Ctx::of(this);
    const Booking &booking = data ? data->booking : opened;
    if (data && !bodyHost) {
        // The callbacks outlive the `data` given here, so they call read() when they run and do
        // nothing, or fall back, if it gives nothing then.
        auto *rooms = new CheckInRoomsColumn(container, ctx, phone,
            { .tap = [this](const QString &roomId) {
                 const std::optional<CheckInData> now = read();
                 const std::optional<Room> room = now ? now->setup.room(roomId) : std::nullopt;
                 if (!room)
                     return;
                 // The tap works on the picks inside change(), and its outcome sets the words
                 // under the rooms. Any tap that doesn't meet a full type clears an earlier error.
                 change([&](CheckInState &s) {
                     const TapOutcome outcome = tapRoom(now->booking, now->setup, s.picked, *room);
                     const std::optional<RoomType> type = now->setup.typeOf(room->roomTypeId);
                     s.roomsError = outcome == TapOutcome::TypeFull
                         ? typeFullWords(Ctx::of(this), type ? type->name : QString())
                         : QString();
                 });
             },
                .fill = [this] {
                    if (const std::optional<CheckInData> now = read())
                        change([&](CheckInState &s) {
                            s.picked = fillCheckIn(now->booking, now->setup, now->board, now->held, s.picked);
                            s.roomsError.clear();
                        });
                },
                .clear = [this] { change([](CheckInState &s) { s.picked.clear(); }); },
                .toggleAc = [this](const QString &roomId) {
                    if (const std::optional<CheckInData> now = read()) {
                        // `without` is the state in force now, whether chosen or given by default,
                        // and its opposite is stored as the room's own choice. A room that is in
                        // off() gets false.
                        const bool without = now->off(kept).contains(roomId);
                        change([&](CheckInState &s) { s.noAc.insert(roomId, !without); });
                    }
                },
                .swap = [this](const QString &from, const QString &to) {
                    // The new room goes to the end of the picks, and one already picked isn't
                    // added twice: A, B with A swapped for C becomes B, C.
                    change([&](CheckInState &s) {
                        s.picked.removeAll(from);
                        if (!s.picked.contains(to))
                            s.picked << to;
                    });
                } });
        auto *money = new CheckInTimeMoney(ctx, data->setup.hotel().paymentModes,
            { .timeEdited = [this](const QString &text) {
                 // seed() has already put the clock's time into timeText. timeSet tells a time the
                 // user typed from that one.
                 change([&](CheckInState &s) {
                     s.timeText = text;
                     s.timeSet = true;
                     s.timeError.clear();
                 });
             },
                .amountEdited = [this](const QString &text) {
                    change([&](CheckInState &s) {
                        s.amountText = text;
                        s.moneyError.clear();
                    });
                },
                .mode = [this](const QString &mode) { change([&](CheckInState &s) { s.mode = mode; }); },
                .now = [this] {
                    const std::optional<CheckInData> now = read();
                    return now ? now->now : QDateTime::currentDateTime();
                } });
        bodyHost = new CheckInBody(rooms, money, phone);
    }
    if (bodyHost) {
        // Taken out of the old frame before that frame is deleted, since a child would be deleted
        // along with it.
        bodyHost->setParent(this);
        bodyHost->hide();
        bodyHost->showStep(kept.step);
    }
    if (frame) {
        // Out of the tree at once, deleted once its own events are done.
        frame->hide();
        layout()->removeWidget(frame);
        frame->setParent(nullptr);
        frame->deleteLater();
    }
    const bool stepOne = phone && kept.step == 1;
    const QString goLabel = stepOne ? tr2(ctx, u"Continue"_s, u"এগিয়ে যান"_s) : checkInGoLabel(ctx, 0);
    auto *go = new GoButton(goLabel, {},
        { .icon = stepOne ? u"chevron_right"_s : u"login"_s, .tone = stepOne ? GoTone::primary : GoTone::create });
    go->setObjectName(stepOne ? u"check-in-next"_s : u"check-in-go"_s);
    main = go;
    auto *strip = new FootFigures;
    figures = strip;
    auto *foot = new DeskFoot({ .sheet = phone, .figures = { strip }, .main = go });
    frame = new DeskFrame({ .sheet = phone,
        .title = checkInTitle(ctx, booking),
        .subtitle = checkInSubtitle(ctx, booking),
        .help = u"check-in"_s,
        .helpText = tr2(ctx, u"How to check in"_s, u"কীভাবে চেক-ইন করবেন"_s),
        .container = &container,
        .step = phone ? std::optional(kept.step) : std::nullopt,
        .onBack = phone && kept.step == 2 ? std::function<void()>([this] { change([](CheckInState &s) { s.step = 1; }); })
                                          : std::function<void()>(),
        .body = data ? static_cast<QWidget *>(bodyHost) : waitingBody(),
        .foot = foot,
        .onSubmit = [this]() -> QCoro::Task<> { return submit(); },
        .fill = true });
    // Without data the body stays a hidden child of the panel, keeping its fields until the data
    // is back.
    if (data)
        bodyHost->show();
    // The button starts without an action and so does nothing while the panel waits. showFoot()
    // gives it one when rooms are picked.
    go->setOnPressed({});
    layout()->addWidget(frame);
}

// Updates the foot's figures and the button's label and action without a new frame. A phone shows
// the rooms at step 1 and the remaining due at step 2; elsewhere both stand together, with the
// amount taken if it is above 0.
void CheckInPanel::showFoot(const CheckInData &data)
{
    const Ctx &ctx = Ctx::of(this);
    const QStringList ordered = data.ordered(kept);
    const QString ranges = ordered.isEmpty() ? u"—"_s : roomRanges(data.numbersOf(ordered));
    const int amount = data.canCollect ? data.amount(kept) : 0;
    // Never below zero: a due of 1500 with 500 taken leaves 1000, and a due of 500 with 700 typed
    // shows 0.
    const QString dueAfter = L10nX::money(ctx, std::max(0.0, data.due() - amount));
    const QString dueLabel = tr2(ctx, u"Due after this"_s, u"এরপর বাকি"_s);
    QList<std::tuple<QString, QString, bool>> shown;
    if (phone && kept.step == 1) {
        shown << std::tuple(tr2(ctx, u"Rooms"_s, u"রুম"_s), ranges, false);
    } else if (phone) {
        shown << std::tuple(dueLabel, dueAfter, true);
    } else {
        // Rooms of the booking left for another time: of 5 rooms with 2 checked in and 1 picked, 2
        // come later.
        const qint64 later = data.booking.roomCount() - data.booking.checkedIn().size() - ordered.size();
        shown << std::tuple(pickedCountWords(ctx, int(ordered.size()), later), ranges, false);
        if (amount > 0)
            shown << std::tuple(tr2(ctx, u"Take money now"_s, u"এখন টাকা নিন"_s), L10nX::money(ctx, amount), false);
        shown << std::tuple(dueLabel, dueAfter, true);
    }
    static_cast<FootFigures *>(figures.data())->showFigures(shown);
    const bool any = !ordered.isEmpty();
    if (phone && kept.step == 1) {
        main->setOnPressed(any ? std::function<void()>([this] { next(); }) : std::function<void()>());
        return;
    }
    main->setLabel(checkInGoLabel(ctx, int(ordered.size())));
    // The press goes through the frame's submit, which comes back to submit() here. The pointer is
    // guarded because the frame is replaced on a change of step, language or data.
    QPointer<DeskFrame> shownFrame = frame;
    main->setOnPressed(any ? std::function<void()>([shownFrame] {
        if (shownFrame)
            shownFrame->submit();
    })
                           : std::function<void()>());
}

// The picks are tested again at the press, because the board may have taken rooms out of them. The
// new step changes the frame key, and so the next draw builds the step 2 frame.
void CheckInPanel::next()
{
    change([this](CheckInState &s) {
        if (s.picked.isEmpty()) {
            s.roomsError = checkInProblemWords(Ctx::of(this), CheckInProblem::NoRooms, 0);
            return;
        }
        s.step = 2;
    });
}

// On a phone at step 1 submitting means going on to step 2. Before the panel is seeded there is
// nothing to send.
QCoro::Task<> CheckInPanel::submit()
{
    if (!kept.seeded)
        co_return;
    if (phone && kept.step == 1) {
        next();
        co_return;
    }
    auto saving = save();
    co_await saving;
}

// A request with no answer may have landed: the board tells, and a room checked in then is no
// longer picked (draw). Gives whether the submit may go on.
QCoro::Task<bool> CheckInPanel::readAgainAfterNoAnswer()
{
    if (!kept.unanswered)
        co_return true;
    // Being busy keeps the panel open and turns away a second save() during the read.
    change([](CheckInState &s) { s.busy = true; });
    const Alive alive(this);
    container.invalidate(boardProvider);
    container.invalidate(roomHoldersProvider(opened.id));
    auto reading = settledValue(container, boardProvider);
    const AsyncValue<BoardData> board = co_await reading;
    if (!alive)
        co_return false;
    change([&](CheckInState &s) {
        s.busy = false;
        // A failed read leaves `unanswered` set, so the next try reads the board again before it
        // sends anything.
        s.unanswered = board.hasError();
        if (board.hasError())
            s.roomsError = errorText(Ctx::of(this), board.errorText());
    });
    // Drawn at once, because draw() drops the rooms that turned out to be checked in and the next
    // line asks whether any picks are left.
    draw();
    co_return !board.hasError() && !kept.picked.isEmpty();
}

// Goes from the re-read through the checks to the request. `busy` is set just before sending and
// put down on every way out that leaves the panel alive.
QCoro::Task<> CheckInPanel::save()
{
    if (kept.busy)
        co_return;
    auto readAgain = readAgainAfterNoAnswer();
    const Alive stillShown(this);
    if (!co_await readAgain || !stillShown)
        co_return;
    // Read after the wait, as the board may have changed. `busy` is tested again because the first
    // test came before it.
    const std::optional<CheckInData> data = read();
    if (kept.busy || !data)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    const QStringList rooms = data->ordered(kept);
    const CheckInAsk ask { rooms, kept.timeSet, kept.timeText, data->now, data->canCollect ? data->amount(kept) : 0,
        data->due(), kept.mode };
    if (const std::optional<CheckInProblem> problem = checkInProblem(ask)) {
        const QString words = checkInProblemWords(ctx, *problem, ask.due);
        // Puts the words beside the field they are about, and the step takes a phone to the column
        // that holds it. Money needs no step: submit() sends a phone at step 1 to next(), so a
        // save starts from step 2, where the amount stands.
        change([&](CheckInState &s) {
            if (*problem == CheckInProblem::NoRooms) {
                s.roomsError = words;
                s.step = 1;
            } else if (*problem == CheckInProblem::BadTime) {
                s.timeError = words;
                s.step = 2;
            } else {
                s.moneyError = words;
            }
        });
        co_return;
    }
    const QSet<QString> off = data->off(kept);
    // Limited to the rooms of this request, in their order, since a choice in `noAc` can outlast
    // the pick of its room.
    QStringList noAc;
    for (const QString &id : rooms)
        if (off.contains(id))
            noAc << id;
    // An amount of 0 is sent as no amount at all.
    const DeskPayment payment { ask.amount > 0 ? std::optional<double>(ask.amount) : std::nullopt, kept.mode };
    const QString bookingId = data->booking.id;
    const qint64 number = data->booking.number;
    const QString ranges = roomRanges(data->numbersOf(rooms));
    change([](CheckInState &s) { s.busy = true; });
    const Alive alive(this);
    // The write key is made from the choices the request carries. A new choice sent to the service
    // belongs in this draft too, or two different requests would give keyFor() the same draft.
    const QJsonObject draft{{u"rooms"_s, QJsonArray::fromStringList(rooms)}, {u"amount"_s, ask.amount},
        {u"mode"_s, kept.mode}, {u"at"_s, checkInTime(ask).value_or(QString())},
        {u"noAc"_s, QJsonArray::fromStringList(noAc)}};
    const WriteKey key = checking.keyFor(draft);
    try {
        const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
        // Thrown into the general handler below, which shows the error and puts `busy` down.
        if (!api)
            throw std::runtime_error("error");
        auto request = api->checkIn(bookingId, rooms, payment, checkInTime(ask), noAc, key);
        const Booking done = co_await request;
        // The panel may be gone after the wait, and then no member may be touched. The same test
        // opens both handlers.
        if (!alive)
            co_return;
        checking.settle();
        refreshBookings(container, bookingId);
        Toast::show(this, checkedInToast(Ctx::of(this), number, ranges));
        // Put down before closing, because closeEvent() refuses while the panel is busy.
        kept.busy = false;
        Overlay::close(this, QVariant::fromValue(done));
        co_return;
    } catch (const ApiException &e) {
        if (!alive)
            co_return;
        // The exception goes in first, since isUnconfirmed() is asked about the outcome settled
        // here.
        checking.settle(std::current_exception());
        // Stored or not, the board read again shows what the rooms are now.
        if (checking.isUnconfirmed()) {
            // Hands the decision to closeIfStored(), which compares these rooms with the next
            // board.
            unconfirmedRooms = rooms;
            refreshBookings(container, bookingId);
        }
        container.invalidate(boardProvider);
        container.invalidate(roomHoldersProvider(bookingId));
        const QString words = errorText(Ctx::of(this), e);
        change([&](CheckInState &s) {
            s.roomsError = words;
            s.step = 1;
            // After a network failure the next save() reads the board before sending, so rooms
            // that did get checked in aren't sent again.
            s.unanswered = e.isNetwork();
        });
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        checking.settle();
        Toast::show(this, errorText(Ctx::of(this), e), true);
    }
    // Both handlers end here. The success path has put `busy` down itself and returned.
    change([](CheckInState &s) { s.busy = false; });
}

// Shows the panel and completes with the booking, or with nothing if it closed without a check-in.
// After a check-in the guests open first and are waited for, provided the caller's widget still
// exists; if it doesn't, the booking is returned straight away. `container` is held by reference
// and must outlive the task.
QCoro::Task<std::optional<Booking>> openCheckIn(ProviderContainer &container, QWidget *context, Booking booking)
{
    const QPointer<QWidget> caller = followUpAnchor(context);
    auto panel = showDeskPanelAs<Booking>(
        context,
        [&container, booking](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
            return std::make_unique<CheckInPanel>(container, booking, sheet);
        },
        CheckInPanel::width, { .height = CheckInPanel::height, .tall = true });
    const std::optional<Booking> done = co_await panel;
    if (done && caller) {
        auto guests = openGuests(container, caller, *done, true);
        co_await guests;
    }
    co_return done;
}
