/*
 * Checks out some or all rooms of a booking, taking money on the way or passing on to the bill
 * maker. The panel opens with every occupied room ticked, and taps and edits only change its
 * fields and ask for a redraw. Each draw takes the current booking, drops ticks of rooms already
 * left, and works out a plan and the money from what remains. The foot figures and save() work out
 * the same plan and money again, so what is sent follows the same rules as what is shown. After a
 * successful write the panel closes with the updated booking.
 */
#include "check_out_panel.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/money_box.h"
#include "core/format/room_numbers.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/money_take.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"

#include <QJsonArray>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const TextLook checkOutHintLook { .size = 12.5 };

// Looks only at rooms with guests still in, and keeps the booking's order.
QStringList numbersOf(const Booking &booking, const std::function<bool(const RoomStay &)> &which)
{
    QStringList numbers;
    for (const RoomStay &stay : booking.inNow())
        if (which(stay))
            numbers.append(stay.number);
    return numbers;
}

} // namespace

// The money side of one moment, worked out afresh by moneyNow() for draw(), figures() and save()
// and not kept between them.
struct CheckOutPanel::Money {
    // The due after heldDue(); the money box is offered against it and the typed amount is checked
    // against it.
    double dueShown = 0;
    // When this is set takeMoney is not, because the money is then taken on the bill.
    bool makeBill = false;
    bool takeMoney = false;
    // Whole rupees, as the box shows them.
    double amount = 0;
    // Taken from the plan's own due, so it can be below zero.
    double dueAfter = 0;
};

// The title, subtitle and button words given here are only a start; draw() replaces them in the
// user's language. The base is set up before opened, so booking.name is read before the booking is
// moved.
CheckOutPanel::CheckOutPanel(ProviderContainer &container, Booking booking, bool sheet, const QString &helpText)
    : LiveDeskPanel(container,
          { .sheet = sheet,
              .title = u"Check out"_s,
              .subtitle = booking.name,
              .help = u"check-out"_s,
              .helpText = helpText,
              .goLabel = u"Check out"_s,
              .goIcon = u"logout"_s,
              .goTone = GoTone::primary,
              .goKey = u"check-out-go"_s })
    , opened(std::move(booking))
{
    // Reads opened, since booking has been moved from by now. Everyone leaving is the starting
    // choice, and the user unticks the rooms that stay.
    for (const RoomStay &stay : opened.inNow())
        _pick.insert(stay.roomId);
}

// Keeps only ticks whose room still has a guest, for instance after another desk checked one out.
// Ticks on 101 and 102 with 102 and 103 still in leave just 102. It adds no ticks, and it can
// leave the set empty, which callers have to allow for.
void CheckOutPanel::prune(const Booking &booking)
{
    QSet<QString> in;
    for (const RoomStay &stay : booking.inNow())
        in.insert(stay.roomId);
    _pick.intersect(in);
}

void CheckOutPanel::toggle(const QString &roomId)
{
    // The last ticked room cannot be unticked by a tap, so there is still something to check out.
    // The redraw runs even when nothing changed.
    if (!_pick.contains(roomId))
        _pick.insert(roomId);
    else if (_pick.size() > 1)
        _pick.remove(roomId);
    // A typed amount was meant for the earlier set of rooms. Dropping the flag lets the box follow
    // the new due again.
    _typed = false;
    _error.clear();
    requestDraw();
}

// Besides working out the figures this sets _mode when it is still unset, so it changes the panel
// and is not a plain read.
CheckOutPanel::Money CheckOutPanel::moneyNow(const Booking &booking, const CheckOutPlan &plan)
{
    Money m;
    m.dueShown = heldDue(plan.due);
    // The action is asked for only to see whether it exists; it is not run here. save() asks for
    // it again when it is needed.
    const bool billMakerOffered = bool(billMakerAction(container, frame(), booking.id, std::nullopt));
    // A bill is made only when the whole party leaves, none exists yet, the user may make one and
    // the bill maker is on offer. If one of these fails, money can be taken here instead.
    m.makeBill = allLeave(booking, _pick) && !booking.bill() && can(u"bill.make"_s) && billMakerOffered;
    m.takeMoney = can(u"money.collect"_s) && m.dueShown > 0 && !m.makeBill;
    // The hotel's first payment mode is the default. It is set only while there is no mode, so a
    // choice by the user survives later redraws.
    if (!_mode && setup && !setup->hotel().paymentModes.isEmpty())
        _mode = setup->hotel().paymentModes.first();
    // Until the user types, the amount is the due as the box shows it. After that it is the box's
    // text, with unreadable text counting as 0. If the box is not offered, the amount stays 0.
    if (m.takeMoney)
        m.amount = _typed && money ? double(moneyOf(money->amountInput()).value_or(0)) : double(boxRupees(m.dueShown));
    // A due of 1200 with 500 typed leaves 700. With nothing taken here, it is the plan's whole
    // due.
    m.dueAfter = plan.due - m.amount;
    return m;
}

