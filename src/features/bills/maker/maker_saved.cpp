// The bill maker once the bill is stored: its figures, the rest of the money taken or money
// given back, print or send, and the paper.

#include "bill_maker.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/write_once.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_screens.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_views.h"
#include "features/bills/bill_writes_found.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Equal stretches on both sides keep the views together in the middle. The box is made without a
// parent, so the caller must put it into a layout.
QWidget *centredRow(const QList<QWidget *> &views, int gap = 18)
{
    auto *box = new QWidget;
    QHBoxLayout *row = rowOf(box, gap);
    row->addStretch(1);
    for (QWidget *view : views)
        row->addWidget(view);
    row->addStretch(1);
    return box;
}

} // namespace

// Both the right and an open due are needed. prefillAmounts, moneyBox and savedEnter all ask here,
// so the box, the button and Enter agree on what is offered.
bool BillMaker::takeAllowed(const Bill &bill) const { return can(u"money.collect"_s) && bill.due > 0; }

bool BillMaker::giveBackAllowed(const Bill &bill) const { return can(u"money.refund"_s) && bill.giveBack > 0; }

// An untouched box stands for the exact figure, whatever rounded amount it shows.
double BillMaker::amountOf(MoneyInput *input, bool touched, double figure) const
{
    // Typed text that is no number counts as 0, which leaves the button without an action. With a
    // due of 1180.40 the untouched box shows 1180, yet 1180.40 is taken; once touched, the typed
    // figure counts.
    return touched ? typedNumber(input->text()).value_or(0) : figure;
}

void BillMaker::prefillAmounts(const Bill &bill)
{
    // A touched box is left alone, or each redraw would write over what the user is typing.
    // llround rounds halves away from zero, so 1180.50 shows as 1181.
    const auto prefill = [this](const QString &key, bool allowed, bool touched, double figure) {
        if (allowed && !touched)
            fill(field(key), QString::number(std::llround(figure)));
    };
    prefill(u"bill-back-amount"_s, giveBackAllowed(bill), backTouched, bill.giveBack);
    prefill(u"bill-pay-amount"_s, takeAllowed(bill), takeTouched, bill.due);
}

