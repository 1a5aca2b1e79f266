/*
 * Takes one payment against a guest's unpaid bills and shows how it spreads over them. The
 * constructor watches the dues, and each new value asks for a redraw; draw then works out the
 * group, the ticks and the amount again from the kept state. Ticks are held by bill id, and
 * amount() gives the same figure to the button, the rows, the foot and save. save checks the
 * figure, sends it through writeOnce, then refreshes the bills and closes the window, or stays
 * open with an error.
 */
#include "dues_pay_panel.h"

#include "choice_tile.h"
#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_views.h"
#include "features/bookings/booking_state.h"
#include "money_rules.h"
#include "core/widgets/form/write_once.h"
#include "features/bills/bill_writes_found.h"
#include "panel_box.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal duesLoaderSize = 56;
constexpr int duesRowGap = 8;

// A number that showMobile turns into nothing is shown as a dash, so the guest line never ends in
// a blank.
QString mobileShown(const QString &mobile)
{
    const QString shown = showMobile(mobile);
    return shown.isEmpty() ? u"—"_s : shown;
}

// What a ticked row takes, or a dash for an unticked one.
QWidget *shareView(const Ctx &c, bool isTicked, double share, double due)
{
    if (!isTicked)
        return new KitLabel(u"—"_s, 13, QFont::Bold, &TolloraColors::muted);
    // splitOldestFirst gives a bill at most its due, so a fully paid row has a share equal to the
    // due.
    if (share >= due)
        return new KitLabel(tr2(c, u"Cleared"_s, u"শোধ"_s), 13, QFont::Bold, &TolloraColors::ok);
    // A part share shows both figures: 200 taken of a due of 500 reads 200 with 300 left. A ticked
    // bill the money does not reach shows zero taken and its whole due left.
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 2);
    auto *taken = new KitLabel(L10nX::money(c, share), 13, QFont::Bold, &TolloraColors::ink);
    taken->setAlignment(Qt::AlignRight);
    const QString rest = L10nX::money(c, due - share);
    auto *left = new KitLabel(tr2(c, rest + u" left"_s, u"বাকি থাকবে "_s + rest), 12, QFont::Medium, &TolloraColors::accentInk);
    left->setAlignment(Qt::AlignRight);
    column->addWidget(taken);
    column->addWidget(left);
    return box;
}

} // namespace

// A bill without an id gets an empty one, and a bill without a made time takes `now`. The group's
// due is this one bill's due.
DueGroup groupOfBill(const Bill &bill, const QDateTime &now)
{
    DueGroup group;
    group.mobile = bill.mobile;
    group.name = bill.guestName;
    group.due = bill.due;
    DueBill due;
    due.id = bill.id.value_or(QString());
    due.number = bill.number;
    due.bookingId = bill.bookingId;
    due.madeAt = bill.madeAt.value_or(now);
    due.total = bill.total;
    due.due = bill.due;
    group.bills = { due };
    return group;
}

DuesPayPanel::DuesPayPanel(ProviderContainer &container, std::optional<DueGroup> group, std::optional<Bill> only, bool sheet)
    : MoneyPanel(container,
          { .sheet = sheet,
              .help = u"money-and-dues"_s,
              .goIcon = u"account_balance_wallet"_s,
              .goTone = GoTone::create,
              .goKey = u"dues-go"_s,
              .followsBoard = false },
          u"dues-amount"_s)
    , given(std::move(group))
    , only(std::move(only))
{
    // An update without a value clears the list, so group() falls back to what the window was
    // opened with until a value comes again.
    container.watch(duesProvider, this, [this](const AsyncValue<QList<DueGroup>> &value) {
        dues = value.hasValue() ? std::optional(value.value()) : std::nullopt;
        requestDraw();
    });
}

// Looks the group up afresh on each call, so callers see the newest dues. A given group is matched
// by mobile, a single bill by its id. In the second case the whole group holding that bill comes
// back, so the guest's other unpaid bills are offered too.
std::optional<DueGroup> DuesPayPanel::group() const
{
    if (given) {
        if (dues)
            for (const DueGroup &known : *dues)
                if (known.mobile == given->mobile)
                    return known;
        return given;
    }
    if (!only)
        return std::nullopt;
    const QString id = only->id.value_or(QString());
    if (dues)
        for (const DueGroup &known : *dues)
            for (const DueBill &bill : known.bills)
                if (bill.id == id)
                    return known;
    return groupOfBill(*only, now());
}

