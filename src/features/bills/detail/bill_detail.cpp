/*
 * Draws one bill as a column of blocks, from its head and buttons down to its money, old copies
 * and history. The watched hotel, bill facts, user name and booking are stored in members, and
 * each arrival asks for a draw. A draw compares its inputs with those of the last one and stops
 * when they are equal; otherwise it clears the column and builds the blocks anew. The history
 * block alone is carried over, so its watch and rows outlast a redraw. Buttons hand copies of the
 * bill to the panels they open.
 */
#include "bill_detail.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/share_link/link_status_line.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "detail_rules.h"
#include "features/activity/activity_row.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_print_sheet.h"
#include "features/bills/bill_screens.h"
#include "features/bills/bill_tray.h"
#include "features/bills/bill_views.h"
#include "features/bills/bill_words.h"
#include "features/bills/maker/bill_maker.h"
#include "features/bills/panels/bill_panels.h"
#include "features/bills/panels/choice_tile.h"
#include "features/bills/payment_row.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal loaderSize = 56;
constexpr int boxPadding = 14;

// The box comes back without a parent, as it does from `stacked`; it gets an owner when the caller
// puts it in a layout.
QWidget *wrapped(const QList<QWidget *> &items, int gap = 8)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, gap, box);
    for (QWidget *item : items)
        row->addWidget(item);
    return box;
}

QWidget *stacked(const QList<QWidget *> &items, int gap)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, gap);
    // Items are added unchecked, so a caller must leave out the nulls itself.
    for (QWidget *item : items)
        column->addWidget(item);
    return box;
}

// A rounded tinted box holding a column.
class TintBox final : public QWidget {
public:
    TintBox(QColor TolloraColors::*tint, const QList<QWidget *> &lines)
        : tint(tint)
    {
        QVBoxLayout *column = columnOf(this, 6, { boxPadding, boxPadding - 2, boxPadding, boxPadding - 2 });
        for (QWidget *line : lines)
            column->addWidget(line);
    }

protected:
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.*tint); }

private:
    // Names a colour instead of holding one, so each paint reads it from the context of that
    // moment and a new theme needs no new box.
    QColor TolloraColors::*tint;
};

QWidget *dueBox(const Ctx &c, const Bill &bill)
{
    const DueBoxLook look = dueBoxOf(bill);
    // To give back and due share the accent colours and differ in their label; only paid in full
    // gets the ok colours.
    const bool paid = look.kind == DueBoxKind::paidInFull;
    const QString label = paid ? tr2(c, u"Paid in full"_s, u"পুরো টাকা জমা"_s)
                          : look.kind == DueBoxKind::giveBack ? tr2(c, u"To give back"_s, u"ফেরত দিতে হবে"_s)
                                                              : tr2(c, u"Due"_s, u"বাকি"_s);
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 10);
    row->addWidget(new KitLabel(label, 14, QFont::Bold, &TolloraColors::ink), 1, Qt::AlignVCenter);
    auto *amount = new KitLabel(L10nX::money(c, look.amount), 20, QFont::Bold, paid ? &TolloraColors::ok : &TolloraColors::accentInk);
    amount->setObjectName(u"bill-due-amount"_s);
    row->addWidget(amount, 0, Qt::AlignVCenter);
    auto *box = new TintBox(paid ? &TolloraColors::okSoft : &TolloraColors::accentSoft, { line });
    box->setObjectName(u"bill-due"_s);
    return box;
}

QString oldCopyWhen(const Ctx &c, const QDateTime &at)
{
    // Converted first, so that day and year are those of the user's clock: 20:00 UTC on 31
    // December is already 1 January at UTC+5:30. The year is added below only when it isn't the
    // current one.
    const QDateTime local = at.toLocalTime();
    QString pattern = L10nX::isBn(c) ? u"d MMMM"_s : u"d MMM"_s;
    if (local.date().year() != QDate::currentDate().year())
        pattern += u" y"_s;
    return formatDatePattern(c.language, local, pattern) + u", "_s + formatDateSkeleton(c.language, local, u"jm"_s);
}

PaymentLine lineOf(const BillPayment &payment)
{
    // Designated initializers have to follow the order in which PaymentLine declares its fields,
    // and a field left out here silently keeps its default.
    return { .amount = payment.amount,
        .mode = payment.mode,
        .kind = payment.kind,
        .advance = payment.advance,
        .takenBy = payment.takenBy,
        .takenAt = payment.takenAt,
        .billNumber = payment.billNumber,
        .otherBooking = payment.otherBooking };
}

} // namespace

