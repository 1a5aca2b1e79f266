/*
 * Settles a cancelled booking's advance in one of three ways, held in `way`: "back", "keep" or
 * "move". A tap on an option or a target booking changes that state and asks for a redraw; draw
 * then rebuilds the views and relabel matches the main button to the choice. The amount matters
 * only for "back", the target only for "move". The save step checks the choice, copies it, sends
 * it through writeOnce and, on success, refreshes the bills, shows a toast and closes the frame.
 */
#include "advance_panel.h"

#include "choice_tile.h"
#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_views.h"
#include "features/bookings/booking_state.h"
#include "money_rules.h"
#include "core/widgets/form/write_once.h"
#include "features/bills/bill_writes_found.h"
#include "other_bookings.h"
#include "panel_box.h"

#include <QJsonObject>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal chosenOptionBorder = 2;

// Takes the first positive entry in list order, so a negative entry, such as money returned, is
// passed over: -200 then 1000 gives the 1000 one. A booking with no positive entry gives none.
std::optional<PaymentEntry> firstReceipt(const Booking &booking)
{
    for (const PaymentEntry &payment : booking.payments)
        if (payment.amount > 0)
            return payment;
    return std::nullopt;
}

} // namespace

AdvancePanel::AdvancePanel(ProviderContainer &container, Booking shown, QString how, bool sheet)
    : MoneyPanel(container,
          { .sheet = sheet,
              .help = u"advance-back-or-move"_s,
              .goIcon = u"undo"_s,
              .goTone = GoTone::accent,
              .goKey = u"adv-go"_s,
              .followsBoard = false },
          u"adv-amount"_s)
    , booking(std::move(shown))
    , way(std::move(how))
{
    // "move" survives only when the booking has a valid mobile, and any unknown word becomes
    // "back". After this `way` holds one of the three words the rest of the panel tests for.
    if (way != u"keep"_s && (way != u"move"_s || !movesOffered()))
        way = u"back"_s;
    // The other bookings are looked up by mobile, so without a valid one there is nothing to watch
    // and `others` stays empty.
    if (movesOffered())
        container.watch(otherBookingsProvider(OtherBookingsKey { booking.id, booking.mobile }), this,
            [this](const AsyncValue<QList<Booking>> &value) {
                // An answer with an error counts as no bookings even if it still carries a value,
                // so a move is not offered on a list that failed to load.
                others = value.hasValue() && !value.hasError() ? value.value() : QList<Booking> {};
                requestDraw();
            });
}

// Entries are summed with their signs, so money already returned lowers the advance: 1000 and -300
// leave 700.
double AdvancePanel::advance() const
{
    double sum = 0;
    for (const PaymentEntry &payment : booking.payments)
        sum += payment.amount;
    return sum;
}

double AdvancePanel::amount() const { return boxStandsFor(typed, amountBox->text(), advance()); }

bool AdvancePanel::movesOffered() const { return isMobile(booking.mobile); }

