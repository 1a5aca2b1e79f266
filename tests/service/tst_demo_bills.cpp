/*
 * Reads and writes the bills of the demo service's two sample hotels and checks that figures,
 * dues, payments and history agree with one another. BillsDemo holds the demo process and the
 * desk; its answer() waits for a request and gives the value or nothing, so a refusal shows as an
 * empty result. faultOf() works a bill out again from its rows, taxes and payments and names the
 * first mismatch. Every test makes its own BillsDemo and must call ready() before any request,
 * since that signs the desk in. Several tests find their sample bill by a property, such as money
 * to give back or an open edit.
 */
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_api.h"
#include "features/bookings/booking.h"
#include "test_main.h"

#include <cmath>

namespace {

// The owner signed in on the demo, reading and writing one hotel's bills through the client's
// own requests, so an answer of the wrong shape fails here as it would on a desk.
struct BillsDemo {
    // The URL is checked first, so no sign-in is tried when the demo gave no valid address.
    bool ready() { return demo.baseUrl.isValid() && desk.signedIn(); }
    // Gives a new BillApi on each call. Used inline, as in answer(bills(id).dues()), it lives
    // until the whole expression ends and so outlasts the wait in answer(). Storing the task first
    // and awaiting it on a later line would end the BillApi too soon.
    BillApi bills(const QString &hotelId) { return BillApi(desk.api(), hotelId); }

    // Empty both when the task does not finish and when it finishes with a failure; callers that
    // need the reason must use failureOf() on the task itself.
    template <typename T> std::optional<T> answer(QCoro::Task<T> task)
    {
        return finishes(task) ? valueOf(task) : std::nullopt;
    }
    // Every bill of the hotel, read whole.
    QList<Bill> everyBill(const QString &hotelId)
    {
        BillApi api = bills(hotelId);
        // The list gives only briefs, so each bill takes one more request for its rows, taxes and
        // payments.
        const std::optional<BillList> list = answer(api.list(u"all"_qs, {}));
        QList<Bill> read;
        // A list that fails reads as no bills, and a bill that fails is left out of the result.
        for (const BillBrief &brief : list ? list->items : QList<BillBrief>()) {
            if (const std::optional<Bill> bill = answer(api.get(brief.id)))
                read << *bill;
        }
        return read;
    }

    // The order of these two members matters: desk is initialised from demo.baseUrl, so demo must
    // come first. It is also destroyed last, after the desk that uses it.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

// The first bill paid beyond its total, so money is owed back to the guest.
const Bill *holdingMoneyToGiveBack(const QList<Bill> &bills)
{
    // The pointer given back points into the caller's list, so it holds only while that list lives
    // and is not changed.
    const auto over = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return bill.giveBack > 0; });
    return over == bills.cend() ? nullptr : &*over;
}

bool near(double a, double b, double by = 0.011) { return std::abs(a - b) < by; }