BillDetail::BillDetail(ProviderContainer &container, Router &router, Bill bill, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , shown(std::move(bill))
    , column(columnOf(this, blockGap))
{
    setObjectName(u"BillDetail"_s);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestDraw();
    });
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &value) {
        facts = value;
        requestDraw();
    });
    container.watch(myNameProvider, this, [this](const QString &value) {
        myName = value;
        requestDraw();
    });
    // Kept apart from the watches above because its key comes from the bill, so `setBill` may have
    // to start it again for another booking.
    watchBooking();
}

void BillDetail::setBill(const Bill &bill)
{
    // An equal bill ends here, so reading the same bill again neither touches the booking watch
    // nor asks for a draw.
    if (bill == shown)
        return;
    shown = bill;
    // Has to follow the assignment, as it takes the booking id from `shown`.
    watchBooking();
    requestDraw();
}

void BillDetail::watchBooking()
{
    // With the same booking and a running watch, the loaded value stays. Starting over at each
    // change of the bill would put the booking back to loading and its live-bill answer back to
    // unknown.
    if (watchedBooking == shown.bookingId && bookingWatch.isActive())
        return;
    watchedBooking = shown.bookingId;
    // Reset before the new watch starts, so the former booking's answer can't decide this bill's
    // buttons while the new one loads.
    booking = AsyncValue<Booking>::loading();
    bookingWatch = container.watch(bookingProvider(shown.bookingId), this, [this](const AsyncValue<Booking> &value) {
        booking = value;
        requestDraw();
    });
}

bool BillDetail::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The blocks take their language from the context, so its arrival calls for a draw.
    if (contextArrived(this, event))
        requestDraw();
    return handled;
}

void BillDetail::requestDraw()
{
    drawSoon.ask();
}

std::optional<bool> BillDetail::bookingHasLiveBill() const
{
    // Gives three answers: none while the booking is loading or has failed, even if an older value
    // is still held, else whether it has a bill. "Not known yet" must stay apart from "no bill",
    // since the choice of buttons depends on it.
    if (!booking.hasValue() || booking.hasError())
        return std::nullopt;
    return booking.value().bill().has_value();
}

void BillDetail::draw()
{
    const Ctx &c = Ctx::of(this);
    // A block that starts to read something new needs it in here too, or a change of it won't
    // redraw. Of the booking only the live-bill answer counts, so its other changes leave the
    // blocks standing.
    Drawn now { shown, hotel, facts, myName, bookingHasLiveBill(), c.language };
    if (drawn == now)
        return;
    drawn = std::move(now);
    // Taken out of the column first, so that the clearing doesn't reach it. From here it has no
    // parent until `history` returns it for the column or deletes it, so that call has to be part
    // of each full draw.
    if (historyBlock)
        historyBlock->setParent(nullptr);
    clearLayout(column);
    QList<QWidget *> blocks { head(), cancelFacts(), actions() };
    if (shown.link)
        blocks << new LinkStatusLine(*shown.link);
    blocks << notes() << paper() << money() << oldCopies() << history();
    // Cancel facts, money, old copies and history are null when they have nothing to show; passing
    // over them leaves no empty gap in the column.
    for (QWidget *block : blocks)
        if (block)
            column->addWidget(block);
}

// The handlers ask for the anchor when they are clicked rather than keep one from the time of the
// draw.
QWidget *BillDetail::anchor() { return followUpAnchor(this); }

