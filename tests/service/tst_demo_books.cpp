#include "core/net/write_key.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_api.h"
#include "test_main.h"

#include <QJsonArray>

#include <cmath>

namespace {

const QString frontDeskEmail = u"rupa.das@sagarika.in"_qs;

qint64 inPaise(const QJsonValue &amount) { return std::llround(amount.toDouble() * 100); }

QString booksPath(const QString &hotelId, const QString &rest = {})
{
    return u"/api/v1/hotels/"_qs + hotelId + u"/accounts"_qs + rest;
}

// What a day-book line puts on its two sides, as the desk table shows it: (debit, credit).
std::pair<qint64, qint64> dayBookSides(const QJsonObject &entry)
{
    if (entry.value(u"status").toString() != u"ok")
        return { 0, 0 };
    const QString type = entry.value(u"type").toString();
    const bool reversal = entry.value(u"reversal").toBool();
    const qint64 amount = inPaise(entry.value(u"amount"));
    const QJsonObject first = entry.value(u"lines").toArray().first().toObject();
    if (type == u"sales") {
        const qint64 worth = reversal ? inPaise(first.value(u"credit")) : inPaise(first.value(u"debit"));
        return reversal ? std::pair { qint64(0), worth } : std::pair { worth, qint64(0) };
    }
    if (type == u"receipt")
        return reversal ? std::pair { amount, qint64(0) } : std::pair { qint64(0), amount };
    if (type == u"payment")
        return reversal ? std::pair { qint64(0), amount } : std::pair { amount, qint64(0) };
    return { amount, 0 };
}

// Why the entry does not balance; empty when its debits equal its credits.
QString entryFault(const QJsonObject &entry)
{
    qint64 debit = 0, credit = 0;
    const QJsonArray lines = entry.value(u"lines").toArray();
    for (const QJsonValue &line : lines) {
        const qint64 dr = inPaise(line[u"debit"]), cr = inPaise(line[u"credit"]);
        if ((dr > 0) == (cr > 0))
            return u"a line both or neither debit and credit"_qs;
        debit += dr;
        credit += cr;
    }
    if (lines.size() < 2 || debit != credit)
        return u"debits of %1 paise against credits of %2"_qs.arg(debit).arg(credit);
    if (debit != inPaise(entry.value(u"amount")))
        return u"an amount other than its debits"_qs;
    return {};
}

} // namespace

namespace demo_books_test {

// The owner (or another member) signed in on the demo, reading the books as parsed JSON.
struct BooksDemo {
    explicit BooksDemo(const QUrl &base)
        : desk(base)
    { }
    template <typename T> std::optional<T> answer(QCoro::Task<T> task)
    {
        return finishes(task) ? valueOf(task) : std::nullopt;
    }

    QJsonObject read(const QString &path, const QVariantMap &query = {})
    {
        return answer(desk.api()->get(path, query)).value_or(QJsonValue()).toObject();
    }
    // The write's answer, or the status it was refused with.
    std::variant<QJsonObject, int> write(const QByteArray &verb, const QString &path, const QJsonObject &body,
        std::optional<WriteKey> key = std::nullopt)
    {
        auto task = verb == "PUT" ? desk.api()->put(path, body, key) : desk.api()->post(path, body, key);
        if (!finishes(task))
            return 0;
        if (const std::exception_ptr failure = failureOf(task)) {
            try {
                std::rethrow_exception(failure);
            } catch (const ApiException &refusal) {
                return refusal.status().value_or(0);
            }
        }
        return valueOf(task).value_or(QJsonValue()).toObject();
    }
    // Every entry of the period, page by page, with the first page's totals.
    std::pair<QList<QJsonObject>, QJsonObject> dayBook(const QString &hotelId, const QString &from, const QString &to)
    {
        QList<QJsonObject> entries;
        QJsonObject page;
        do {
            page = read(booksPath(hotelId, u"/daybook"_qs),
                { { u"from"_qs, from }, { u"to"_qs, to }, { u"skip"_qs, QString::number(entries.size()) } });
            const QJsonArray items = page.value(u"items").toArray();
            if (items.isEmpty() || items.size() > 50)
                break;
            for (const QJsonValue &item : items)
                entries << item.toObject();
        } while (page.value(u"more").toBool());
        return { entries, page };
    }
    QList<Bill> everyBill(const QString &hotelId)
    {
        BillApi api(desk.api(), hotelId);
        QList<Bill> read;
        for (const BillBrief &brief : answer(api.list(u"all"_qs, {})).value_or(BillList()).items) {
            if (const std::optional<Bill> bill = answer(api.get(brief.id)))
                read << *bill;
        }
        return read;
    }
    qint64 balanceOf(const QString &hotelId, const QString &ledgerId, const QString &on)
    {
        for (const QJsonValue &row :
            read(booksPath(hotelId, u"/trial-balance"_qs), { { u"on"_qs, on } }).value(u"rows").toArray()) {
            if (row[u"ledgerId"].toString() == ledgerId)
                return inPaise(row[u"amount"]);
        }
        return 0;
    }

