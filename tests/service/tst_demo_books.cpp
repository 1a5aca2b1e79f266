/*
 * Checks the accounts of the demo hotels through the same client calls the desk makes: that
 * entries balance, that the reports agree with the entries and with each other, and that bills,
 * payments and expenses reach the books. BooksDemo signs one member in and turns a task into a
 * value or a refusal status, and the helpers before it redo the service's sums. Amounts come as
 * rupees in doubles and are compared as whole paise. One demo process and one signed-in owner are
 * shared by the tests, so what a test writes stays for those after it. The first two tests only
 * read, and the later ones write.
 */
#include "core/net/write_key.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/accounts/accounts_api.h"
#include "features/bills/bill_api.h"
#include "test_main.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cmath>

namespace {

// Signs in the member with front desk rights, for the checks that some writes are refused to them.
const QString frontDeskEmail = u"rupa.das@sagarika.in"_qs;

// Rounds to the nearest paisa and does not cut off, because a product such as 499.99 * 100 may
// land just below the whole number in a double. 812.5 becomes 81250. Negative amounts round the
// same way.
qint64 inPaise(double amount) { return std::llround(amount * 100); }

// What a day-book line puts on its two sides, as the desk table shows it: (debit, credit). A
// cancelled entry counts nothing.
std::pair<qint64, qint64> dayBookSides(const Voucher &entry)
{
    if (entry.status != u"ok")
        return { 0, 0 };
    // A sales entry is shown at its worth, other types at their amount. Sales and payments stand
    // on the debit side and receipts on the credit side, and a reversal swaps them; other types
    // stay on the debit side. A receipt of 500 rupees gives (0, 50000), its reversal (50000, 0).
    const qint64 amount = entry.type == u"sales" ? entry.worthPaise() : entry.amountPaise();
    const bool credit = entry.type == u"sales" || entry.type == u"payment" ? entry.reversal
        : entry.type == u"receipt"                                         ? !entry.reversal
                                                                           : false;
    return credit ? std::pair { qint64(0), amount } : std::pair { amount, qint64(0) };
}

// Why the entry does not balance; empty when its debits equal its credits.
QString entryFault(const Voucher &entry)
{
    qint64 debit = 0, credit = 0;
    for (const VLine &line : entry.lines) {
        // The two comparisons are equal when both sides are filled or both are zero, so this lets
        // through lines with exactly one side above zero.
        if ((line.debitPaise() > 0) == (line.creditPaise() > 0))
            return u"a line both or neither debit and credit"_qs;
        debit += line.debitPaise();
        credit += line.creditPaise();
    }
    // An entry needs at least two lines even when its sums agree. The sums are in whole paise, so
    // equality is exact and needs no tolerance.
    if (entry.lines.size() < 2 || debit != credit)
        return u"debits of %1 paise against credits of %2"_qs.arg(debit).arg(credit);
    // By now debits equal credits, so comparing the entry's amount with one side is enough.
    if (debit != entry.amountPaise())
        return u"an amount other than its debits"_qs;
    return {};
}

qint64 amountsSum(const QList<LedgerAmount> &amounts)
{
    // Each amount is turned into paise before it is added, so the sum gathers no rounding error
    // from doubles.
    qint64 sum = 0;
    for (const LedgerAmount &item : amounts)
        sum += item.amountPaise();
    return sum;
}

// Debit and credit are in rupees, and the other three fields of the line stay empty. Callers pass
// 0 for the side that is not used.
VLine lineOf(const QString &ledgerId, double debit, double credit) { return { ledgerId, debit, credit, {}, {}, {} }; }

} // namespace

namespace demo_books_test {

// A member signed in on the demo, reading and writing the books through the client's own calls,
// so an answer of the wrong shape fails here as it would on a desk.
struct BooksDemo {
    // Takes the address and does not start a demo of its own, so that several members can sign in
    // on the same running process.
    explicit BooksDemo(const QUrl &base)
        : desk(base)
    { }
    AccountsApi books(const QString &hotelId) { return AccountsApi(desk.api(), hotelId); }
    // Takes the task by value, so a call can be passed in directly. A client made in the same
    // expression lives until that expression ends, which is after the waiting is done. A named
    // task has to be moved in.
    template <typename T> std::optional<T> answer(QCoro::Task<T> task)
    {
        return finishes(task) ? valueOf(task) : std::nullopt;
    }
    // The status a write was refused with; 0 when it went through.
    template <typename T> int refusal(QCoro::Task<T> task)
    {
        // Gives -1 when the task did not finish or the failure carries no status, so neither can
        // be mistaken for success or for an expected code. Failures of other kinds than
        // ApiException are not caught here.
        if (!finishes(task))
            return -1;
        try {
            rethrowFailure(task);
        } catch (const ApiException &refused) {
            return refused.status().value_or(-1);
        }
        return 0;
    }
    // Every entry of the period, page by page, with the last page read.
    std::pair<QList<Voucher>, DayBookPage> dayBook(const QString &hotelId, const QDate &from, const QDate &to)
    {
        // The number of entries read so far is the offset of the next page: with full pages of 50,
        // the calls ask from 0, 50, 100 and so on. A page that fails, is empty or holds more than
        // 50 ends the reading with what was gathered before it, which the caller notices by its
        // counts. The empty check also ends the loop if the service kept saying there is more.
        AccountsApi api = books(hotelId);
        QList<Voucher> entries;
        std::optional<DayBookPage> page;
        do {
            page = answer(api.dayBook(from, to, {}, {}, false, entries.size()));
            if (!page || page->items.isEmpty() || page->items.size() > 50)
                return { entries, page.value_or(DayBookPage()) };
            entries << page->items;
        } while (page->more);
        return { entries, *page };
    }
    QList<Bill> everyBill(const QString &hotelId)
    {
        // The list gives short entries, so each bill is fetched in full by its id. A bill that
        // cannot be read is left out of the result, and a failed list gives no bills; callers
        // therefore check that they saw enough of them.
        BillApi api(desk.api(), hotelId);
        QList<Bill> read;
        for (const BillBrief &brief : answer(api.list(u"all"_qs, {})).value_or(BillList()).items) {
            if (const std::optional<Bill> bill = answer(api.get(brief.id)))
                read << *bill;
        }
        return read;
    }
    qint64 balanceOf(const QString &hotelId, const QString &ledgerId, const QDate &on)
    {
        // The balance is in paise, with debit positive and credit negative, as the trial balance
        // of that day has it. If the reading fails, an empty TrialBalance is asked instead.
        return inPaise(answer(books(hotelId).trialBalance(on)).value_or(TrialBalance()).balanceOf(ledgerId));
    }