QList<QWidget *> BillMaker::savedView(const Bill &bill)
{
    const Ctx &c = ctx();
    // The first mode is only a default and never replaces a choice already made. With no modes at
    // all it stays empty, and refusedMoney then stops the write.
    if (!paymentMode && !paymentModes.isEmpty())
        paymentMode = paymentModes.first();
    // Filled before moneyBox places the inputs, so that they already show the figures of this
    // bill.
    prefillAmounts(bill);
    auto *left = new QWidget;
    QVBoxLayout *column = columnOf(left, 16);
    auto *pill = new KitLabel(bill.number, 13, QFont::Bold, &TolloraColors::ink);
    column->addWidget(centredRow({ new GlyphView(u"check_circle"_s, 28, &TolloraColors::ok),
        new KitLabel(changed_ ? tr2(c, u"Bill changed"_s, u"বিল বদলানো হলো"_s) : tr2(c, u"Bill saved"_s, u"বিল সেভ হয়েছে"_s), 20,
            QFont::Bold, &TolloraColors::ink),
        pill }, 10));
    if (changed_ && !bill.edits.isEmpty()) {
        const BillEdit &last = bill.edits.last();
        auto *was = new KitLabel(tr2(c, u"Was "_s + L10nX::money(c, last.was) + u" · now "_s + L10nX::money(c, last.now),
                                     u"আগে "_s + L10nX::money(c, last.was) + u" · এখন "_s + L10nX::money(c, last.now)),
            13, QFont::Medium, &TolloraColors::muted);
        was->setAlignment(Qt::AlignCenter);
        column->addWidget(was);
    }
    QList<QWidget *> figures { new Figure(tr2(c, u"Bill total"_s, u"বিলের মোট"_s), L10nX::money(c, bill.total)) };
    if (bill.gst)
        figures << new Figure(u"GST"_s, money2(c, bill.tax));
    figures << new Figure(tr2(c, u"Paid"_s, u"জমা"_s), L10nX::money(c, bill.paid));
    // Money to give back takes the place of the due, in the same order of cases as moneyBox and
    // savedFoot.
    if (bill.giveBack > 0)
        figures << new Figure(tr2(c, u"To give back"_s, u"ফেরত দিতে হবে"_s), L10nX::money(c, bill.giveBack), &TolloraColors::accentInk);
    else
        figures << new Figure(tr2(c, u"Due"_s, u"বাকি"_s), L10nX::money(c, bill.due),
            bill.due > 0 ? &TolloraColors::accentInk : &TolloraColors::ok);
    column->addWidget(centredRow(figures, 28));
    column->addWidget(moneyBox(bill));

    QList<QWidget *> sends;
    const QString id = bill.id.value_or(QString());
    const auto offer = [&](const QString &label, const QString &icon, const QString &key, bool send) {
        // An empty action means the sheet can't be opened this way, so its button is left out
        // instead of being shown dead.
        if (BillAction open = printSheetAction(container, this, id, send)) {
            auto *button = new SmallButton(label, std::move(open), icon);
            button->setObjectName(key);
            sends << button;
        }
    };
    offer(tr2(c, u"Print"_s, u"প্রিন্ট"_s), u"print"_s, u"bill-print"_s, false);
    offer(tr2(c, u"WhatsApp"_s, u"হোয়াটসঅ্যাপ"_s), u"chat"_s, u"bill-whatsapp"_s, true);
    offer(tr2(c, u"PDF"_s, u"পিডিএফ"_s), u"picture_as_pdf"_s, u"bill-pdf"_s, true);
    if (!sends.isEmpty())
        column->addWidget(centredRow(sends, 8));
    if (changed_) {
        auto *again = new KitLabel(tr2(c, u"Give the guest the new bill: print it or send it again."_s,
                                       u"অতিথিকে নতুন বিল দিন: আবার প্রিন্ট করুন বা পাঠান।"_s),
            13, QFont::Normal, &TolloraColors::muted);
        again->setAlignment(Qt::AlignCenter);
        column->addWidget(again);
    }
    column->addStretch(1);
    QWidget *shown = paperOf(bill);
    // The view is drawn again after every payment; each of its scrolls stays where it was.
    QList<int> were;
    // Positions are read before the list is cleared and new pages join it. A scroll area that has
    // since been deleted reads as null through its QPointer and counts as 0.
    for (const QPointer<QScrollArea> &scroll : std::as_const(savedScrolls))
        were << (scroll ? scroll->verticalScrollBar()->value() : 0);
    savedScrolls.clear();
    const auto scrolled = [this, &were](QWidget *content) {
        QScrollArea *scroll = scrollPage(content);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The size of savedScrolls is the index of the page being built, so pages must be made in
        // the same order on every draw. With the left at 120 and the right at 300, the left is
        // built at size 0 and gets 120, then the right at size 1 gets 300. On the first draw the
        // list is empty and value() gives 0.
        restoreScroll(scroll, were.value(savedScrolls.size()));
        savedScrolls << scroll;
        return scroll;
    };
    // A sheet has one column with the paper under the figures, and so one scroll. Otherwise the
    // paper has a column of its own that scrolls apart from the money.
    if (sheet) {
        if (shown)
            column->addWidget(shown);
        return { scrolled(left) };
    }
    auto *both = new QWidget;
    QHBoxLayout *columns = rowOf(both, 24);
    columns->addWidget(scrolled(left), 10);
    auto *right = new QWidget;
    QVBoxLayout *paperColumn = columnOf(right);
    if (shown)
        paperColumn->addWidget(shown);
    paperColumn->addStretch(1);
    columns->addWidget(scrolled(right), 11);
    return { both };
}