// Positions come out in ascending order and are valid only for the group passed in. A ticked id
// that is no longer in the group yields no position, so it is neither counted nor paid.
QList<int> DuesPayPanel::tickedPositions(const DueGroup &shown) const
{
    QList<int> positions;
    for (int at = 0; at < shown.bills.size(); ++at)
        if (ticked && ticked->contains(shown.bills[at].id))
            positions.append(at);
    return positions;
}

double DuesPayPanel::tickedTotal() const
{
    const std::optional<DueGroup> shown = group();
    double total = 0;
    if (shown)
        for (int at : tickedPositions(*shown))
            total += shown->bills[at].due;
    return total;
}

// With 999.60 due and nothing typed, the box reads 1000 but this gives 999.60, so the bills are
// cleared exactly. Once typed in, the box's own figure counts.
double DuesPayPanel::amount() const { return boxStandsFor(typed, amountBox->text(), tickedTotal()); }

// Does nothing until draw has set the first ticks. The last remaining tick cannot be taken off,
// though tapping it still drops a typed amount. Clearing `typed` lets the next draw fill the box
// with the new total.
void DuesPayPanel::tick(const QString &billId)
{
    if (!ticked)
        return;
    if (!ticked->contains(billId))
        ticked->insert(billId);
    else if (ticked->size() > 1)
        ticked->remove(billId);
    typed = false;
    _error.clear();
    requestDraw();
}

QList<QWidget *> DuesPayPanel::draw()
{
    const Ctx &c = ctx();
    const std::optional<DueGroup> shown = group();
    // With neither a given group nor a bill there is nothing to pay, so the button stays off
    // behind a loader.
    if (!shown) {
        setTitle(tr2(c, u"Take money"_s, u"টাকা নিন"_s));
        setGo(tr2(c, u"Take money"_s, u"টাকা নিন"_s), false);
        auto *waiting = new QWidget;
        columnOf(waiting)->addWidget(new BrandLoader(duesLoaderSize), 0, Qt::AlignCenter);
        return { waiting };
    }
    // Runs only on the first draw that has a group, which is why later redraws keep the user's
    // ticks. A window opened for one bill ticks just that bill, otherwise all are ticked. A bill
    // that joins the group later starts unticked.
    if (!ticked) {
        ticked.emplace();
        for (const DueBill &bill : shown->bills)
            if (!only || bill.id == only->id)
                ticked->insert(bill.id);
    }
    startOnFirstMode();
    const double total = tickedTotal();
    // The box is refilled only while the user has not typed, so a reload of the dues does not
    // overwrite a typed amount. This must follow the ticks, since the total depends on them.
    if (!typed)
        fill(amountBox, QString::number(std::llround(total)));
    const double sent = amount();
    setTitle(tr2(c, u"Take money · "_s, u"টাকা নিন · "_s) + shown->name);
    // A typed zero, or text that gives no amount, drops the figure from the label and switches the
    // button off.
    setGo(sent > 0 ? tr2(c, u"Take "_s + L10nX::money(c, sent), L10nX::money(c, sent) + u" নিন"_s)
                   : tr2(c, u"Take money"_s, u"টাকা নিন"_s),
        sent > 0);

    const QString count = billCount(c, shown->bills.size());
    const QString due = L10nX::money(c, shown->due);
    auto *box = new PanelBox(boxLines(shown->name,
        tr2(c, count + u" · "_s + due + u" due"_s, count + u" · বাকি "_s + due) + u" · "_s + mobileShown(shown->mobile)));

    auto *bills = new FieldBox(tr2(c, u"Oldest bill first"_s, u"পুরনো বিল আগে"_s), billRows(*shown),
        tr2(c, u"The money goes to the oldest bill first. Untick a bill to leave it, or type less to pay part."_s,
            u"টাকা আগে পুরনো বিলে যাবে। কোনো বিল বাদ দিতে টিক তুলে দিন, বা কম লিখে কিছুটা নিন।"_s));
    return { box,
        pairRow({ amountField(tr2(c, u"Amount"_s, u"টাকা"_s)), modeField(tr2(c, u"How they paid"_s, u"কীভাবে দিলেন"_s)) },
            sheet()),
        bills };
}