QList<QWidget *> AdvancePanel::draw()
{
    const Ctx &c = ctx();
    // Runs only while no mode is set, so a later redraw keeps the user's pick. The start is the
    // mode the advance came in by, if the receipt names one, else the first mode.
    if (!mode) {
        if (const std::optional<PaymentEntry> receipt = firstReceipt(booking); receipt && !receipt->mode.isEmpty())
            mode = receipt->mode;
        else
            startOnFirstMode();
    }
    // A typed amount is never overwritten; until then each draw in this way puts the advance,
    // rounded to whole rupees, in the box.
    if (way == u"back"_s && !typed)
        fill(amountBox, QString::number(std::llround(advance())));
    // Bengali needs an ending after the number where English needs nothing, so the title is joined
    // from three pieces.
    setTitle(tr2(c, u"Advance of Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(booking.number))
        + tr2(c, QString(), u"-এর অগ্রিম"_s));
    relabel();

    const QString money = L10nX::money(c, advance());
    QString head = tr2(c, money + u" advance"_s, money + u" অগ্রিম"_s);
    // Only the first receipt's day and mode are named, though the sum covers all entries. With no
    // receipt the head stays at the bare sum.
    if (const std::optional<PaymentEntry> receipt = firstReceipt(booking)) {
        const QString day = BookingWordsX::day(c, receipt->takenAt.toLocalTime().date());
        const QString by = paymentLabel(c, receipt->mode);
        head = tr2(c, money + u" advance, received "_s + day + u" by "_s + by, money + u" অগ্রিম, "_s + day + u"-এ "_s + by + u"-এ পাওয়া"_s);
    }
    const QString who = booking.cancelledBy.value_or(QString());
    const QString when = booking.cancelledAt ? relativeTime(c, *booking.cancelledAt) : QString();
    const QString cancelled = booking.name + u" · "_s
                              + tr2(c, u"Cancelled by "_s + who + u" · "_s + when, who + u" বাতিল করেছেন · "_s + when);
    QList<QWidget *> views { new PanelBox(boxLines(head, cancelled), &TolloraColors::accentSoft) };
    views << options();
    if (way == u"back"_s) {
        views << backFields();
    } else {
        if (way == u"move"_s)
            views << targets();
        // Keeping and moving have no amount field, so a failed save gets its own line under the
        // options.
        if (!_error.isEmpty())
            views << new KitLabel(_error, 13, QFont::Medium, &TolloraColors::danger);
    }
    return views;
}

// Keep and move always act on the whole advance, so their labels use it, while "back" uses the
// amount in the box. The button for a move stays disabled until a target is picked.
void AdvancePanel::relabel()
{
    const Ctx &c = ctx();
    const QString whole = L10nX::money(c, advance());
    if (way == u"back"_s) {
        const QString money = L10nX::money(c, amount());
        setGoLook(u"undo"_s, GoTone::accent);
        setGo(tr2(c, u"Give back "_s + money, money + u" ফেরত দিন"_s), true);
    } else if (way == u"keep"_s) {
        setGoLook(u"receipt_long"_s, GoTone::primary);
        setGo(tr2(c, u"Keep "_s + whole + u" · make bill"_s, whole + u" রাখুন · বিল তৈরি"_s), true);
    } else {
        setGoLook(u"swap_horiz"_s, GoTone::primary);
        setGo(tr2(c, u"Move "_s + whole, whole + u" সরান"_s), target.has_value());
    }
}

// With a valid mobile but no other booking, the move option is still listed, switched off, and its
// line tells why.
QList<QWidget *> AdvancePanel::options()
{
    const Ctx &c = ctx();
    struct Option {
        QString how, title, line;
        bool off;
    };
    QList<Option> shown {
        { u"back"_s, tr2(c, u"Give it back"_s, u"ফেরত দিন"_s),
            tr2(c, u"Cash, UPI or bank. History notes who gave it. Any part not given back is kept as a charge."_s,
                u"নগদ, UPI বা ব্যাংকে। কে দিলেন ইতিহাসে লেখা থাকবে। যতটা ফেরত দেবেন না, চার্জ হিসেবে থাকবে।"_s),
            false },
        { u"keep"_s, tr2(c, u"Keep it as a cancellation charge"_s, u"বাতিলের চার্জ হিসেবে রাখুন"_s),
            tr2(c, u"Makes a bill “Cancellation charge” for the guest, with GST inside it if the hotel has a GSTIN."_s,
                u"অতিথির নামে “বাতিলের চার্জ” বিল তৈরি হবে, হোটেলের GSTIN থাকলে জিএসটি তার ভেতরেই।"_s),
            false },
    };
    // A booking without a valid mobile has no booking of the same guest to move to.
    if (movesOffered())
        shown.append({ u"move"_s, tr2(c, u"Move it to another booking"_s, u"অন্য বুকিংয়ে সরান"_s),
            others.isEmpty() ? tr2(c, u"No other booking by this mobile number"_s, u"এই মোবাইল নম্বরে আর কোনো বুকিং নেই"_s)
                             : tr2(c, u"When the guest booked again for other dates (same mobile number, not arrived yet)."_s,
                                   u"অতিথি অন্য তারিখে আবার বুক করলে (একই মোবাইল নম্বর, এখনও আসেননি)।"_s),
            others.isEmpty() });
    QList<QWidget *> views;
    for (const Option &option : shown) {
        // The handler copies `how` because the option list is gone once this method returns. It
        // clears the error too, since a message about one way would mislead under another.
        auto *tile = new ChoiceTile(titledLines(option.title, option.line),
            { .mark = ChoiceMark::radio, .chosen = way == option.how, .off = option.off, .chosenBorder = chosenOptionBorder },
            [this, how = option.how] {
                way = how;
                _error.clear();
                requestDraw();
            },
            option.title + u", "_s + option.line);
        tile->setObjectName(u"adv-"_s + option.how);
        views << tile;
    }
    return views;
}

QList<QWidget *> AdvancePanel::backFields()
{
    const Ctx &c = ctx();
    QList<QWidget *> views { pairRow(
        { amountField(tr2(c, u"Give back"_s, u"ফেরত দেবেন"_s)), modeField(tr2(c, u"How"_s, u"কীভাবে"_s)) }, sheet()) };
    const double given = amount();
    // The note appears only for a true part: 600 of 1000 says 400 is kept. Zero, the full sum or
    // more than the advance shows no note.
    if (given > 0 && given < advance()) {
        const QString rest = L10nX::money(c, advance() - given);
        views << new InfoNote(tr2(c, rest + u" is kept as a cancellation charge (a bill)."_s,
            rest + u" বাতিলের চার্জ হিসেবে থাকবে (বিল হবে)।"_s));
    }
    return views;
}

QList<QWidget *> AdvancePanel::targets()
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    for (const Booking &other : others) {
        const QString number = L10nX::n(c, double(other.number));
        const QString title = tr2(c, u"Booking "_s, u"বুকিং "_s) + number + u" · "_s
                              + BookingWordsX::dayRange(c, other.checkIn.date(), other.checkOut.date());
        // The due is the total less what is paid, so 5000 with 2000 paid shows 3000, before the
        // advance is moved.
        const QString line = L10nX::rooms(c, int(other.roomCount())) + u" · "_s
                             + BookingWordsX::stayLength(c, other.kind, other.length) + u" · "_s + tr2(c, u"Due"_s, u"বাকি"_s)
                             + u' ' + L10nX::money(c, other.money.total - other.money.paid);
        // The choice is kept by id, not by position, so it still marks the right booking when the
        // list is loaded again in another order.
        auto *tile = new ChoiceTile(titledLines(title, line), { .mark = ChoiceMark::radio, .chosen = target == other.id },
            [this, id = other.id] {
                target = id;
                requestDraw();
            },
            title + u", "_s + line);
        tile->setObjectName(u"adv-to-"_s + QString::number(other.number));
        views << tile;
    }
    return views;
}