// Picks one of four states, with money to give back ahead of money due: the give-back form, a note
// for those who may not give back, the form for taking the rest, or a plain due bar.
QWidget *BillMaker::moneyBox(const Bill &bill)
{
    const Ctx &c = ctx();
    const auto modesField = [this, &c] {
        // Picking a mode only stores it and asks for a redraw; the new chips then show the choice,
        // and takeRest or giveBack reads it when the write starts.
        return new FieldBox(tr2(c, u"How they paid"_s, u"কীভাবে দিলেন"_s), new ModeChips(c, paymentModes, paymentMode, [this](const QString &mode) {
            paymentMode = mode;
            requestRebuild();
        }));
    };
    // The input is looked up by its key and put into a new box on each draw, while its error comes
    // from faults, where the money steps store it under "pay" or "back".
    const auto amountField = [this, &c](const QString &key, const QString &fault) {
        SetupInput *input = field(key);
        input->setError(faults.contains(fault));
        // Shown explicitly, because Qt keeps a child that was hidden by itself hidden even when
        // its new parent appears.
        input->show();
        auto *box = new FieldBox(tr2(c, u"Amount"_s, u"টাকা"_s), input, {}, faults.value(fault));
        box->setFixedWidth(180);
        return box;
    };
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 12);
    if (bill.giveBack > 0 && giveBackAllowed(bill)) {
        // The cast relies on the field under this key being a MoneyInput. The amount is worked out
        // once per draw, so the button's label and its click use the same figure.
        const double amount = amountOf(static_cast<MoneyInput *>(field(u"bill-back-amount"_s)), backTouched, bill.giveBack);
        column->addWidget(new KitLabel(tr2(c, L10nX::money(c, bill.giveBack) + u" paid over the bill: give it back"_s,
                                           u"বিলের চেয়ে "_s + L10nX::money(c, bill.giveBack) + u" বেশি জমা: ফেরত দিন"_s),
            15, QFont::Bold, &TolloraColors::ink));
        column->addWidget(amountField(u"bill-back-amount"_s, u"back"_s));
        column->addWidget(modesField());
        auto *go = new GoButton(tr2(c, u"Give back "_s + L10nX::money(c, amount), L10nX::money(c, amount) + u" ফেরত দিন"_s),
            amount > 0 ? std::function<void()>([this, bill, amount] { giveBack(bill, amount); }) : std::function<void()>(),
            { .icon = u"undo"_s, .busy = saving, .tone = GoTone::accent });
        go->setObjectName(u"bill-back-go"_s);
        column->addWidget(go);
        column->addWidget(new KitLabel(tr2(c, u"Or later, from the bill on Bills & dues."_s, u"বা পরে, বিল ও বাকি পেজে বিল থেকে।"_s),
            12.5, QFont::Normal, &TolloraColors::muted));
    } else if (bill.giveBack > 0) {
        column->addWidget(new WarnNote(tr2(c, L10nX::money(c, bill.giveBack) + u" paid over the bill. Giving it back needs Owner, Admin or Manager."_s,
                                           u"বিলের চেয়ে "_s + L10nX::money(c, bill.giveBack) + u" বেশি জমা। ফেরত দিতে পারেন মালিক, অ্যাডমিন বা ম্যানেজার।"_s),
            u"undo"_s));
    } else if (takeAllowed(bill)) {
        const double amount = amountOf(static_cast<MoneyInput *>(field(u"bill-pay-amount"_s)), takeTouched, bill.due);
        column->addWidget(new KitLabel(tr2(c, u"Take the rest now"_s, u"বাকিটা এখন নিন"_s), 15, QFont::Bold, &TolloraColors::ink));
        column->addWidget(amountField(u"bill-pay-amount"_s, u"pay"_s));
        column->addWidget(modesField());
        auto *go = new GoButton(tr2(c, u"Take "_s + L10nX::money(c, amount), L10nX::money(c, amount) + u" নিন"_s),
            amount > 0 ? std::function<void()>([this, bill, amount] { takeRest(bill, amount); }) : std::function<void()>(),
            { .icon = u"account_balance_wallet"_s, .busy = saving, .tone = GoTone::create });
        go->setObjectName(u"bill-pay-go"_s);
        column->addWidget(go);
        column->addWidget(new KitLabel(tr2(c, u"Or let it wait: it stays on the bill, and Bills & dues shows it under "_s + bill.guestName + u"."_s,
                                           u"বা রেখে দিন: বাকি বিলেই থাকবে, “বিল ও বাকি”-তে "_s + bill.guestName + u"-এর নামে দেখা যাবে।"_s),
            12.5, QFont::Normal, &TolloraColors::muted));
    } else {
        // Reached when nothing is due, and also when something is due but the user may not collect
        // it.
        column->addWidget(new DueBar(bill.due));
    }
    return box;
}

QList<QWidget *> BillMaker::savedFoot(const Bill &bill)
{
    const Ctx &c = ctx();
    auto *done = new GoButton(tr2(c, u"Done"_s, u"হয়ে গেছে"_s), [this] { Overlay::close(this, {}); }, { .tone = GoTone::primary });
    done->setObjectName(u"bill-done"_s);
    QList<QWidget *> figures;
    // Only the sheet repeats the open figure in its foot, where it stays apart from the scrolled
    // column.
    if (sheet)
        figures << (bill.giveBack > 0
                ? new FootFigure(tr2(c, u"To give back"_s, u"ফেরত দিতে হবে"_s), L10nX::money(c, bill.giveBack), &TolloraColors::accentInk)
                : new FootFigure(tr2(c, u"Due"_s, u"বাকি"_s), L10nX::money(c, bill.due)));
    return { new DeskFoot({ .sheet = sheet, .figures = figures, .main = done, .mainOnly = true }) };
}