QWidget *BillDetail::head()
{
    const Ctx &c = Ctx::of(this);
    auto *number = new KitLabel(shown.number, 12.5, QFont::Bold, &TolloraColors::muted);
    QList<QWidget *> tags { number, kindChip(c, shown.gst), billChip(c, shown.cancelled(), shown.due, shown.giveBack) };
    if (!shown.edits.isEmpty()) {
        // One edit reads "Changed once", three read "Changed 3 times"; an unedited bill gets no
        // tag.
        const qint64 n = shown.edits.size();
        const QString count = L10nX::n(c, double(n));
        tags << new Tag(n == 1 ? tr2(c, u"Changed once"_s, u"একবার বদলানো"_s) : tr2(c, u"Changed "_s + count + u" times"_s, count + u" বার বদলানো"_s),
            Tone::Muted);
    }
    const QString mobile = showMobile(shown.mobile);
    auto *toBooking = new SmallButton(tr2(c, u"Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(shown.bookingNumber)),
        [this, id = shown.bookingId] { showBooking(container, router, anchor(), id); }, u"event"_s);
    toBooking->setObjectName(u"bill-detail-booking"_s);
    QList<QWidget *> lines { wrapped(tags), new KitLabel(shown.guestName, 22, QFont::Bold, &TolloraColors::ink),
        wrapped({ new KitLabel(mobile.isEmpty() ? u"—"_s : mobile, 13, QFont::Medium, &TolloraColors::muted), toBooking }) };
    if (shown.madeAt) {
        const QString when = relativeTime(c, *shown.madeAt);
        lines << new KitLabel(tr2(c, u"Made by "_s + shown.madeBy + u" · "_s + when, shown.madeBy + u" তৈরি করেছেন · "_s + when), 12.5,
            QFont::Normal, &TolloraColors::muted);
    }
    return stacked(lines, 6);
}

QWidget *BillDetail::cancelFacts()
{
    if (!shown.cancel)
        return nullptr;
    const Ctx &c = Ctx::of(this);
    const BillCancel &cancel = *shown.cancel;
    const QString when = relativeTime(c, cancel.at);
    QList<QWidget *> lines { new KitLabel(tr2(c, u"Cancelled by "_s + cancel.by + u" · "_s + when, cancel.by + u" বাতিল করেছেন · "_s + when),
                                 13.5, QFont::Bold, &TolloraColors::danger),
        new KitLabel(tr2(c, u"Reason: "_s, u"কারণ: "_s) + billCancelReason(c, cancel.reason, cancel.note), 13, QFont::Normal,
            &TolloraColors::ink) };
    // The id is copied into the handler, so the button doesn't depend on `shown`, which `setBill`
    // may have replaced by the time of the click.
    if (shown.remadeAs) {
        auto *again = new SmallButton(tr2(c, u"See the bill made again"_s, u"আবার তৈরি বিল দেখুন"_s),
            [this, id = *shown.remadeAs] { showBill(container, router, anchor(), id); }, u"receipt_long"_s);
        again->setObjectName(u"bill-detail-remade"_s);
        lines << wrapped({ again });
    }
    auto *box = new TintBox(&TolloraColors::dangerSoft, lines);
    box->setObjectName(u"bill-cancel-facts"_s);
    return box;
}

QWidget *BillDetail::actions()
{
    const Ctx &c = Ctx::of(this);
    const std::optional<bool> liveBill = bookingHasLiveBill();
    // One copy serves all the handlers below, so a click acts on the very bill whose sums the
    // button shows, even if `shown` has changed since.
    const Bill bill = shown;
    QList<QWidget *> buttons;
    // Which buttons appear, and in what order, is decided by `billDetailActions` from the bill,
    // the user's permissions and the live-bill answer; the loop only builds them.
    for (const BillDetailAction action : billDetailActions(bill, [this](const QString &key) { return can(key); }, liveBill)) {
        QWidget *button = nullptr;
        // There is no default case, so compilers that warn about unhandled enum values will point
        // here when an action is added. Without its own case, `button` would stay null and go into
        // the row like that.
        switch (action) {
        case BillDetailAction::giveBack:
            button = new GoButton(tr2(c, u"Give back "_s + L10nX::money(c, bill.giveBack), L10nX::money(c, bill.giveBack) + u" ফেরত দিন"_s),
                [this, bill] { openGiveBack(container, anchor(), bill); }, { .icon = u"undo"_s, .tone = GoTone::accent });
            button->setObjectName(u"bill-detail-back"_s);
            break;
        case BillDetailAction::takeMoney:
            button = new GoButton(tr2(c, u"Take money · "_s, u"টাকা নিন · "_s) + L10nX::money(c, bill.due),
                [this, bill] { openDuesPay(container, anchor(), std::nullopt, bill); },
                { .icon = u"account_balance_wallet"_s, .tone = GoTone::accent });
            button->setObjectName(u"bill-detail-take"_s);
            break;
        case BillDetailAction::print:
            button = new SmallButton(tr2(c, u"Print"_s, u"প্রিন্ট"_s), [this, bill] { openPrintSheet(container, anchor(), bill); },
                u"print"_s);
            break;
        case BillDetailAction::whatsapp:
            button = new SmallButton(tr2(c, u"WhatsApp"_s, u"হোয়াটসঅ্যাপ"_s),
                [this, bill] { openPrintSheet(container, anchor(), bill, true); }, u"chat"_s);
            break;
        case BillDetailAction::edit:
            button = new SmallButton(tr2(c, u"Edit bill"_s, u"বিল বদলান"_s),
                [this, bill] { openBillMaker(container, anchor(), bill.bookingId, { .edit = bill }); }, u"edit"_s);
            button->setObjectName(u"bill-detail-edit"_s);
            break;
        case BillDetailAction::cancel:
            button = new SmallButton(tr2(c, u"Cancel bill"_s, u"বিল বাতিল করুন"_s), [this, bill] { openCancelBill(container, anchor(), bill); },
                u"cancel"_s, {}, true);
            button->setObjectName(u"bill-detail-cancel"_s);
            break;
        case BillDetailAction::makeAgain:
            // The same maker opens as for an edit, but it gets the bill as `from` and not as
            // `edit`: the cancelled bill is what the new one starts from, not what is changed.
            button = new CreateButton(tr2(c, u"Make the bill again"_s, u"আবার বিল তৈরি করুন"_s),
                [this, bill] { openBillMaker(container, anchor(), bill.bookingId, { .from = bill }); }, true, {},
                u"bill-detail-again"_s);
            break;
        }
        buttons << button;
    }
    return wrapped(buttons);
}

QList<QWidget *> BillDetail::notes()
{
    const Ctx &c = Ctx::of(this);
    QList<QWidget *> shownNotes;
    // Cancelled bills and charges get neither the note on changing nor the one on cancelling.
    if (shown.cancelled() || shown.isCharge())
        return shownNotes;
    if (shown.editTill) {
        const QString day = BookingWordsX::day(c, *shown.editTill);
        // The permission matters only while the bill is still open for changes: without it the
        // note names who may change the bill, with it the last day. Once closed, the lock note
        // shows whatever the user's role.
        if (shown.editOpen && !can(u"bill.edit"_s)) {
            shownNotes << new LockNote(tr2(c, u"Changing a bill needs Owner, Admin or a role allowed to change bills."_s,
                u"বিল বদলাতে পারেন মালিক, অ্যাডমিন বা যাঁদের রোলে বিল বদলের অনুমতি আছে।"_s));
        } else if (shown.editOpen) {
            shownNotes << new LockNote(tr2(c, u"Can be changed till "_s + day + u" (before the GST return)."_s,
                                           day + u" পর্যন্ত বদলানো যাবে (জিএসটি রিটার্নের আগে)।"_s),
                u"schedule"_s);
        } else {
            // The month is that of the making, in local time, and of the check-out only when no
            // making time is known: a stay that ended on 31 March but was billed on 2 April speaks
            // of April bills.
            const QDate made = shown.madeAt ? shown.madeAt->toLocalTime().date() : shown.checkOut.date();
            const QString month = billMonth(c, made);
            shownNotes << new LockNote(tr2(c,
                month + u" bills were locked after "_s + day + u" for the GST return. To correct this one, cancel it and make it again."_s,
                month + u"-এর বিল জিএসটি রিটার্নের জন্য "_s + day + u"-এর পর লক। এটা ঠিক করতে বাতিল করে আবার বানান।"_s));
        }
        // Each branch above adds exactly one note, so the last is the one just made. A branch that
        // added none would leave `last()` to fail on an empty list.
        shownNotes.last()->setObjectName(u"bill-edit-lock"_s);
    }
    // Checked apart from the edit date, so a user who may neither change nor cancel sees both
    // notes.
    if (!can(u"bill.cancel"_s)) {
        shownNotes << new LockNote(tr2(c, u"Cancelling a bill needs Owner, Admin or a role allowed to cancel bills."_s,
            u"বিল বাতিল করতে পারেন মালিক, অ্যাডমিন বা যাঁদের রোলে অনুমতি আছে।"_s));
        shownNotes.last()->setObjectName(u"bill-cancel-lock"_s);
    }
    return shownNotes;
}

QWidget *BillDetail::paper()
{
    // Until the hotel's facts are here a loader stands in for the paper; their watch asks for a
    // draw when they come.
    if (!facts) {
        auto *waiting = new QWidget;
        columnOf(waiting)->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
        return waiting;
    }
    // The paper follows the bill's own language, not that of the screen: an English bill stays
    // English for a user who reads Bangla. Any code other than "bn" counts as English.
    const QString language = shown.language == u"bn"_s ? u"bn"_s : u"en"_s;
    return new BillTray(billDoc(shown, *facts, language, myName));
}

QWidget *BillDetail::money()
{
    // Without payments the whole block goes, the due box included.
    if (shown.payments.isEmpty())
        return nullptr;
    const Ctx &c = Ctx::of(this);
    QList<QWidget *> lines { new SectionLabel(tr2(c, u"Money"_s, u"টাকা"_s), { 0, 4, 0, 2 }) };
    for (const BillPayment &payment : shown.payments)
        lines << new PaymentRow(c, lineOf(payment));
    // A cancelled bill still lists the money taken on it but shows no due, nothing to give back
    // and no "Paid in full".
    if (!shown.cancelled())
        lines << dueBox(c, shown);
    return stacked(lines, 8);
}

QWidget *BillDetail::oldCopies()
{
    if (shown.edits.isEmpty())
        return nullptr;
    const Ctx &c = Ctx::of(this);
    QList<QWidget *> lines { new SectionLabel(
        tr2(c, u"Old copies"_s, u"পুরনো কপি"_s) + u" · "_s + L10nX::n(c, double(shown.edits.size())), { 0, 4, 0, 2 }) };
    // Walks the list backwards, so the edit stored last stands on top.
    for (auto edit = shown.edits.crbegin(); edit != shown.edits.crend(); ++edit) {
        const QString when = oldCopyWhen(c, edit->at);
        const QString title = tr2(c, u"Before the change of "_s + when, when + u"-এর বদলের আগে"_s);
        // Reads as the old total, an arrow, the new total, who changed it and why. The same line
        // is passed on with the title as the tile's last argument.
        const QString line = L10nX::money(c, edit->was) + u" → "_s + L10nX::money(c, edit->now) + u" · "_s + edit->by + u" · "_s
                             + billEditReason(c, edit->reason, edit->note);
        // Bill and edit are both copied, because the iterator points into `shown.edits`, which
        // `setBill` can replace before the tile is clicked.
        auto *tile = new ChoiceTile(titledLines(title, line, new GlyphView(u"chevron_right"_s, 20, &TolloraColors::muted)),
            { .mark = ChoiceMark::none }, [this, bill = shown, e = *edit] { openOldCopy(container, anchor(), bill, e); },
            title + u", "_s + line);
        tile->setObjectName(u"bill-old-"_s + QString::number(edit->no));
        lines << tile;
    }
    return stacked(lines, 8);
}

QWidget *BillDetail::history()
{
    if (!hotel || !can(u"activity.view"_s)) {
        // `draw` has already detached the block, so no parent would delete it.
        delete historyBlock;
        return nullptr;
    }
    const QString key = hotel->id() + u'/' + shown.number;
    // Only another hotel or bill number calls for a new block. An edit, a payment or a change of
    // language redraws the rest while the same history goes back into the column.
    if (!historyBlock || historyOf != key) {
        delete historyBlock;
        historyBlock = new BillHistory(container, hotel->id(), shown.number);
        historyOf = key;
    }
    return historyBlock;
}

BillHistory::BillHistory(ProviderContainer &container, const QString &hotelId, const QString &number, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bill-history"_s);
    QVBoxLayout *column = columnOf(this, 0);
    container.watch(billHistoryProvider(BillHistoryKey { hotelId, number }), this,
        [this, column](const AsyncValue<QList<ActivityItem>> &value) {
            // Each new value fills the column from empty, or its rows would pile up below the
            // earlier ones.
            clearLayout(column);
            // Loading, failed and empty are treated alike: the block hides with its heading, and a
            // history that can't be read shows no error here.
            const bool some = value.hasValue() && !value.hasError() && !value.value().isEmpty();
            setVisible(some);
            if (!some)
                return;
            const Ctx &c = Ctx::forMeasuring(this);
            column->addWidget(new SectionLabel(tr2(c, u"History of this bill"_s, u"এই বিলের ইতিহাস"_s), { 0, 4, 0, 2 }));
            const QList<ActivityItem> &items = value.value();
            // The type of `std::min` is spelled out because `shownAtMost` and `size()` may differ
            // in type, which the template can't deduce. Items beyond the limit are left out, and a
            // shorter list shows whole.
            for (int at = 0; at < std::min<int>(shownAtMost, items.size()); ++at)
                column->addWidget(new ActivityRow(items[at], at > 0, {}, false));
        });
}