// Why the bill's figures do not add up; empty when they do.
QString faultOf(const Bill &bill)
{
    double rows = 0;
    for (const BillRow &row : bill.rows)
        rows += row.amount;
    double taxable = 0, tax = 0;
    for (const BillTax &line : bill.taxes) {
        taxable += line.taxable;
        tax += line.tax;
        if (!(line.rate == 5 || line.rate == 18))
            return u"a GST rate of %1 %"_qs.arg(line.rate);
        // A stay is supplied where the hotel is: CGST and SGST of its state, whoever the guest is.
        if (!bill.placeOfSupply || bill.placeOfSupply->code != bill.hotelGstin.left(2))
            return u"a place of supply other than the hotel's state"_qs;
        // The limit is far below a paisa, so the halves must be equal and make up the tax exactly:
        // 61.72 is 30.86 and 30.86, while 61.73 has no such split in whole paise.
        if (!near(line.cgst + line.sgst, line.tax, 0.001) || !near(line.cgst, line.sgst, 0.001))
            return u"the CGST and SGST of SAC "_qs + line.sac;
        // Wider than a paisa, because rounding each half can move the sum. GST at 5 % on 1,234.60
        // is 61.73, but halves of 30.865 rounded up to 30.87 make 61.74, which is 0.01 off and
        // still passes.
        if (!near(line.tax, line.taxable * line.rate / 100, 0.02))
            return u"GST at %1 % of %2"_qs.arg(line.rate).arg(line.taxable);
    }
    if (!near(rows, bill.gross))
        return u"rows of %1 against a gross of %2"_qs.arg(rows).arg(bill.gross);
    if (!near(bill.gross - bill.discountAmount, bill.taxable))
        return u"the taxable value"_qs;
    // The taxable sum gets a wider limit than the tax, which leaves room for a small rounding on
    // each GST line.
    if (bill.gst && (!near(taxable, bill.taxable, 0.05) || !near(tax, bill.tax)))
        return u"the GST lines against the totals"_qs;
    if (!bill.gst && (bill.tax != 0 || !bill.taxes.isEmpty()))
        return u"GST on a bill without GST"_qs;
    // The total must be in whole rupees and the round-off at most half a rupee either way. A
    // taxable value of 1,234.50 with tax of 61.72 makes 1,296.22, so the round-off is -0.22 and
    // the total 1,296.
    if (!near(bill.taxable + bill.tax + bill.roundOff, bill.total) || std::abs(bill.roundOff) > 0.5 || bill.total != std::round(bill.total))
        return u"the round-off"_qs;
    // As printed: the taxable value, each CGST and SGST line and the round-off make the total, in paise.
    qint64 printed = std::llround(bill.taxable * 100) + std::llround(bill.roundOff * 100);
    for (const BillTax &line : bill.taxes)
        printed += std::llround(line.cgst * 100) + std::llround(line.sgst * 100);
    // Each figure is turned into whole paise before adding, so this needs no tolerance. The same
    // bill gives 123450 - 22 + 3086 + 3086 = 129600, which is 1,296 rupees.
    if (printed != std::llround(bill.total * 100))
        return u"the printed lines add up to %1 paise against a total of %2"_qs.arg(printed).arg(bill.total);
    double paid = 0;
    for (const BillPayment &payment : bill.payments)
        paid += payment.amount;
    // Refunds are lines with a negative amount, so this sum is the money held now, not all that
    // was ever taken.
    if (!near(paid, bill.paid))
        return u"the money lines against what is paid"_qs;
    // At most one of the two can be above zero: 2,000 paid on a total of 1,400 gives nothing due
    // and 600 to give back. Cancelled bills are left out of this rule.
    if (!bill.cancelled() && (!near(bill.due, std::max(0.0, bill.total - bill.paid)) || !near(bill.giveBack, std::max(0.0, bill.paid - bill.total))))
        return u"what is due"_qs;
    // A preview has no id, so it may lack a maker, but it must already have its number and its
    // words.
    if (bill.wordsEn.isEmpty() || bill.wordsBn.isEmpty() || bill.number.isEmpty() || (bill.id && bill.madeBy.isEmpty()))
        return u"words, number or maker missing"_qs;
    // An empty string means no fault; callers test it with isEmpty() and print it otherwise.
    return {};
}

} // namespace

class DemoBillsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySampleBillAddsUp_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("the lodge") << lodgeId << u"SG/"_qs;
        QTest::newRow("the town hotel") << townHotelId << u"AB/"_qs;
    }
    void everySampleBillAddsUp()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, prefix);
        BillsDemo run;
        QVERIFY(run.ready());
        const QList<Bill> bills = run.everyBill(hotelId);
        // Bills that could not be read are missing from the list, so the count fails here before
        // the loop passes on too few.
        QVERIFY(bills.size() >= 5);
        QSet<QString> states;
        for (const Bill &bill : bills) {
            const QString fault = faultOf(bill);
            QVERIFY2(fault.isEmpty(), qPrintable(bill.number + u": "_qs + fault));
            QVERIFY2(bill.number.startsWith(prefix), qPrintable(bill.number));
            // Each bill takes one state from this chain, and the order decides which: a cancelled
            // charge counts as cancelled only. The checks after the chain can add further states
            // to the same bill.
            if (bill.cancelled())
                states << u"cancelled"_qs;
            else if (bill.isCharge())
                states << u"charge"_qs;
            else if (bill.due == 0)
                states << u"paid"_qs;
            else
                states << (bill.paid > 0 ? u"part paid"_qs : u"due"_qs);
            if (!bill.edits.isEmpty())
                states << u"changed"_qs;
            if (!bill.guestGstin.isEmpty())
                states << u"B2B"_qs;
            if (bill.link)
                states << u"linked"_qs;
        }
        // The samples must show each of these states in both hotels, so a change to the sample
        // data that loses one is noticed.
        for (const QString &state : { u"cancelled"_qs, u"paid"_qs, u"part paid"_qs, u"changed"_qs, u"linked"_qs })
            QVERIFY2(states.contains(state), qPrintable(state));
        QVERIFY(states.contains(u"due"_qs) || states.contains(u"part paid"_qs));
    }

    void theLodgeBillsACompanyOfAnotherStateWithCgstAndSgstOfTheStay()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        const QList<Bill> bills = run.everyBill(lodgeId);
        // A bill counts as made to a company when it carries the guest's GSTIN.
        const auto b2b = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return !bill.guestGstin.isEmpty(); });
        QVERIFY(b2b != bills.cend());
        QCOMPARE(b2b->guestState->name, u"Maharashtra"_qs);
        QCOMPARE(b2b->placeOfSupply->name, u"West Bengal"_qs);
        QVERIFY(b2b->discount && b2b->discountAmount > 0);
        QVERIFY(std::all_of(b2b->taxes.cbegin(), b2b->taxes.cend(), [](const BillTax &line) { return line.cgst > 0 && line.cgst == line.sgst; }));
        // The copy asked for by the first edit's number is the bill as it stood before that edit:
        // no GSTIN yet, and the total that the edit recorded as was.
        const std::optional<Bill> old = run.answer(run.bills(lodgeId).oldCopy(*b2b->id, b2b->edits.first().no));
        QVERIFY(old);
        QVERIFY(old->guestGstin.isEmpty());
        QCOMPARE(old->total, b2b->edits.first().was);
        // Changed again later: the bill stands as its last change left it.
        QVERIFY(b2b->edits.size() >= 2);
        QCOMPARE(b2b->total, b2b->edits.last().now);
        // The edits form a chain: what the first left as now is where the last begins as was, and
        // the last one's now is the total the bill has today.
        QCOMPARE(b2b->edits.last().was, b2b->edits.first().now);
    }

    void duesAndTodaysMoneyFollowTheBills_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("the lodge") << lodgeId;
        QTest::newRow("the town hotel") << townHotelId;
    }
    void duesAndTodaysMoneyFollowTheBills()
    {
        QFETCH(QString, hotelId);
        BillsDemo run;
        QVERIFY(run.ready());
        // Taken from the bills themselves, so the service's own sums in dues() and today() are
        // checked against a figure worked out apart from them.
        double owed = 0;
        for (const Bill &bill : run.everyBill(hotelId))
            owed += bill.due;
        const std::optional<QList<DueGroup>> dues = run.answer(run.bills(hotelId).dues());
        QVERIFY(dues && !dues->isEmpty());
        double grouped = 0;
        // Checked at two levels: the bills of a group make the group's due, and the groups
        // together make what all the bills owe.
        for (const DueGroup &group : *dues) {
            double ofBills = 0;
            for (const DueBill &bill : group.bills)
                ofBills += bill.due;
            QVERIFY(near(ofBills, group.due));
            grouped += group.due;
        }
        QVERIFY(near(grouped, owed));
        const std::optional<MoneyToday> today = run.answer(run.bills(hotelId).today());
        QVERIFY(today);
        QVERIFY(near(today->due, owed));
        // Each group counts as one guest, so today's number of guests who owe is the number of
        // groups, not of bills.
        QCOMPARE(today->dueGuests, qint64(dues->size()));
        // The samples made today are from just before the demo started, which may be yesterday.
        QVERIFY(today->bills == 0 || (today->billed > 0 && today->gst > 0));
        double byMode = 0;
        for (const auto &[mode, amount] : today->byMode)
            byMode += amount;
        // Every rupee taken today must fall under some mode of payment, or the split and the total
        // part ways.
        QVERIFY(near(byMode, today->taken));
        const std::optional<BillSettings> settings = run.answer(run.bills(hotelId).settings());
        QVERIFY(settings && settings->gst);
        QCOMPARE(settings->hotelState->code, u"19"_qs);
        // The prefix is stored without the slash that follows it in a bill number.
        QVERIFY(settings->nextNumber.startsWith(settings->prefix + u'/'));
    }

    void aBillIsMadePaidAndCancelledLikeTheService()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        BillApi api = run.bills(lodgeId);
        const std::optional<QList<ToBill>> waiting = run.answer(api.toMake());
        QVERIFY(waiting && !waiting->isEmpty());
        // The booking is whichever comes first in the waiting list, and its id is used again at
        // the end to see that it returns there.
        BillAsk ask(waiting->first().bookingId);
        ask.others = { { u"Lunch"_qs, 640.0, true } };
        ask.discountValue = 200;
        ask.discountReason = u"Regular guest"_qs;
        // Previewing makes no bill, so there is no id yet. The number shown is the next one, and
        // since no other bill is made in between, make() must give the same number and total.
        const std::optional<Bill> preview = run.answer(api.preview(ask));
        QVERIFY(preview && !preview->id);
        QVERIFY2(faultOf(*preview).isEmpty(), qPrintable(faultOf(*preview)));
        const std::optional<Bill> made = run.answer(api.make(ask));
        QVERIFY(made && made->id);
        QCOMPARE(made->number, preview->number);
        QCOMPARE(made->total, preview->total);
        QVERIFY(made->due > 0);
        QVERIFY(!run.answer(api.make(ask))); // one bill a booking

        // pay() takes a list of bills and answers with the part that went to each, so one bill
        // gives one part. Paying exactly made->due is what brings the due to 0 below.
        const std::optional<QList<PayPart>> paid = run.answer(api.pay({ *made->id }, made->due, u"upi"_qs));
        QVERIFY(paid);
        QCOMPARE(paid->size(), 1);
        // Read again, because pay() answers with the parts and not with the bill.
        const std::optional<Bill> after = run.answer(api.get(*made->id));
        QVERIFY(after);
        QCOMPARE(after->due, 0);
        QCOMPARE(after->payments.last().billNumber, made->number);
        const std::optional<Bill> cancelled = run.answer(api.cancel(*made->id, u"mistake"_qs, u"Wrong guest"_qs));
        QVERIFY(cancelled && cancelled->cancelled());
        QCOMPARE(cancelled->cancel->reason, u"mistake"_qs);
        // Cancelling frees the booking for a new bill, so it stands at the head of the waiting
        // list again.
        const std::optional<QList<ToBill>> again = run.answer(api.toMake());
        QVERIFY(again && again->first().bookingId == ask.bookingId);
    }

    void moneyGoesBackAndAdvancesAreSettled()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        BillApi api = run.bills(lodgeId);
        const QList<Bill> bills = run.everyBill(lodgeId);
        const Bill *over = holdingMoneyToGiveBack(bills);
        QVERIFY(over);
        // One rupee more than is owed must be refused. The refusal must also leave the bill as it
        // was, or giving back the exact amount next would fail.
        QVERIFY(!run.answer(api.giveBack(*over->id, over->giveBack + 1, u"cash"_qs)));
        const std::optional<Bill> given = run.answer(api.giveBack(*over->id, over->giveBack, u"cash"_qs));
        QVERIFY(given);
        QCOMPARE(given->giveBack, 0);
        // over points into the list read before the refund, so its giveBack is still the old
        // amount and can be compared with the new line.
        QCOMPARE(given->payments.last().amount, -over->giveBack);
        QCOMPARE(given->payments.last().kind, u"refund"_qs);

        // The lodge's cancelled booking still holds its advance of ₹2,000: ₹600 goes back, the
        // ₹1,400 left is kept as its cancellation charge.
        const std::optional<Booking> back = run.answer(api.advance(u"b-sg-2052"_qs, u"back"_qs, 600.0, u"cash"_qs, std::nullopt));
        QVERIFY(back);
        QCOMPARE(back->money.paid, 1400);
        // The booking's own lines must tell the same story as its total: 2,000 taken and 600 given
        // back leave 1,400.
        double lines = 0;
        for (const PaymentEntry &payment : back->payments)
            lines += payment.amount;
        QCOMPARE(lines, 1400);
        QCOMPARE(back->payments.last().amount, -600);
        QCOMPARE(back->payments.last().kind, u"refund"_qs);
        QCOMPARE(back->bills.size(), 1);
        // Keeping the rest made a bill of its own on the booking. It is for exactly the money
        // held, so it is paid in full from the start, and it carries no GST.
        const std::optional<Bill> charge = run.answer(api.get(back->bills.first().id));
        QVERIFY(charge && charge->isCharge() && !charge->gst);
        QCOMPARE(charge->total, 1400);
        QCOMPARE(charge->paid, 1400);
        QCOMPARE(charge->due, 0);
        QVERIFY2(faultOf(*charge).isEmpty(), qPrintable(faultOf(*charge)));
        // Nothing is left of the advance once the charge is made, so keeping it a second time is
        // refused.
        QVERIFY(!run.answer(api.advance(u"b-sg-2052"_qs, u"keep"_qs, std::nullopt, std::nullopt, std::nullopt)));
    }

    void everyBillHasItsHistory()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        BillApi api = run.bills(lodgeId);
        const QList<Bill> bills = run.everyBill(lodgeId);
        const Bill *over = holdingMoneyToGiveBack(bills);
        QVERIFY(over);
        // Giving money back and printing come before the history is read, because the checks below
        // look for both on this bill.
        QVERIFY(run.answer(api.giveBack(*over->id, over->giveBack, u"cash"_qs)));
        auto printing = api.printed(*over->id, u"a4"_qs, 2);
        QVERIFY(finishes(printing));
        const std::optional<QJsonValue> read
            = run.answer(run.desk.api()->get(u"/api/v1/hotels/"_qs + lodgeId + u"/activity"_qs, { { u"limit"_qs, 200 } }));
        QVERIFY(read);
        // One bill has many entries, so its number is a key with several actions, and contains()
        // asks for the pair of number and action.
        QMultiHash<QString, QString> actions;
        // Starts a day ahead so that the first entry passes. From then on each entry must be no
        // later than the one before it, which proves the order from newest to oldest.
        QDateTime newer = QDateTime::currentDateTime().addDays(1);
        for (const QJsonValue &item : read->toObject().value(u"items"_qs).toArray()) {
            const QJsonObject entry = item.toObject();
            actions.insert(entry.value(u"data"_qs).toObject().value(u"bill"_qs).toString(), entry.value(u"action"_qs).toString());
            const QDateTime at = QDateTime::fromString(entry.value(u"createdAt"_qs).toString(), Qt::ISODate);
            QVERIFY2(at <= newer, qPrintable(entry.value(u"summary"_qs).toString()));
            QVERIFY(!entry.value(u"roleName"_qs).toString().isEmpty());
            newer = at;
        }
        // A cancellation charge enters the history as advance.kept, as it comes from keeping an
        // advance, so bill.made is looked for only on the others.
        for (const Bill &bill : bills)
            QVERIFY2(actions.contains(bill.number, bill.isCharge() ? u"advance.kept"_qs : u"bill.made"_qs), qPrintable(bill.number));
        const auto changed = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return !bill.edits.isEmpty(); });
        QVERIFY(actions.contains(changed->number, u"bill.edited"_qs));
        QVERIFY(actions.contains(over->number, u"payment.refunded"_qs));
        QVERIFY(actions.contains(over->number, u"bill.printed"_qs));
        const auto cancelled = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return bill.cancelled(); });
        QVERIFY(actions.contains(cancelled->number, u"bill.cancelled"_qs));
        const auto linked = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return bill.link.has_value(); });
        QVERIFY(actions.contains(linked->number, u"bill.shared"_qs));
        // Looks for money that came in under the bill's own number; refunds are negative, and a
        // line with another number or none does not count.
        const auto paid = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) {
            return std::any_of(bill.payments.cbegin(), bill.payments.cend(),
                [&bill](const BillPayment &payment) { return payment.billNumber == bill.number && payment.amount > 0; });
        });
        QVERIFY(paid != bills.cend());
        QVERIFY(actions.contains(paid->number, u"payment.received"_qs));
    }

    void anEditRecordsWhatItChanged()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        BillApi api = run.bills(lodgeId);
        const QList<Bill> bills = run.everyBill(lodgeId);
        // The bill must still be open to edits, and a charge is passed over even if it is.
        const auto open = std::find_if(bills.cbegin(), bills.cend(), [](const Bill &bill) { return bill.editOpen && !bill.isCharge(); });
        QVERIFY(open != bills.cend());
        BillAsk ask(open->bookingId);
        // Building the new name from the old one makes both sides of the recorded change known
        // without fixing a guest's name here.
        ask.name = open->guestName + u" Roy"_qs;
        QVERIFY(run.answer(api.saveEdit(*open->id, ask, u"guest"_qs, QString())));
        const std::optional<QJsonValue> read
            = run.answer(run.desk.api()->get(u"/api/v1/hotels/"_qs + lodgeId + u"/activity"_qs, { { u"limit"_qs, 5 } }));
        QVERIFY(read);
        // Entries come newest first, so the edit just saved is the first one.
        const QJsonObject newest = read->toObject().value(u"items"_qs).toArray().first().toObject();
        QCOMPARE(newest.value(u"action"_qs).toString(), u"bill.edited"_qs);
        const QJsonArray changes = newest.value(u"data"_qs).toObject().value(u"changes"_qs).toArray();
        // The whole object has to match, field, old and new together; other changes recorded by
        // the same edit would not disturb this.
        QVERIFY(changes.contains(QJsonObject { { u"field"_qs, u"name"_qs }, { u"old"_qs, open->guestName },
            { u"new"_qs, open->guestName + u" Roy"_qs } }));
    }

    void settingsAreSavedWhole()
    {
        BillsDemo run;
        QVERIFY(run.ready());
        BillApi api = run.bills(townHotelId);
        const std::optional<BillSettings> loaded = run.answer(api.settings());
        QVERIFY(loaded);
        // Only three settings change and the rest stay as loaded, so same() below also shows that
        // saving did not lose or reset the others.
        const BillSettings edited = loaded->copyWith({ .prefix = u"ARB"_qs, .copies = 3, .note = u"Check-out 10 am."_qs });
        const std::optional<BillSettings> saved = run.answer(api.saveSettings(edited));
        QVERIFY(saved && saved->same(edited));
        // The next number takes up the new prefix at once, without a bill being made first.
        QVERIFY(saved->nextNumber.startsWith(u"ARB/"_qs));
        // Only the prefix differs from the settings just accepted, so the refusal can come from
        // nothing else.
        QVERIFY(!run.answer(api.saveSettings(edited.copyWith({ .prefix = u"ab1"_qs }))));
    }
};

TOLLORA_TEST_MAIN(DemoBillsTest)
#include "tst_demo_bills.moc"