// Watches the stored bill and puts each finished reading into savedBill. Assigning savedWatch
// replaces the watch held before.
void BillMaker::followSaved(const QString &id)
{
    savedWatch = container.watch(billProvider(id), this, [this](const AsyncValue<Bill> &value) {
        // A value that is still loading may carry the old figures, and taking it would offer money
        // again that was just paid. Without a savedBill there is no saved view to update.
        if (!value.hasValue() || value.isLoading() || !savedBill)
            return;
        savedBill = value.value();
        // Lets prefillAmounts write the fresh due into the box on the redraw, also after takeRest
        // has left it empty.
        takeTouched = false;
        requestRebuild();
    });
}

// For a write whose outcome is unknown: the bill is read again, so that the stored figures and not
// those on screen tell what is still open.
void BillMaker::showStoredAgain(const Bill &bill)
{
    refreshBills(container, bill.id, bill.bookingId);
    followSaved(bill.id.value_or(QString()));
}

// Enter does what the visible button would do, with giving back first, and closes when there is
// nothing to do. A due of 500 with an untouched box takes 500; with 0 typed it closes. savedBill
// must be set, as it is dereferenced unchecked.
void BillMaker::savedEnter()
{
    const Bill bill = *savedBill;
    const double back = amountOf(static_cast<MoneyInput *>(field(u"bill-back-amount"_s)), backTouched, bill.giveBack);
    const double take = amountOf(static_cast<MoneyInput *>(field(u"bill-pay-amount"_s)), takeTouched, bill.due);
    if (giveBackAllowed(bill) && back > 0)
        giveBack(bill, back);
    else if (takeAllowed(bill) && take > 0)
        takeRest(bill, take);
    else
        Overlay::close(this, {});
}

// Stores the fault and redraws only when it returns true. The limit itself passes: with 500 open,
// 500 goes through and 501 is refused. An amount over the limit is reported before a missing mode.
bool BillMaker::refusedMoney(const QString &key, double amount, double most)
{
    const Ctx &c = ctx();
    QString fault;
    if (amount > most)
        fault = tr2(c, u"More than the due ("_s + L10nX::money(c, most) + u')', u"বাকির চেয়ে বেশি ("_s + L10nX::money(c, most) + u')');
    else if (!paymentMode)
        fault = tr2(c, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s);
    if (fault.isEmpty())
        return false;
    faults.insert(key, fault);
    requestRebuild();
    return true;
}

// The common gate before money moves. Null means that nothing was started; otherwise saving is
// already true, and the caller must clear it once the write has ended.
std::shared_ptr<BillApi> BillMaker::startMoney(const QString &key, double amount, double most)
{
    // The order matters: a second click or Enter during a write ends here without touching faults,
    // and an amount of 0 or less is dropped without a message.
    if (saving || amount <= 0 || refusedMoney(key, amount, most))
        return nullptr;
    std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api) {
        faults.insert(key, errorText(Ctx::of(this), QString()));
        requestRebuild();
        return nullptr;
    }
    // Set before the caller first waits, so no second write can slip in between.
    saving = true;
    requestRebuild();
    return api;
}

void BillMaker::showMoneyFailure(const QString &key, const ActionKey &action, const Bill &bill, const QString &failure)
{
    // An unconfirmed write may have reached the store, so the bill is followed again before anyone
    // retries on old figures.
    if (action.isUnconfirmed())
        showStoredAgain(bill);
    faults.insert(key, failure);
    requestRebuild();
}