// Gives the booking to work from: the one read on its own once that has arrived, else the one the
// panel opened with, passed through shown().
Booking CheckOutPanel::current()
{
    // The flag makes the watch start once, although this method runs on every draw, for the
    // figures and on save.
    if (board && !board->booking(opened.id) && !readingBooking) {
        // The board lets a booking go once no guest of it is in: another desk checked it out.
        readingBooking = true;
        // Only a value is taken over. While loading or after an error, the panel goes on with the
        // booking it has.
        container.watch(bookingProvider(opened.id), this, [this](const AsyncValue<Booking> &value) {
            if (value.hasValue()) {
                read = value.value();
                requestDraw();
            }
        });
    }
    return shown(read.value_or(opened));
}

QList<QWidget *> CheckOutPanel::draw()
{
    const Ctx &c = ctx();
    const Booking booking = current();
    // Has to come before the plan and the money, which both count the rooms in _pick.
    prune(booking);
    const CheckOutPlan plan = CheckOutPlan::of(booking, _pick, now());
    const Money m = moneyNow(booking, plan);
    setTitle(tr2(c, u"Check out · "_s, u"চেক-আউট · "_s) + BookingWordsX::bookingNo(c, booking.number),
        booking.name + u" · "_s + showMobile(booking.mobile));
    // With nobody left in, the button is switched off and the note is the panel's whole content;
    // the parts below expect at least one room.
    if (booking.inNow().isEmpty()) {
        setGo(tr2(c, u"Check out"_s, u"চেক-আউট"_s), false);
        auto *gone = new InfoNote(tr2(c, u"The guest has already checked out. There is nothing to take here."_s,
            u"অতিথি আগেই চেক-আউট করেছেন। এখানে নেওয়ার কিছু নেই।"_s));
        gone->setObjectName(u"co-left"_s);
        return { gone };
    }
    // The bill case must be tested first. It takes no money here, so dueAfter still holds the full
    // due and the next branch would offer to leave with that due.
    if (m.makeBill) {
        setGo(tr2(c, u"Check out and make the bill"_s, u"চেক-আউট করে বিল তৈরি করুন"_s), !_pick.isEmpty());
        setGoLook(u"receipt_long"_s, GoTone::create);
    } else if (m.dueAfter > 0) {
        // With 1200 due and 500 in the box, the button names the 700 that stays unpaid, so the
        // user sees it before pressing.
        const QString due = L10nX::money(c, m.dueAfter);
        setGo(tr2(c, u"Check out with "_s + due + u" due"_s, due + u" বাকি রেখে চেক-আউট"_s), !_pick.isEmpty());
        setGoLook(u"logout"_s, GoTone::accent);
    } else {
        const QString rooms = L10nX::rooms(c, int(_pick.size()));
        setGo(tr2(c, u"Check out "_s + rooms, rooms + u" চেক-আউট করুন"_s), !_pick.isEmpty());
        setGoLook(u"logout"_s, GoTone::primary);
    }
    QList<QWidget *> views { roomsField(booking), timing(booking, plan), moneyBox(booking, plan) };
    if (m.takeMoney) {
        // The box is made at first need and the same one is added on later draws, so typing is not
        // cut off by a redraw.
        if (!money && placed()) {
            const QStringList modes = setup ? setup->hotel().paymentModes : QStringList();
            money = kept<MoneyTake>(u"co-money"_s, [this, modes] {
                return new MoneyTake(ctx(), { .amountKey = u"co-amount"_s,
                                         .modes = modes,
                                         .onAmountChanged = [this] {
                                             // The fill() further down changes the text too.
                                             // Without this check that would count as typing, and
                                             // the box would stop following the due.
                                             if (filling())
                                                 return;
                                             _typed = true;
                                             _error.clear();
                                             requestDraw();
                                         },
                                         .onMode = [this](const QString &mode) {
                                             // Choosing a mode leaves _typed alone, so an
                                             // untouched amount still follows the due.
                                             _mode = mode;
                                             requestDraw();
                                         } });
            });
        }
        if (money) {
            // When a changed tick moves the due from 1200 to 800, an untouched box moves to 800 as
            // well. Once the user has typed, the text is left as it is.
            if (!_typed)
                fill(money->amountInput(), QString::number(boxRupees(m.dueShown)));
            money->setError(_error);
            money->showMode(_mode.value_or(QString()));
            views << money;
        }
    } else if (!_error.isEmpty()) {
        // Without a money box there is no place for the error, such as a failed write with nothing
        // to pay, so it gets a line of its own.
        views << new TextBlock(_error, checkOutHintLook, &TolloraColors::danger);
    }
    if (m.makeBill) {
        views << new InfoNote(tr2(c, u"After check-out the bill opens with every row filled in. Take the money on the bill."_s,
            u"চেক-আউটের পরে বিল খুলবে, সব লাইন ভরা। টাকা বিলেই নিন।"_s));
    } else {
        views << new DueBar(m.dueAfter, tr2(c, u"Due after this"_s, u"এরপর বাকি"_s));
        if (const std::optional<BookingBill> bill = booking.bill())
            views << new InfoNote(tr2(c, u"Bill "_s, u"বিল "_s) + bill->number + u" · "_s + L10nX::money(c, bill->total));
        // Repeats the unpaid sum with the booking's number, so the desk knows where to find it
        // after the rooms have gone.
        if (m.dueAfter > 0) {
            const QString number = L10nX::n(c, double(booking.number));
            const QString due = L10nX::money(c, m.dueAfter);
            auto *stays = accentNote(tr2(c, due + u" stays due on booking "_s + number + u"."_s,
                u"বুকিং "_s + number + u"-এ "_s + due + u" বাকি থাকবে।"_s));
            stays->setObjectName(u"co-due-stays"_s);
            views << stays;
        }
    }
    views << new InfoNote(tr2(c, u"The rooms are free at once."_s, u"রুমগুলো সঙ্গে সঙ্গে খালি হবে।"_s));
    return views;
}