QCoro::Task<> AdvancePanel::save()
{
    const bool back = way == u"back"_s;
    const double sent = amount();
    // Only "back" has an amount to check, against the advance held. A problem is stored and drawn,
    // and nothing is sent.
    if (back) {
        _error = amountProblem(ctx(), sent, advance());
        if (!_error.isEmpty()) {
            requestDraw();
            co_return;
        }
    }
    if (way == u"move"_s && !target)
        co_return;
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        co_return;
    // The choice is copied into locals before the wait, so the request, the later lookup and the
    // toast agree on what was sent even if the panel changes meanwhile.
    const Alive alive(this);
    const QString how = way;
    const std::optional<QString> movedTo = target;
    const QString id = booking.id;
    const std::optional<double> amountSent = back ? std::optional(sent) : std::nullopt;
    const std::optional<QString> modeSent = back ? mode : std::nullopt;
    const std::optional<QString> toSent = how == u"move"_s ? movedTo : std::nullopt;
    // The draft holds just the fields that go out with this way: "keep" sends `how` alone, "back"
    // adds the amount and any mode, "move" adds the target booking.
    QJsonObject draft { { u"how"_s, how } };
    if (amountSent)
        draft.insert(u"amount"_s, *amountSent);
    if (modeSent)
        draft.insert(u"mode"_s, *modeSent);
    if (toSent)
        draft.insert(u"toBookingId"_s, *toSent);
    QString failure;
    auto writing = writeOnce<Booking>(this, settling, draft,
        [api, id, how, amountSent, modeSent, toSent](WriteKey key) {
            return api->advance(id, how, amountSent, modeSent, toSent, std::move(key));
        },
        [this]() -> const Ctx & { return ctx(); }, failure,
        [bookings = container.read(bookingApiProvider), id, held = advance(), how, sent] {
            // The advance as it stood before the write goes along, so the lookup can compare the
            // booking with it.
            return advanceFound(bookings, id, held, how, sent);
        });
    const bool settled = (co_await writing).has_value();
    // The panel may be gone after the wait. The alive test must come first, because frame() is
    // itself a call on the panel.
    if (!alive || !frame())
        co_return;
    if (!settled) {
        // An unconfirmed write may still have taken effect, so the bills are loaded again although
        // the panel stays open with the error.
        if (settling.isUnconfirmed())
            refreshBills(container, std::nullopt, booking.id);
        _error = failure;
        requestDraw();
        co_return;
    }
    refreshBills(container, std::nullopt, booking.id);
    if (movedTo)
        container.invalidate(bookingProvider(*movedTo));
    const Ctx &c = ctx();
    // The panel's own copy of the booking is not changed by the save, so advance() still gives the
    // sum that was just settled.
    const QString whole = L10nX::money(c, advance());
    const QString money = L10nX::money(c, sent);
    if (back)
        toast(tr2(c, u"Gave back "_s + money + u" to "_s + booking.name, booking.name + u"-কে "_s + money + u" ফেরত দেওয়া হলো"_s));
    else if (how == u"keep"_s)
        toast(tr2(c, u"Kept "_s + whole + u" as a cancellation charge"_s, whole + u" বাতিলের চার্জ হিসেবে রাখা হলো"_s));
    else
        toast(tr2(c, u"Moved "_s + whole + u" to the other booking"_s, whole + u" অন্য বুকিংয়ে সরানো হলো"_s));
    Overlay::close(frame(), {});
}