    DemoDesk desk;
};

} // namespace demo_books_test

using demo_books_test::BooksDemo;

// Qt Test runs the slots in the order they are declared, and they share the demo and the owner
// below. The town hotel's books are written to in the last test alone, so its exact figures hold
// there; a new test that writes to them has to come after it or keep to another hotel.
class DemoBooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. If either check fails here, Qt Test skips the tests themselves,
    // so a demo that did not start gives one failure and not many.
    void initTestCase()
    {
        QVERIFY(demo.baseUrl.isValid());
        QVERIFY(owner.desk.signedIn());
    }

    void theBooksBalanceAndFollowTheBills_data()
    {
        QTest::addColumn<QString>("hotelId");
        // The town hotel's cash opening was left out, which the test expects both as a flag in the
        // settings and as a difference in the trial balance.
        QTest::addColumn<bool>("cashOpeningMissing");
        QTest::newRow("the lodge") << lodgeId << false;
        QTest::newRow("the town hotel") << townHotelId << true;
    }
    void theBooksBalanceAndFollowTheBills()
    {
        QFETCH(QString, hotelId);
        QFETCH(bool, cashOpeningMissing);
        AccountsApi api = owner.books(hotelId);
        const std::optional<AccBooks> books = owner.answer(api.books());
        QVERIFY(books && books->started && books->settings);
        QCOMPARE(books->settings->cashOpeningMissing, cashOpeningMissing);
        const QDate from = books->settings->booksFrom;
        const QDate today = books->today;
        QVERIFY(books->groups.size() >= 15);
        // These ledgers are found by their system mark and not by name. The message names the mark
        // that is missing.
        for (const QString &system : { u"profit_loss"_qs, u"room_rent"_qs, u"food_sales"_qs, u"cancellation"_qs,
                 u"round_off"_qs, u"discount"_qs, u"other_expenses"_qs })
            QVERIFY2(std::any_of(books->ledgers.cbegin(), books->ledgers.cend(),
                         [&](const AccLedger &ledger) { return ledger.system == system; }),
                qPrintable(system));

        const auto [entries, page] = owner.dayBook(hotelId, from, today);
        QVERIFY(entries.size() >= 20);
        // The totals on the last page are for the whole period and not for that page, so they are
        // compared with everything gathered over the pages.
        QCOMPARE(page.total.count, entries.size());
        qint64 debit = 0, credit = 0;
        // Adds the entries up again by day. Reading a missing day through operator[] makes a pair
        // of zeros, so a day that holds nothing but cancelled entries still counts as a day.
        QHash<QDate, std::pair<qint64, qint64>> byDay;
        for (const Voucher &entry : entries) {
            const QString fault = entryFault(entry);
            QVERIFY2(fault.isEmpty(), qPrintable(entry.id + u": "_qs + fault));
            const auto [dr, cr] = dayBookSides(entry);
            debit += dr;
            credit += cr;
            byDay[entry.day].first += dr;
            byDay[entry.day].second += cr;
        }
        QCOMPARE(page.total.debitPaise(), debit);
        QCOMPARE(page.total.creditPaise(), credit);
        // The number of days is compared as well as their sums, as a day missing from the
        // service's list would not come up in the loop below.
        QCOMPARE(page.days.size(), byDay.size());
        for (const auto &[day, totals] : page.days) {
            QCOMPARE(totals.debitPaise(), byDay.value(day).first);
            QCOMPARE(totals.creditPaise(), byDay.value(day).second);
        }

        // Every bill of the books' time has its sales entry, and every payment its receipt.
        QMultiHash<QString, qint64> receipts;
        QHash<QString, Voucher> sales;
        for (const Voucher &entry : entries) {
            // Money taken for several bills at once is one receipt with a line for each bill.
            if (entry.type == u"receipt" && entry.isAuto)
                for (const VLine &line : entry.lines)
                    if (line.creditPaise() > 0)
                        receipts.insert(
                            line.bookingId.value_or(QString()) + entry.day.toString(Qt::ISODate), line.creditPaise());
            // Reversals are left out here; a cancelled bill still has its first sales entry, and
            // that is the one to be found under the bill's id.
            if (entry.type == u"sales" && !entry.reversal)
                sales.insert(entry.billId.value_or(QString()), entry);
        }
        int billsSeen = 0, paymentsSeen = 0;
        for (const Bill &bill : owner.everyBill(hotelId)) {
            // Bills made before the books began have no entries and are passed over, as are bills
            // without a time of making.
            if (!bill.madeAt || bill.madeAt->date() < from)
                continue;
            ++billsSeen;
            QVERIFY2(sales.contains(*bill.id), qPrintable(bill.number));
            const Voucher sale = sales.value(*bill.id);
            QCOMPARE(sale.worthPaise(), inPaise(bill.total));
            QCOMPARE(sale.billNumber, bill.number);
            // The sales entry is marked as reversed exactly when the bill is cancelled: both a
            // missing and a needless reversal fail.
            QCOMPARE(sale.reversedById.has_value(), bill.cancelled());
            for (const BillPayment &payment : bill.payments) {
                // Money counts when it was taken, is above zero and came in after the books began.
                // Other kinds of payment are not looked for among the receipts.
                if (payment.kind != u"taken" || payment.amount <= 0 || payment.takenAt.date() < from)
                    continue;
                ++paymentsSeen;
                // Must be put together just as the key of receipts was above: booking id, then the
                // ISO date. The lookup then asks for key and amount together, so a receipt of
                // another amount on that day does not pass.
                const QString key = bill.bookingId + payment.takenAt.date().toString(Qt::ISODate);
                QVERIFY2(receipts.contains(key, inPaise(payment.amount)), qPrintable(bill.number));
            }
        }
        // Without these minimums, the loops above would also pass when there was nothing to check.
        QVERIFY(billsSeen >= 3);
        QVERIFY(paymentsSeen >= 2);

        // The books' first month still open: the openings were typed ₹2,500 apart, debit over credit.
        const qint64 typedApart = cashOpeningMissing ? 250000 : 0;
        const std::optional<TrialBalance> trial = owner.answer(api.trialBalance(today));
        // The difference is the same 250000 paise in the openings, in the totals and, below, in
        // the sum of the rows. The entries made since then thus add nothing to it.
        QVERIFY(trial && inPaise(trial->openingDifference) == typedApart
            && inPaise(trial->debit) - inPaise(trial->credit) == typedApart);
        QCOMPARE(amountsSum(trial->rows), typedApart);
        const std::optional<ProfitLoss> profit = owner.answer(api.profitLoss(from, today));
        QVERIFY(profit && !profit->sales.isEmpty());
        QCOMPARE(inPaise(profit->netProfit), inPaise(profit->income) - inPaise(profit->costs));
        // Works out the gross profit from its parts: sales and direct incomes, less direct
        // expenses and purchases. Indirect items come in after this figure.
        QCOMPARE(inPaise(profit->grossProfit),
            amountsSum(profit->sales) + amountsSum(profit->directIncomes) - amountsSum(profit->directExpenses)
                - amountsSum(profit->purchases));
        const std::optional<BalanceSheet> sheet = owner.answer(api.balanceSheet(today));
        QVERIFY(sheet);
        // This must hold for the town hotel too, although its trial balance is still apart by the
        // opening difference.
        QCOMPARE(inPaise(sheet->assets), inPaise(sheet->liabilities));
        QCOMPARE(inPaise(sheet->profit), inPaise(profit->netProfit));

        const std::optional<GstMonth> gst = owner.answer(api.gst(today));
        QVERIFY(gst);
        // The tax month is split into sales to businesses and to consumers, and the two parts must
        // add up to the total. The last check of the group asks for equal central and state
        // shares.
        QCOMPARE(inPaise(gst->totals.taxable), inPaise(gst->totalsB2b.taxable) + inPaise(gst->totalsB2c.taxable));
        QCOMPARE(inPaise(gst->totals.cgst), inPaise(gst->totalsB2b.cgst) + inPaise(gst->totalsB2c.cgst));
        QCOMPARE(inPaise(gst->totals.value), inPaise(gst->totalsB2b.value) + inPaise(gst->totalsB2c.value));
        QCOMPARE(inPaise(gst->totals.cgst), inPaise(gst->totals.sgst));

        // A statement runs from its opening through its lines to its closing, the ledger's balance.
        for (const QString &ledgerId : { u"l-cash"_qs, u"l-sbi"_qs, u"l-fish"_qs }) {
            const std::optional<AccStatement> statement = owner.answer(api.statement(ledgerId, from, today));
            QVERIFY(statement);
            // Debits raise the balance and credits lower it. From an opening of 1000, a debit of
            // 300 and a credit of 200 lead through 1300 to 1100, and each row must show the
            // balance after it.
            qint64 running = inPaise(statement->opening);
            for (const StatementRow &row : statement->rows) {
                running += row.debitPaise() - row.creditPaise();
                QCOMPARE(inPaise(row.balance), running);
            }
            QCOMPARE(inPaise(statement->closing), running);
            QCOMPARE(inPaise(statement->closing),
                inPaise(statement->opening) + inPaise(statement->debit) - inPaise(statement->credit));
            // The same balance reached by another way: the last running figure must be what the
            // trial balance gives for this ledger today.
            QCOMPARE(running, owner.balanceOf(hotelId, ledgerId, today));
        }
    }

    // The lodge's season gives every screen of the books its states, and still balances.
    void theLodgesSeasonHoldsEveryStateOfTheBooks()
    {
        AccountsApi api = owner.books(lodgeId);
        const std::optional<AccBooks> books = owner.answer(api.books());
        QVERIFY(books && books->settings);
        const QDate today = books->today;
        // Kept in a variable because entries is a reference into it, and the iterators found below
        // point into the same list.
        const auto read = owner.dayBook(lodgeId, books->settings->booksFrom, today);
        const auto &entries = read.first;
        // At no more than 50 entries a page, 1200 of them take at least 24 requests, so this also
        // puts the paging in dayBook to use.
        QVERIFY2(entries.size() >= 1200, qPrintable(QString::number(entries.size())));

        // Money for several bills at once is one receipt naming each bill.
        QList<qsizetype> billsPaid;
        for (const Voucher &entry : entries) {
            // A set, so that several lines for the same bill count once. Only credit lines that
            // name a bill are taken.
            QSet<QString> bills;
            for (const VLine &line : entry.lines)
                if (line.billId && line.creditPaise() > 0)
                    bills << *line.billId;
            if (entry.type == u"receipt" && entry.isAuto && bills.size() > 1)
                billsPaid << bills.size();
        }
        std::sort(billsPaid.begin(), billsPaid.end());
        // Exactly two such receipts are expected, one for three bills and one for four. Sorting
        // makes the comparison independent of their order in the day book.
        QCOMPARE(billsPaid, (QList<qsizetype> { 3, 4 }));

        // Gives the first entry that fits, or cend() when there is none, so the result has to be
        // compared with cend() before it is read.
        const auto found = [&](const std::function<bool(const Voucher &)> &rule) {
            return std::find_if(entries.cbegin(), entries.cend(), rule);
        };
        const auto changed = found([](const Voucher &entry) { return entry.editCount == 3; });
        QVERIFY(changed != entries.cend() && changed->versions.size() == 3);
        // Old copies are asked for by number, and copy 1 must hold a smaller amount than the entry
        // has now. A copy that cannot be read counts as 0 and would pass this line alone, but the
        // number of kept versions is checked just above.
        QVERIFY(owner.answer(api.oldCopy(changed->id, 1)).value_or(Voucher()).amountPaise() < changed->amountPaise());
        QVERIFY(found([](const Voucher &entry) { return entry.status == u"cancelled" && !entry.isAuto; })
            != entries.cend());
        QVERIFY(found([](const Voucher &entry) { return entry.expense && entry.photoId; }) != entries.cend());
        QVERIFY(found([](const Voucher &entry) { return entry.expense && !entry.photoId; }) != entries.cend());
        // Accepts an expense of today or yesterday made by this one user. The entry found must
        // also have a photo, which the next lines fetch.
        const auto rupas = found([&](const Voucher &entry) {
            return entry.expense && entry.madeByUserId == u"u-rupa-das" && entry.day >= today.addDays(-1);
        });
        QVERIFY(rupas != entries.cend() && rupas->photoId);
        // The outer optional is empty when the request failed, the inner one when there is no such
        // photo; both become empty bytes, which do not start with the PNG signature.
        QVERIFY(owner.answer(api.photo(*rupas->photoId)).value_or(std::nullopt).value_or(QByteArray()).startsWith("\x89PNG"));

        // A removed ledger keeps its balance in the trial balance; a bank is overdrawn; a supplier has a GSTIN.
        const auto ledger = [&](const std::function<bool(const AccLedger &)> &rule) {
            return std::any_of(books->ledgers.cbegin(), books->ledgers.cend(), rule);
        };
        QVERIFY(ledger([](const AccLedger &one) { return one.removed && one.balancePaise() != 0; }));
        QVERIFY(ledger([](const AccLedger &one) { return one.group == u"bank_accounts" && one.balancePaise() < 0; }));
        QVERIFY(ledger([](const AccLedger &one) { return one.group == u"bank_accounts" && one.balancePaise() > 0; }));
        QVERIFY(ledger([](const AccLedger &one) { return one.group == u"sundry_creditors" && !one.gstin.isEmpty(); }));
        const std::optional<TrialBalance> trial = owner.answer(api.trialBalance(today));
        QVERIFY(trial && trial->equal());

        // Last month ended in a loss, this month is in profit.
        const QDate month(today.year(), today.month(), 1);
        const std::optional<ProfitLoss> last = owner.answer(api.profitLoss(month.addMonths(-1), month.addDays(-1)));
        const std::optional<ProfitLoss> now = owner.answer(api.profitLoss(month, today));
        QVERIFY(last && now);
        QVERIFY(inPaise(last->netProfit) < 0);
        // (On the month's first days the restaurant may not have taken enough yet.)
        QVERIFY(today.day() < 3 || inPaise(now->netProfit) > 0);
        QVERIFY(!last->purchases.isEmpty());

        // A bill changed twice.
        const QList<Bill> bills = owner.everyBill(lodgeId);
        QVERIFY(std::any_of(bills.cbegin(), bills.cend(), [](const Bill &bill) { return bill.edits.size() == 2; }));
    }

    // The photo code's address is a page of the demo on loopback; a picture sent there joins the
    // expense, the code then ends, and a file that is no picture is refused.
    void aPhoneSendsThePaperBillThroughTheCodesPage()
    {
        AccountsApi api = owner.books(lodgeId);
        const std::optional<AccBooks> books = owner.answer(api.books());
        QVERIFY(books);
        // The expense starts without a photo, so the photo found on it at the end can only have
        // come through the page.
        const std::optional<Voucher> spent = owner.answer(
            api.addExpense(u"l-tea"_qs, 90, u"cash"_qs, u"Gopal Tea Stall"_qs, u"Tea for the painters"_qs, books->today, std::nullopt));
        QVERIFY(spent && !spent->photoId);
        const std::optional<PhotoCode> code = owner.answer(api.photoCode(spent->id, u"bn"_qs));
        QVERIFY(code);
        const QUrl page(code->url());
        QCOMPARE(page.host(), u"127.0.0.1"_qs);
        QCOMPARE(page.port(), demo.baseUrl.port());

        QNetworkAccessManager phone;
        // Waits up to ten seconds and gives the status with the body. deleteLater() takes effect
        // when control is back in the event loop, so the reply can still be read after it. A reply
        // without a status gives 0, which fails the comparisons.
        const auto ask = [](QNetworkReply *reply) {
            QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
            reply->deleteLater();
            return std::pair { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
        };
        const auto [shown, form] = ask(phone.get(QNetworkRequest(page)));
        QCOMPARE(shown, 200);
        QVERIFY(form.contains("enctype=\"multipart/form-data\"") && form.contains("Gopal Tea Stall"));
        // The code was asked for in Bengali, so the page has to be in that language whatever the
        // owner's own is.
        QVERIFY(QString::fromUtf8(form).contains(u"ছবি পাঠান"_qs));

        QNetworkRequest sending(page);
        // The header says PNG but the bytes are not a picture, and the answer is 415. The form
        // below does the reverse, sending a real picture marked as plain bytes, and is accepted:
        // the content decides and not the declared type.
        sending.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
        QCOMPARE(ask(phone.post(sending, QByteArray("not a picture"))).first, 415);
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        auto *parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"photo\"; filename=\"bill.png\"");
        file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        file.setBody(png);
        parts->append(file);
        QNetworkReply *posted = phone.post(QNetworkRequest(page), parts);
        // The parts must live until the upload has ended. As a child of the reply they are deleted
        // along with it, which ask() arranges.
        parts->setParent(posted);
        QCOMPARE(ask(posted).first, 200);

        const std::optional<Voucher> now = owner.answer(api.voucher(spent->id));
        QVERIFY(now && now->photoId);
        // The picture must come back byte for byte as it was sent.
        QCOMPARE(owner.answer(api.photo(*now->photoId)).value_or(std::nullopt), std::optional<QByteArray>(png));
        // The refused file had left the code usable; the accepted one ends it, so the same address
        // now answers 410.
        QCOMPARE(ask(phone.get(QNetworkRequest(page))).first, 410);
    }

    void aBillMadeAndCancelledMovesTheBooks()
    {
        AccountsApi api = owner.books(lodgeId);
        const QDate today = owner.answer(api.books()).value_or(AccBooks()).today;
        // The balances are read before the bill is made, as the checks below are about how far
        // they move and not about fixed amounts.
        const qint64 rentBefore = owner.balanceOf(lodgeId, u"l-room_rent"_qs, today);
        BillApi bills(owner.desk.api(), lodgeId);
        const std::optional<QList<ToBill>> waiting = owner.answer(bills.toMake());
        QVERIFY(waiting && !waiting->isEmpty());
        const std::optional<Bill> made = owner.answer(bills.make(BillAsk(waiting->first().bookingId)));
        QVERIFY(made && made->id);

        // The id of a sales entry is the bill's id behind a fixed prefix, and the entry that
        // undoes it has a prefix of its own. This lets the test fetch both directly.
        const std::optional<Voucher> sale = owner.answer(api.voucher(u"v-s-"_qs + *made->id));
        QVERIFY(sale && sale->partyLedgerId);
        QCOMPARE(sale->billNumber, made->number);
        QCOMPARE(sale->worthPaise(), inPaise(made->total));
        QVERIFY(entryFault(*sale).isEmpty());
        // Income is a credit and credits count as negative, so a new bill makes the room rent
        // balance smaller.
        QVERIFY(owner.balanceOf(lodgeId, u"l-room_rent"_qs, today) < rentBefore);
        const qint64 owedMade = owner.balanceOf(lodgeId, *sale->partyLedgerId, today);

        QVERIFY(owner.answer(bills.cancel(*made->id, u"mistake"_qs, u"Wrong guest"_qs)));
        // Cancelling leaves the sales entry in place and adds a reversal of the same worth that
        // points back to it. The guest's ledger falls by the bill's total, so a bill of 3000
        // rupees takes off 300000 paise, and the room rent is back where it began.
        const std::optional<Voucher> undo = owner.answer(api.voucher(u"v-sx-"_qs + *made->id));
        QVERIFY(undo && undo->reversal);
        QCOMPARE(undo->reversalOfId, sale->id);
        QCOMPARE(undo->worthPaise(), inPaise(made->total));
        QCOMPARE(owner.balanceOf(lodgeId, *sale->partyLedgerId, today), owedMade - inPaise(made->total));
        QCOMPARE(owner.balanceOf(lodgeId, u"l-room_rent"_qs, today), rentBefore);
        QVERIFY(owner.answer(api.trialBalance(today)).value_or(TrialBalance()).equal());
    }

    void writesAreCheckedAsTheServiceChecksThem()
    {
        AccountsApi api = owner.books(lodgeId);
        const std::optional<AccBooks> books = owner.answer(api.books());
        QVERIFY(books && !books->months.isEmpty());
        const QDate today = books->today;
        // The first month listed has to be closed, since the next checks need a day inside one;
        // closedDay is fourteen days on from the date that stands for that month.
        QCOMPARE(books->months.first().status, u"closed"_qs);
        const QDate closedDay = books->months.first().month.addDays(14);
        // Debit and credit are given separately so that a test can also build an entry that does
        // not balance.
        const auto fish = [](double debit, double credit) {
            return QList<VLine> { lineOf(u"l-kitchen"_qs, debit, 0), lineOf(u"l-fish"_qs, 0, credit) };
        };
        // Two kinds of refusal follow. A day in a closed month or before the books began gives
        // 409, as the books do not take it; an entry wrong in itself, one paisa apart or naming an
        // unknown ledger, gives 400.
        QCOMPARE(owner.refusal(api.makeEntry(u"journal"_qs, closedDay, u"Fish on credit"_qs, fish(500, 500))), 409);
        QCOMPARE(owner.refusal(
                     api.makeEntry(u"journal"_qs, books->settings->booksFrom.addDays(-1), u"Fish"_qs, fish(500, 500))),
            409);
        QCOMPARE(owner.refusal(api.makeEntry(u"journal"_qs, today, u"Fish on credit"_qs, fish(500, 499.99))), 400);
        QCOMPARE(owner.refusal(api.makeEntry(
                     u"journal"_qs, today, u"Fish"_qs, { lineOf(u"l-nobody"_qs, 10, 0), lineOf(u"l-fish"_qs, 0, 10) })),
            400);

        // Sent twice under one key, an entry is written once and answered alike.
        const WriteKey key = WriteKey::fresh();
        const std::optional<Voucher> first
            = owner.answer(api.makeEntry(u"journal"_qs, today, u"Fish on credit"_qs, fish(812.5, 812.5), key));
        const std::optional<Voucher> again
            = owner.answer(api.makeEntry(u"journal"_qs, today, u"Fish on credit"_qs, fish(812.5, 812.5), key));
        QVERIFY(first && again);
        QCOMPARE(*again, *first);
        const auto [entries, page] = owner.dayBook(lodgeId, today, today);
        // 812.5 rupees are 81250 paise. Counting today's entries of that amount shows that the
        // second request wrote nothing, which two equal answers alone would not prove.
        QCOMPARE(std::count_if(entries.cbegin(), entries.cend(),
                     [](const Voucher &entry) { return entry.amountPaise() == 81250; }),
            1);
        auto history = owner.desk.api()->get(u"/api/v1/hotels/"_qs + lodgeId + u"/activity"_qs);
        const QJsonArray activity
            = owner.answer(std::move(history)).value_or(QJsonValue()).toObject().value(u"items").toArray();
        QVERIFY(std::any_of(activity.begin(), activity.end(),
            [&](const QJsonValue &item) { return item[u"subject"].toString() == first->id; }));
        QVERIFY(std::any_of(activity.begin(), activity.end(), [](const QJsonValue &item) {
            return item[u"action"].toString() == u"bill.made" && item[u"subject"].toString().startsWith(u"Bill SG/");
        }));

        // The front desk adds small expenses under the desk's heads; more is the owner's, and
        // entries and openings are not theirs at all.
        BooksDemo frontDesk(demo.baseUrl);
        QVERIFY(frontDesk.desk.signedIn(frontDeskEmail, u"Rupa Das"_qs));
        AccountsApi desk = frontDesk.books(lodgeId);
        const auto tea = [&](double amount) {
            return desk.addExpense(u"l-tea"_qs, amount, u"cash"_qs, u"Gopal Tea Stall"_qs, {}, today, std::nullopt);
        };
        // The desk's limit, read below, is 200000 paise, or 2000 rupees: 2500 is over it and
        // refused with 403, while 240 goes through and is then found among today's entries as
        // 24000 paise.
        QCOMPARE(frontDesk.refusal(tea(2500)), 403);
        QCOMPARE(frontDesk.refusal(tea(240)), 0);
        QCOMPARE(frontDesk.refusal(desk.makeEntry(u"journal"_qs, today, u"Fish"_qs, fish(10, 10))), 403);
        QCOMPARE(frontDesk.refusal(desk.saveOpening({ { u"l-cash"_qs, 100.0 } })), 403);
        const std::optional<AccDesk> deskNow = frontDesk.answer(desk.desk());
        QVERIFY(deskNow);
        QCOMPARE(inPaise(deskNow->deskLimit), 200000);
        QVERIFY(std::any_of(deskNow->today.cbegin(), deskNow->today.cend(),
            [](const Voucher &entry) { return entry.amountPaise() == 24000; }));
    }

    void theLodgesGuestOwesTwoBillsOnOneMobile()
    {
        // A receipt from this guest's ledger shows both bills, oldest first, the part-paid one with its rest.
        BillApi bills(owner.desk.api(), lodgeId);
        const std::optional<QList<DueGroup>> dues = owner.answer(bills.dues());
        QVERIFY(dues);
        const std::optional<AccBooks> books = owner.answer(owner.books(lodgeId).books());
        QVERIFY(books);
        // Dues are grouped by mobile number, so two bills under one number make one group of two.
        const auto group = std::find_if(
            dues->cbegin(), dues->cend(), [](const DueGroup &one) { return one.mobile == u"9830244556"_qs; });
        QVERIFY(group != dues->cend());
        QCOMPARE(group->bills.size(), 2);
        QVERIFY(group->bills[0].madeAt < group->bills[1].madeAt);
        // Amounts are doubles in rupees, and half a paisa is the tolerance. This bill is partly
        // paid, with something due but less than its total; the next check wants one with its full
        // total due. With two bills in the group, that is one of each.
        QVERIFY(std::any_of(group->bills.cbegin(), group->bills.cend(),
            [](const DueBill &bill) { return bill.due > 0.005 && bill.due < bill.total - 0.005; }));
        QVERIFY(std::any_of(group->bills.cbegin(), group->bills.cend(),
            [](const DueBill &bill) { return std::abs(bill.due - bill.total) < 0.005; }));
        QVERIFY(std::any_of(books->ledgers.cbegin(), books->ledgers.cend(),
            [](const AccLedger &ledger) { return ledger.mobile == u"9830244556"_qs; }));
    }

    void everyOtherCallAnswersInTheShapeTheClientReads()
    {
        AccountsApi api = owner.books(townHotelId);
        const std::optional<AccBooks> books = owner.answer(api.books());
        QVERIFY(books);
        const QDate today = books->today;
        // Having a value at all is the check here: the client could read the answer into its own
        // types. What the values are is left to other tests.
        QVERIFY(owner.answer(api.overview()) && owner.answer(api.desk()) && owner.answer(api.expenses(today)));
        QVERIFY(owner.answer(api.ledgerNames()) && owner.answer(api.opening()));
        QVERIFY(!owner.answer(api.findLedgers(u"fish"_qs)).value_or(QList<AccLedger>()).isEmpty());
        QCOMPARE(owner.answer(api.ledgerUse(u"l-fish"_qs)).value_or(LedgerUse()).entries, 2);
        const std::optional<std::optional<ShareLink>> noLink = owner.answer(api.statementLinkOf(u"l-fish"_qs));
        // The outer optional says that the answer came, the inner one that there is no link. A
        // failed request would leave the outer one empty and fail. The photo below is checked in
        // the same way.
        QVERIFY(noLink && !*noLink);
        const std::optional<std::optional<QByteArray>> noPhoto = owner.answer(api.photo(u"ph-none"_qs));
        QVERIFY(noPhoto && !*noPhoto);

        // A paper bill's photo goes with an expense, which is changed, kept in its old copy and sorted.
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        // The photo is uploaded first and gets an id of its own, which is then passed along with
        // the expense.
        const QString photoId = owner.answer(api.uploadPhoto(png, u"image/png"_qs)).value_or(QString());
        QVERIFY(!photoId.isEmpty());
        QCOMPARE(owner.answer(api.photo(photoId)).value_or(std::nullopt), std::optional<QByteArray>(png));
        const std::optional<Voucher> spent
            = owner.answer(api.addExpense(u"l-repairs"_qs, 350, u"upi"_qs, u"Haripada"_qs, u"Fan"_qs, today, photoId));
        QVERIFY(spent && spent->expense && spent->photoId == photoId);
        const std::optional<Voucher> changed = owner.answer(api.changeExpense(spent->id, u"l-repairs"_qs, 380,
            u"upi"_qs, u"Haripada"_qs, u"Fan"_qs, today, photoId, u"bill"_qs, u"Paper bill"_qs));
        // One change makes one kept version. Copy 1 holds the 350 rupees from before the change,
        // hence 35000 paise, while the entry itself now stands at 380.
        QVERIFY(changed && changed->editCount == 1 && changed->versions.size() == 1);
        QCOMPARE(owner.answer(api.oldCopy(spent->id, 1)).value_or(Voucher()).amountPaise(), 35000);
        QVERIFY(owner.answer(api.photoCode(spent->id, u"bn"_qs)));
        const std::optional<SortedSomethingElse> sorted
            = owner.answer(api.sortSomethingElse({ u"v-e-05"_qs }, std::nullopt, u"l-tea"_qs, std::nullopt, false));
        QVERIFY(sorted && sorted->count == 1 && sorted->headId == u"l-tea");

        // Ledgers are added, renamed and regrouped; a booking's money goes to its guest's own ledger.
        const std::optional<AccLedger> added
            = owner.answer(api.addLedger(u"Bolpur Gas Agency"_qs, u"sundry_creditors"_qs, 1200, false, {}, {}));
        // The opening of 1200 comes back as -120000 paise, a credit, as is usual for money owed to
        // a supplier. The trial balance below depends on this sign.
        QVERIFY(added && added->openingPaise() == -120000);
        QVERIFY(owner.answer(api.renameLedger(added->id, u"Bolpur Indane Gas"_qs, {}, u"9434500112"_qs)));
        QCOMPARE(owner.answer(api.setLedgerGroup(added->id, u"current_liabilities"_qs)).value_or(AccLedger()).group,
            u"current_liabilities"_qs);
        const QString bookingId = owner.everyBill(townHotelId).first().bookingId;
        const std::optional<BookingAccount> own
            = owner.answer(api.setBookingAccount(bookingId, u"own"_qs, std::nullopt));
        QVERIFY(own && own->kind == u"own" && own->own);
        // The new ledger's opening joins the ₹2,500 the openings were typed apart, until they are put right.
        const std::optional<TrialBalance> trial = owner.answer(api.trialBalance(today));
        // The openings were 250000 paise too heavy on the debit side, and the new credit of 120000
        // takes it down to 130000. Both the totals and the stated difference must show this.
        QVERIFY(trial && inPaise(trial->debit) - inPaise(trial->credit) == 250000 - 120000
            && inPaise(trial->openingDifference) == 250000 - 120000);

        // Two guests' ledgers are joined and parted again; a statement goes out by a link.
        QStringList guests;
        for (const AccLedger &ledger : owner.answer(api.books()).value_or(AccBooks()).ledgers) {
            // Picks ledgers the books made by themselves for guests, leaving out those whose id
            // has more than one hyphen.
            if (ledger.isAuto && ledger.group == u"sundry_debtors" && ledger.id.count(u'-') == 1)
                guests << ledger.id;
        }
        QVERIFY(guests.size() >= 2);
        // The first ledger is the one kept and the second is joined to it, so the statement of the
        // first lists one joined ledger and unjoin() is given the second.
        QVERIFY(!owner.answer(api.joinPreview(guests[0], guests[1])).value_or(JoinPreview()).error);
        QVERIFY(owner.answer(api.join(guests[0], guests[1])));
        QCOMPARE(owner.answer(api.statement(guests[0], books->settings->booksFrom, today))
                     .value_or(AccStatement())
                     .joined.size(),
            1);
        QCOMPARE(owner.refusal(api.unjoin(guests[1])), 0);
        // Runs after unjoin(), when the two ledgers are separate again.
        QCOMPARE(owner.refusal(api.apart(guests[0], guests[1])), 0);
        const std::optional<ShareLink> link = owner.answer(api.statementLink(
            u"l-fish"_qs, "%PDF-1.4 statement", books->settings->booksFrom, u"en"_qs, today, u"9434511220"_qs));
        QVERIFY(link);
        // The link's code is needed for this note and for stopping the link, and the link is
        // stopped last.
        QCOMPARE(owner.refusal(api.sent(u"l-fish"_qs, u"9434511220"_qs, link->code())), 0);
        QVERIFY(owner.answer(api.stopStatementLink(u"l-fish"_qs, link->code())));
        QCOMPARE(owner.refusal(api.printed(u"trial-balance"_qs, u"a4"_qs, 1, {})), 0);
        QCOMPARE(owner.refusal(api.exported(u"trial-balance"_qs, u"xlsx"_qs, {})), 0);

        // The opening cash put, the settings saved; a month still open is not closed again.
        QCOMPARE(owner.refusal(api.saveOpening({ { u"l-cash"_qs, 4000.0 }, { u"l-capital"_qs, -137800.0 } })), 0);
        // Sends back the settings as they were read at the start. The answer holds the books anew,
        // and the cash opening must no longer be marked as missing.
        const std::optional<AccBooks> opened = owner.answer(api.saveSettings(SettingsDraft::of(*books->settings)));
        QVERIFY(opened && !opened->settings->cashOpeningMissing);
        QCOMPARE(owner.refusal(api.closeAgain(today)), 409);
        QVERIFY(owner.answer(api.trialBalance(today)).value_or(TrialBalance()).equal());

        // The cottages start their books.
        BooksDemo cottages(demo.baseUrl);
        QVERIFY(cottages.desk.signedIn(u"sourav.pal@mandarmanigrand.in"_qs, u"Sourav Pal"_qs));
        AccountsApi fresh = cottages.books(u"kopai-cottages"_qs);
        const std::optional<AccBooks> before = cottages.answer(fresh.books());
        QVERIFY(before && !before->started && !before->settings);
        // One day before the earliest start is refused with 400, and the books stay unstarted, so
        // the valid start five days after that limit can follow.
        QCOMPARE(cottages.refusal(fresh.start(before->earliestStart.addDays(-1), u"monthly"_qs, 5000, 0)), 400);
        const std::optional<AccBooks> begun
            = cottages.answer(fresh.start(before->earliestStart.addDays(5), u"quarterly"_qs, 12000, 80000));
        QVERIFY(begun && begun->started && begun->settings->booksFrom == before->earliestStart.addDays(5));
        QVERIFY(cottages.answer(fresh.trialBalance(begun->today)).value_or(TrialBalance()).equal());
    }

private:
    // Must stay declared before owner, which is built from its address and destroyed before it.
    DemoProcess demo;
    BooksDemo owner { demo.baseUrl };
};

TOLLORA_TEST_MAIN(DemoBooksTest)
#include "tst_demo_books.moc"