QWidget *CheckOutPanel::roomsField(const Booking &booking)
{
    const Ctx &c = ctx();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *chips = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, chips);
    for (const RoomStay &stay : booking.inNow()) {
        // Until the setup is read, or when it does not know the type, the chip shows the room
        // number without a type name.
        const std::optional<RoomType> type = setup ? setup->typeOf(stay.roomTypeId) : std::nullopt;
        const bool on = _pick.contains(stay.roomId);
        // The id is copied for the tap handler, which runs long after this loop's stay has gone.
        const QString roomId = stay.roomId;
        auto *chip = new PickChip(stay.number, on ? PickLook::on : PickLook::normal, [this, roomId] { toggle(roomId); },
            type ? type->name : QString(), on ? u"check_box"_s : u"check_box_outline_blank"_s);
        chip->setObjectName(u"co-"_s + stay.number);
        row->addWidget(chip);
    }
    column->addWidget(chips);
    // The line about the other rooms appears only when some are unticked.
    const QStringList staying = numbersOf(booking, [this](const RoomStay &stay) { return !_pick.contains(stay.roomId); });
    if (!staying.isEmpty())
        column->addWidget(new TextBlock(tr2(c, u"The other rooms stay on: "_s + roomRanges(staying) + u"."_s,
                                            u"বাকি রুমগুলো থাকছে: "_s + roomRanges(staying) + u"।"_s),
            checkOutHintLook, &TolloraColors::muted));
    return new FieldBox(tr2(c, u"Rooms leaving"_s, u"যে রুম ছাড়ছেন"_s), box);
}