// Builds the rows anew from the current ticks and amount, so after any change each tile shows its
// new share.
QWidget *DuesPayPanel::billRows(const DueGroup &shown)
{
    const Ctx &c = ctx();
    QList<double> owed;
    // All bills go in, ticked or not, so that shares[at] belongs to shown.bills[at]. The list is
    // not sorted here: its order decides which bill is paid first and must be oldest first.
    for (const DueBill &bill : shown.bills)
        owed.append(bill.due);
    const QList<int> positions = tickedPositions(shown);
    const QList<double> shares = splitOldestFirst(amount(), owed, QSet<int>(positions.cbegin(), positions.cend()));
    auto *rows = new QWidget;
    QVBoxLayout *column = columnOf(rows, duesRowGap);
    for (int at = 0; at < shown.bills.size(); ++at) {
        const DueBill &bill = shown.bills[at];
        const bool isTicked = positions.contains(at);
        const QString line = BookingWordsX::day(c, bill.madeAt.toLocalTime().date()) + u" · "_s
                             + tr2(c, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(c, bill.due);
        // The tap holds a copy of the id, because `bill` refers into a group that is gone once
        // draw returns, while the tile lives on.
        auto *tile = new ChoiceTile(titledLines(bill.number, line, shareView(c, isTicked, shares[at], bill.due)),
            { .mark = ChoiceMark::tick, .chosen = isTicked }, [this, id = bill.id] { tick(id); },
            bill.number + u", "_s + line);
        tile->setObjectName(u"dues-pick-"_s + bill.number);
        column->addWidget(tile);
    }
    return rows;
}

QList<QWidget *> DuesPayPanel::figures()
{
    const std::optional<DueGroup> shown = group();
    if (!sheet() || !shown)
        return {};
    const Ctx &c = ctx();
    return { new FootFigure(billCount(c, tickedPositions(*shown).size()), L10nX::money(c, amount())) };
}

QCoro::Task<> DuesPayPanel::save()
{
    // This copy is used through to the end, so the message and the refresh speak of the group as
    // it was when sent, even if the dues reload during the wait.
    const std::optional<DueGroup> shown = group();
    if (!shown)
        co_return;
    const Ctx &c = ctx();
    const double sent = amount();
    // The check also makes sure a mode is chosen, which the `*mode` below relies on.
    _error = paymentProblem(c, sent, tickedTotal(), mode);
    if (!_error.isEmpty()) {
        requestDraw();
        co_return;
    }
    QStringList ids;
    for (int at : tickedPositions(*shown))
        ids.append(shown->bills[at].id);
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    const QString how = *mode;
    // What each bill owed is noted before sending, because the dues can change once the payment is
    // made; paymentFound gets these figures with the amount sent.
    QList<DueBefore> before;
    for (int at : tickedPositions(*shown))
        before.append({ .billId = shown->bills[at].id, .due = shown->bills[at].due });
    QString failure;
    // The request and the lookup capture their values by copy, so ticks or typing changed during
    // the wait do not alter what is sent. `failure` is filled by reference and read after the
    // wait.
    auto writing = writeOnce<QList<PayPart>>(this, payment,
        QJsonObject { { u"billIds"_s, QJsonArray::fromStringList(ids) }, { u"amount"_s, sent }, { u"mode"_s, how } },
        [api, ids, sent, how](WriteKey key) { return api->pay(ids, sent, how, std::move(key)); }, [this]() -> const Ctx & { return ctx(); },
        failure, [api, before, sent] { return paymentFound(api, before, sent); });
    const std::optional<QList<PayPart>> parts = co_await writing;
    // The panel may be destroyed or its window closed during the wait, so no member may be used
    // before this check.
    if (!alive || !frame())
        co_return;
    // An unconfirmed payment may still have gone through, so the bills are read again even though
    // an error is shown. The ticks, amount and mode are left as they were for another try.
    if (!parts) {
        if (payment.isUnconfirmed())
            refreshBills(container, only ? only->id : std::nullopt);
        _error = failure;
        requestDraw();
        co_return;
    }
    refreshBills(container, only ? only->id : std::nullopt,
        shown->bills.size() == 1 ? std::optional(shown->bills.first().bookingId) : std::nullopt);
    // Every bill of the group and its booking is dropped from the cache, including the unticked
    // ones.
    for (const DueBill &bill : shown->bills) {
        container.invalidate(billProvider(bill.id));
        container.invalidate(bookingProvider(bill.bookingId));
    }
    const Ctx &now = ctx();
    const QString money = L10nX::money(now, sent);
    const QString count = billCount(now, parts->size());
    toast(tr2(now, u"Took "_s + money + u" from "_s + shown->name + u" for "_s + count,
        shown->name + u"-এর কাছ থেকে "_s + count + u"-এর জন্য "_s + money + u" নেওয়া হলো"_s));
    Overlay::close(frame(), {});
}