// The bill is taken by value because the coroutine outlives the call, and a watch may replace
// savedBill while it waits.
QCoro::Task<> BillMaker::takeRest(Bill bill, double amount)
{
    const std::shared_ptr<BillApi> api = startMoney(u"pay"_s, amount, bill.due);
    if (!api)
        co_return;
    // Checked after each wait: the maker may have been closed meanwhile, and then no member may be
    // touched.
    const Alive alive(this);
    const QString id = bill.id.value_or(QString());
    // startMoney has already refused an empty mode, so this can be dereferenced. The copy keeps a
    // chip picked during the write from changing what is sent.
    const QString mode = *paymentMode;
    const QList<DueBefore> before { { .billId = id, .due = bill.due } };
    QString failure;
    // The callbacks hold api by value, which keeps it alive through the wait. The context is
    // fetched anew when asked for, and failure carries the text back for showMoneyFailure.
    auto paying = writeOnce<QList<PayPart>>(this, payAction,
        QJsonObject { { u"billId"_s, id }, { u"amount"_s, amount }, { u"mode"_s, mode } },
        [api, id, amount, mode](WriteKey key) { return api->pay({ id }, amount, mode, std::move(key)); },
        [this]() -> const Ctx & { return Ctx::of(this); }, failure,
        [api, before, amount] { return paymentFound(api, before, amount); });
    const bool paid = bool(co_await paying);
    if (!alive)
        co_return;
    std::optional<Bill> again;
    if (paid) {
        // A failed reading must not turn a taken payment into a failure, so the exception ends
        // here and again stays empty. saving is still true, which keeps the button busy meanwhile.
        try {
            auto reading = api->get(id);
            again = co_await reading;
        } catch (const std::exception &) {
            // Followed below once the bills are read again.
        }
        if (!alive)
            co_return;
    }
    saving = false;
    if (!paid) {
        showMoneyFailure(u"pay"_s, payAction, bill, failure);
        co_return;
    }
    // The money is taken even when the bill could not be read again: it is never offered twice,
    // and the figures follow once the bills are read again.
    refreshBills(container, id, bill.bookingId);
    const Ctx &now = Ctx::of(this);
    Toast::show(this, tr2(now, u"Took "_s + L10nX::money(now, amount) + u" for "_s + bill.number,
                          bill.number + u"-এর "_s + L10nX::money(now, amount) + u" নেওয়া হলো"_s));
    fill(field(u"bill-pay-amount"_s), QString());
    // With the new bill at hand the box is free to be filled again: of 500 due with 200 taken, the
    // redraw shows 300.
    if (again) {
        savedBill = again;
        takeTouched = false;
    } else {
        // The box stays empty until the bill is read again.
        takeTouched = true;
        // Until a finished reading arrives savedBill still holds the old due, but amountOf reads
        // the empty touched box as 0, so neither the button nor Enter can take it again.
        followSaved(id);
    }
    faults.remove(u"pay"_s);
    requestRebuild();
}

// Runs like takeRest, but the write answers with the changed bill itself, so no second reading is
// needed.
QCoro::Task<> BillMaker::giveBack(Bill bill, double amount)
{
    const std::shared_ptr<BillApi> api = startMoney(u"back"_s, amount, bill.giveBack);
    if (!api)
        co_return;
    const Alive alive(this);
    const QString id = bill.id.value_or(QString());
    const QString mode = *paymentMode;
    // The figure from before the write, which giveBackFound gets together with the amount.
    const double toGiveBack = bill.giveBack;
    QString failure;
    auto giving = writeOnce<Bill>(this, backAction,
        QJsonObject { { u"billId"_s, id }, { u"amount"_s, amount }, { u"mode"_s, mode } },
        [api, id, amount, mode](WriteKey key) { return api->giveBack(id, amount, mode, std::move(key)); },
        [this]() -> const Ctx & { return Ctx::of(this); }, failure,
        [api, id, toGiveBack, amount] { return giveBackFound(api, id, toGiveBack, amount); });
    const std::optional<Bill> answer = co_await giving;
    if (!alive)
        co_return;
    saving = false;
    if (!answer) {
        showMoneyFailure(u"back"_s, backAction, bill, failure);
        co_return;
    }
    refreshBills(container, answer->id, answer->bookingId);
    const Ctx &now = Ctx::of(this);
    Toast::show(this, tr2(now, u"Gave back "_s + L10nX::money(now, amount) + u" to "_s + bill.guestName,
                          bill.guestName + u"-কে "_s + L10nX::money(now, amount) + u" ফেরত দেওয়া হলো"_s));
    // The answer becomes the shown bill and the box is released for prefilling: of 300 to give
    // back with 100 returned, the redraw shows 200.
    savedBill = answer;
    backTouched = false;
    fill(field(u"bill-back-amount"_s), QString());
    faults.remove(u"back"_s);
    requestRebuild();
}