// Gives one note out of three, with late tested before early. The late gap is worded as a time,
// while the early part is counted in the booking's own units: with early 1 and used 2 on a night
// booking, the guest leaves 1 night early and the stay becomes 2 nights.
QWidget *CheckOutPanel::timing(const Booking &booking, const CheckOutPlan &plan)
{
    const Ctx &c = ctx();
    const QString when = BookingWordsX::dayDate(c, booking.checkOut) + u", "_s + BookingWordsX::time(c, booking.checkOut);
    ToneNote *note = nullptr;
    if (plan.lateBy >= 1) {
        const QString late = BookingWordsX::lateWords(c, plan.lateBy);
        note = new ToneNote([](const TolloraColors &colors) { return BoardTones::of(colors, RoomState::late).bg; },
            [](const TolloraColors &colors) { return BoardTones::of(colors, RoomState::late).fg; }, u"alarm"_s,
            tr2(c, late + u" late"_s, late + u" দেরি"_s),
            tr2(c, u"Check-out time was "_s + when + u"."_s, u"চেক-আউটের সময় ছিল "_s + when + u"।"_s));
    } else if (plan.early >= 1) {
        const QString early = BookingWordsX::stayLength(c, booking.kind, plan.early);
        const QString used = BookingWordsX::stayLength(c, booking.kind, plan.used);
        const QString total = L10nX::money(c, plan.total);
        // The old total comes from the booking and the new one from the plan, so the user can see
        // what leaving early changes.
        const QString was = L10nX::money(c, booking.money.total);
        note = new ToneNote([](const TolloraColors &colors) { return colors.accentSoft; },
            [](const TolloraColors &colors) { return colors.accentInk; }, u"bedtime"_s,
            tr2(c, u"Leaving "_s + early + u" early"_s, early + u" আগে যাচ্ছেন"_s),
            tr2(c, u"The stay becomes "_s + used + u": total "_s + total + u" (was "_s + was + u")."_s,
                u"থাকা হবে "_s + used + u": মোট "_s + total + u" (আগে ছিল "_s + was + u")।"_s));
    } else {
        note = new ToneNote([](const TolloraColors &colors) { return colors.okSoft; },
            [](const TolloraColors &colors) { return colors.ok; }, u"check_circle"_s,
            tr2(c, u"On time"_s, u"সময়মতো"_s), tr2(c, u"Check-out time "_s + when, u"চেক-আউটের সময় "_s + when));
    }
    note->setObjectName(u"co-timing"_s);
    return note;
}

// Length and total come from the plan, so they agree with the early note. The room count is the
// whole booking's, not just the ticked rooms.
QWidget *CheckOutPanel::moneyBox(const Booking &booking, const CheckOutPlan &plan)
{
    const Ctx &c = ctx();
    QStringList paid;
    for (const PaymentEntry &payment : booking.payments)
        paid.append(L10nX::money(c, payment.amount) + u" "_s + paymentLabel(c, payment.mode));
    return linesBox({ new MoneyLine(tr2(c, u"Total"_s, u"মোট"_s),
                          L10nX::rooms(c, int(booking.roomCount())) + u" · "_s
                              + BookingWordsX::stayLength(c, booking.kind, plan.used),
                          L10nX::money(c, plan.total)),
        new MoneyLine(tr2(c, u"Paid so far"_s, u"এ পর্যন্ত দেওয়া"_s), paid.isEmpty() ? u"—"_s : paid.join(u" · "_s),
            L10nX::money(c, booking.money.paid), true) });
}

QList<QWidget *> CheckOutPanel::figures()
{
    const Booking booking = current();
    // Figures are given only in the sheet form, and only while a guest is still in.
    if (!sheet() || booking.inNow().isEmpty())
        return {};
    const CheckOutPlan plan = CheckOutPlan::of(booking, _pick, now());
    const Money m = moneyNow(booking, plan);
    const Ctx &c = ctx();
    // If a bill follows, the whole total is shown, since nothing is taken here. Otherwise it is
    // what stays due, put through heldDue() because dueAfter may be below zero.
    return { new FootFigure(L10nX::rooms(c, int(_pick.size())),
        L10nX::money(c, m.makeBill ? plan.total : heldDue(m.dueAfter))) };
}