    DemoDesk desk;
};

} // namespace demo_books_test

namespace {

using demo_books_test::BooksDemo;

qint64 amountsSum(const QJsonArray &amounts)
{
    qint64 sum = 0;
    for (const QJsonValue &item : amounts)
        sum += inPaise(item[u"amount"]);
    return sum;
}

} // namespace

class DemoBooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(demo.baseUrl.isValid());
        QVERIFY(owner.desk.signedIn());
    }

    void theBooksBalanceAndFollowTheBills_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<bool>("cashOpeningMissing");
        QTest::newRow("the lodge") << lodgeId << false;
        QTest::newRow("the town hotel") << townHotelId << true;
    }
    void theBooksBalanceAndFollowTheBills()
    {
        QFETCH(QString, hotelId);
        QFETCH(bool, cashOpeningMissing);
        const QJsonObject books = owner.read(booksPath(hotelId));
        QVERIFY(books.value(u"started").toBool());
        const QJsonObject settings = books.value(u"settings").toObject();
        QCOMPARE(settings.value(u"cashOpeningMissing").toBool(), cashOpeningMissing);
        const QString from = settings.value(u"booksFrom").toString();
        const QString today = books.value(u"today").toString();
        QVERIFY(books.value(u"groups").toArray().size() >= 15);
        QSet<QString> systems;
        for (const QJsonValue &ledger : books.value(u"ledgers").toArray())
            systems << ledger[u"system"].toString();
        for (const QString &system : { u"profit_loss"_qs, u"room_rent"_qs, u"food_sales"_qs, u"cancellation"_qs,
                 u"round_off"_qs, u"discount"_qs, u"other_expenses"_qs })
            QVERIFY2(systems.contains(system), qPrintable(system));

        const auto [entries, page] = owner.dayBook(hotelId, from, today);
        QVERIFY(entries.size() >= 20);
        QCOMPARE(page.value(u"total")[u"count"].toInteger(), entries.size());
        qint64 debit = 0, credit = 0;
        QHash<QString, std::pair<qint64, qint64>> byDay;
        for (const QJsonObject &entry : entries) {
            const QString fault = entryFault(entry);
            QVERIFY2(fault.isEmpty(), qPrintable(entry.value(u"id").toString() + u": "_qs + fault));
            const auto [dr, cr] = dayBookSides(entry);
            debit += dr;
            credit += cr;
            byDay[entry.value(u"day").toString()].first += dr;
            byDay[entry.value(u"day").toString()].second += cr;
        }
        QCOMPARE(inPaise(page.value(u"total")[u"debit"]), debit);
        QCOMPARE(inPaise(page.value(u"total")[u"credit"]), credit);
        for (const QJsonValue &day : page.value(u"days").toArray()) {
            QCOMPARE(inPaise(day[u"debit"]), byDay.value(day[u"day"].toString()).first);
            QCOMPARE(inPaise(day[u"credit"]), byDay.value(day[u"day"].toString()).second);
        }

        // Every bill of the books' time has its sales entry, and every payment its receipt.
        QMultiHash<QString, qint64> receipts;
        QHash<QString, QJsonObject> sales;
        for (const QJsonObject &entry : entries) {
            if (entry.value(u"type").toString() == u"receipt" && entry.value(u"auto").toBool())
                receipts.insert(entry.value(u"bookingId").toString() + entry.value(u"day").toString(),
                    inPaise(entry.value(u"amount")));
            if (entry.value(u"type").toString() == u"sales" && !entry.value(u"reversal").toBool())
                sales.insert(entry.value(u"billId").toString(), entry);
        }
        int billsSeen = 0, paymentsSeen = 0;
        for (const Bill &bill : owner.everyBill(hotelId)) {
            if (!bill.madeAt || bill.madeAt->date() < QDate::fromString(from, Qt::ISODate))
                continue;
            ++billsSeen;
            QVERIFY2(sales.contains(*bill.id), qPrintable(bill.number));
            const QJsonObject sale = sales.value(*bill.id);
            QCOMPARE(inPaise(sale.value(u"lines")[0][u"debit"]), std::llround(bill.total * 100));
            QCOMPARE(sale.value(u"reversedById").isString(), bill.cancelled());
            for (const BillPayment &payment : bill.payments) {
                if (payment.kind != u"taken" || payment.amount <= 0
                    || payment.takenAt.date() < QDate::fromString(from, Qt::ISODate))
                    continue;
                ++paymentsSeen;
                const QString key = bill.bookingId + payment.takenAt.date().toString(Qt::ISODate);
                QVERIFY2(receipts.contains(key, std::llround(payment.amount * 100)), qPrintable(bill.number));
            }
        }
        QVERIFY(billsSeen >= 3);
        QVERIFY(paymentsSeen >= 2);

        const QJsonObject trial = owner.read(booksPath(hotelId, u"/trial-balance"_qs), { { u"on"_qs, today } });
        QCOMPARE(inPaise(trial.value(u"debit")), inPaise(trial.value(u"credit")));
        QCOMPARE(inPaise(trial.value(u"openingDifference")), 0);
        QCOMPARE(amountsSum(trial.value(u"rows").toArray()), 0);

        const QJsonObject profit
            = owner.read(booksPath(hotelId, u"/profit-loss"_qs), { { u"from"_qs, from }, { u"to"_qs, today } });
        QCOMPARE(
            inPaise(profit.value(u"netProfit")), inPaise(profit.value(u"income")) - inPaise(profit.value(u"costs")));
        QVERIFY(!profit.value(u"sales").toArray().isEmpty());
        const QJsonObject sheet = owner.read(booksPath(hotelId, u"/balance-sheet"_qs), { { u"on"_qs, today } });
        QCOMPARE(inPaise(sheet.value(u"assets")), inPaise(sheet.value(u"liabilities")));
        QCOMPARE(inPaise(sheet.value(u"profit")), inPaise(profit.value(u"netProfit")));

        const QJsonObject gst = owner.read(booksPath(hotelId, u"/gst"_qs), { { u"month"_qs, today.left(7) } });
        const QJsonObject all = gst.value(u"totals").toObject(), b2b = gst.value(u"totalsB2b").toObject(),
                          b2c = gst.value(u"totalsB2c").toObject();
        for (const QString &key : { u"taxable"_qs, u"cgst"_qs, u"sgst"_qs, u"value"_qs })
            QCOMPARE(inPaise(all.value(key)), inPaise(b2b.value(key)) + inPaise(b2c.value(key)));
        QCOMPARE(inPaise(all.value(u"cgst")), inPaise(all.value(u"sgst")));

        // A statement runs from its opening through its lines to its closing.
        for (const QString &ledgerId : { u"l-cash"_qs, u"l-sbi"_qs, u"l-fish"_qs }) {
            const QJsonObject statement = owner.read(booksPath(hotelId, u"/ledgers/"_qs + ledgerId + u"/statement"_qs),
                { { u"from"_qs, from }, { u"to"_qs, today } });
            qint64 running = inPaise(statement.value(u"opening"));
            for (const QJsonValue &row : statement.value(u"rows").toArray()) {
                running += inPaise(row[u"debit"]) - inPaise(row[u"credit"]);
                QCOMPARE(inPaise(row[u"balance"]), running);
            }
            QCOMPARE(inPaise(statement.value(u"closing")), running);
            QCOMPARE(inPaise(statement.value(u"closing")),
                inPaise(statement.value(u"opening")) + inPaise(statement.value(u"debit"))
                    - inPaise(statement.value(u"credit")));
            QCOMPARE(running, owner.balanceOf(hotelId, ledgerId, today));
        }
    }

    void aBillMadeAndCancelledMovesTheBooks()
    {
        const QString today = owner.read(booksPath(lodgeId)).value(u"today").toString();
        const qint64 rentBefore = owner.balanceOf(lodgeId, u"l-room_rent"_qs, today);
        BillApi bills(owner.desk.api(), lodgeId);
        const std::optional<QList<ToBill>> waiting = owner.answer(bills.toMake());
        QVERIFY(waiting && !waiting->isEmpty());
        const std::optional<Bill> made = owner.answer(bills.make(BillAsk(waiting->first().bookingId)));
        QVERIFY(made && made->id);

        const QJsonObject sale = owner.read(booksPath(lodgeId, u"/vouchers/v-s-"_qs + *made->id));
        QCOMPARE(sale.value(u"billNumber").toString(), made->number);
        QVERIFY(entryFault(sale).isEmpty());
        const QString party = sale.value(u"partyLedgerId").toString();
        QVERIFY(party.startsWith(u"pl-"));
        QVERIFY(owner.balanceOf(lodgeId, u"l-room_rent"_qs, today) < rentBefore);
        const qint64 owedMade = owner.balanceOf(lodgeId, party, today);

        QVERIFY(owner.answer(bills.cancel(*made->id, u"mistake"_qs, u"Wrong guest"_qs)));
        const QJsonObject undo = owner.read(booksPath(lodgeId, u"/vouchers/v-sx-"_qs + *made->id));
        QVERIFY(undo.value(u"reversal").toBool());
        QCOMPARE(undo.value(u"reversalOfId").toString(), sale.value(u"id").toString());
        QCOMPARE(inPaise(undo.value(u"lines")[0][u"credit"]), std::llround(made->total * 100));
        QCOMPARE(owner.balanceOf(lodgeId, party, today), owedMade - std::llround(made->total * 100));
        QCOMPARE(owner.balanceOf(lodgeId, u"l-room_rent"_qs, today), rentBefore);
        const QJsonObject trial = owner.read(booksPath(lodgeId, u"/trial-balance"_qs), { { u"on"_qs, today } });
        QCOMPARE(inPaise(trial.value(u"debit")), inPaise(trial.value(u"credit")));
    }

    void writesAreCheckedAsTheServiceChecksThem()
    {
        const QJsonObject books = owner.read(booksPath(lodgeId));
        const QString today = books.value(u"today").toString();
        const QString closedDay = books.value(u"months").toArray().first()[u"month"].toString() + u"-15"_qs;
        const auto entry = [](const QString &day, double debit, double credit) {
            return QJsonObject { { u"type"_qs, u"journal"_qs }, { u"day"_qs, day },
                { u"narration"_qs, u"Fish on credit"_qs },
                { u"lines"_qs,
                    QJsonArray { QJsonObject {
                                     { u"ledgerId"_qs, u"l-kitchen"_qs }, { u"debit"_qs, debit }, { u"credit"_qs, 0 } },
                        QJsonObject {
                            { u"ledgerId"_qs, u"l-fish"_qs }, { u"debit"_qs, 0 }, { u"credit"_qs, credit } } } } };
        };
        const QString vouchers = booksPath(lodgeId, u"/vouchers"_qs);
        QCOMPARE(std::get<int>(owner.write("POST", vouchers, entry(closedDay, 500, 500))), 409);
        QCOMPARE(std::get<int>(owner.write("POST", vouchers, entry(today, 500, 499.99))), 400);

        // Sent twice under one key, an entry is written once and answered alike.
        const WriteKey key = WriteKey::fresh();
        const auto first = owner.write("POST", vouchers, entry(today, 812.5, 812.5), key);
        const auto again = owner.write("POST", vouchers, entry(today, 812.5, 812.5), key);
        QVERIFY(std::holds_alternative<QJsonObject>(first));
        QCOMPARE(std::get<QJsonObject>(again), std::get<QJsonObject>(first));
        const QString id = std::get<QJsonObject>(first).value(u"id").toString();
        const auto [entries, page] = owner.dayBook(lodgeId, today, today);
        QCOMPARE(std::count_if(entries.cbegin(), entries.cend(),
                     [](const QJsonObject &e) { return inPaise(e.value(u"amount")) == 81250; }),
            1);
        const QJsonArray activity
            = owner.read(u"/api/v1/hotels/"_qs + lodgeId + u"/activity"_qs).value(u"items").toArray();
        QVERIFY(std::any_of(activity.begin(), activity.end(),
            [&](const QJsonValue &item) { return item[u"subject"].toString() == id; }));

        // The front desk adds small expenses under the desk's heads; more is the owner's, and entries are not theirs.
        BooksDemo frontDesk(demo.baseUrl);
        QVERIFY(frontDesk.desk.signedIn(frontDeskEmail, u"Rupa Das"_qs));
        const auto expense = [&](double amount) {
            return QJsonObject { { u"headLedgerId"_qs, u"l-tea"_qs }, { u"amount"_qs, amount },
                { u"mode"_qs, u"cash"_qs }, { u"payee"_qs, u"Gopal Tea Stall"_qs }, { u"note"_qs, QString() },
                { u"day"_qs, today }, { u"photoId"_qs, QJsonValue() } };
        };
        const QString expenses = booksPath(lodgeId, u"/expenses"_qs);
        QCOMPARE(std::get<int>(frontDesk.write("POST", expenses, expense(2500))), 403);
        QVERIFY(std::holds_alternative<QJsonObject>(frontDesk.write("POST", expenses, expense(240))));
        QCOMPARE(std::get<int>(frontDesk.write("POST", vouchers, entry(today, 10, 10))), 403);
        QCOMPARE(std::get<int>(frontDesk.write(
                     "PUT", booksPath(lodgeId, u"/opening"_qs), QJsonObject { { u"changes"_qs, QJsonArray() } })),
            403);
        const QJsonObject desk = frontDesk.read(booksPath(lodgeId, u"/desk"_qs));
        QCOMPARE(inPaise(desk.value(u"deskLimit")), 200000);
        QVERIFY(std::any_of(desk.value(u"today").toArray().begin(), desk.value(u"today").toArray().end(),
            [](const QJsonValue &item) { return inPaise(item[u"amount"]) == 24000; }));
    }

private:
    DemoProcess demo;
    BooksDemo owner { demo.baseUrl };
};

TOLLORA_TEST_MAIN(DemoBooksTest)
#include "tst_demo_books.moc"