// Works everything out again from the current booking, checks it, sends one request and closes on
// success. A failed check or write leaves the panel open with the reason in _error.
QCoro::Task<> CheckOutPanel::save()
{
    const Booking booking = current();
    prune(booking);
    // Pruning may have taken the last tick if another desk was quicker; then there is nothing to
    // send.
    if (_pick.isEmpty())
        co_return;
    const CheckOutPlan plan = CheckOutPlan::of(booking, _pick, now());
    const Money m = moneyNow(booking, plan);
    const Ctx &c = ctx();
    // With 1200 due, a typed 1500 stops here before anything is sent.
    if (aboveDue(m.amount, m.dueShown)) {
        _error = tr2(c, u"More than the due ("_s + L10nX::money(c, m.dueShown) + u")"_s,
            u"বাকির চেয়ে বেশি ("_s + L10nX::money(c, m.dueShown) + u")"_s);
        requestDraw();
        co_return;
    }
    // moneyNow() has already tried the hotel's first mode, so this happens only when the setup is
    // not read yet or lists no modes.
    if (m.amount > 0 && !_mode) {
        _error = tr2(c, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s);
        requestDraw();
        co_return;
    }
    const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
    if (!api)
        co_return;
    QStringList roomIds;
    QStringList numbers;
    // Goes through the booking's rooms rather than _pick, because a set has no fixed order. Ids
    // and numbers are added together and so stay in step.
    for (const RoomStay &stay : booking.inNow())
        if (_pick.contains(stay.roomId)) {
            roomIds.append(stay.roomId);
            numbers.append(stay.number);
        }
    // No money taken is sent as no amount at all, not as a payment of 0.
    const DeskPayment payment { m.amount > 0 && !m.makeBill ? std::optional(m.amount) : std::nullopt,
        _mode.value_or(QString()) };
    // The panel may be closed while the write is on its way. This is checked after the wait,
    // before any member is touched.
    const Alive alive(this);
    QString failure;
    // The draft lists the same booking, rooms, amount and mode as the request, so a change to any
    // of them gives a different draft. A new field in the request belongs here too.
    const QJsonArray draft { booking.id, QJsonArray::fromStringList(roomIds), payment.amount.value_or(0), payment.mode };
    auto writing = awaitWrite(draft, [=](WriteKey key) { return api->checkOut(booking.id, roomIds, payment, key); }, failure);
    const std::optional<Booking> left = co_await writing;
    if (!alive)
        co_return;
    // The booking may have changed elsewhere, so the board is read again along with showing the
    // reason. The ticks and the typed amount stay for another try.
    if (!left) {
        container.invalidate(boardProvider);
        _error = failure;
        requestDraw();
        co_return;
    }
    refreshBookings(container, booking.id);
    const QString number = L10nX::n(ctx(), double(booking.number));
    const QString ranges = roomRanges(numbers);
    toast(tr2(ctx(), u"Checked out "_s + ranges + u" of booking "_s + number,
        u"বুকিং "_s + number + u"-এর "_s + ranges + u" চেক-আউট হলো"_s));
    // Taken before closing, while the panel still has a frame to ask. The pointer turns null if
    // the window itself goes, and then no bill maker is opened.
    const QPointer<QWidget> root = frame()->window();
    // The updated booking becomes the panel's result, which openCheckOut() hands to its caller.
    closeWith(*left);
    // The bill maker opens over the window once this panel has gone.
    if (m.makeBill && root)
        if (const BillAction makeBill = billMakerAction(container, root, booking.id, std::nullopt))
            makeBill();
}

QCoro::Task<std::optional<Booking>> openCheckOut(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    // The builder keeps its own copy of the booking but only a reference to the container, which
    // has to outlive it.
    const PanelBuilder build = [&container, booking](QWidget *opener, bool sheet) -> std::unique_ptr<QWidget> {
        const QString help = tr2(Ctx::of(opener), u"How to check out"_s, u"কীভাবে চেক-আউট করবেন"_s);
        // What is handed over is the frame from takeFrame(), not the panel, so the returned
        // pointer owns the frame.
        return (new CheckOutPanel(container, booking, sheet, help))->takeFrame();
    };
    co_return co_await showDeskPanelAs<Booking>(context, build, CheckOutPanel::windowWidth);
}
