// The rules of the bill money windows and the bill detail that need no window: one payment spread
// oldest bill first, what a prefilled box stands for, each window's checks in both languages, the
// detail's actions by permission, its due box, the bill's history and the bookings an advance
// may move to.

#include "bill_json.h"
#include "booking_json.h"
#include "features/bills/detail/detail_rules.h"
#include "features/bills/panels/money_rules.h"
#include "features/bills/panels/other_bookings.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

using Actions = QList<BillDetailAction>;
// The table of detail actions has a column of this list, and addColumn needs the type declared.
Q_DECLARE_METATYPE(Actions)

namespace {

using A = BillDetailAction;

// Lays the given keys over the sample bill's JSON and reads the result with Bill::fromJson. A test
// names only the fields it is about; the others keep the sample's values.
Bill billWith(const QJsonObject &changes)
{
    QJsonObject json = billJson();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return Bill::fromJson(json);
}

// Without data the item stands for an activity that carries no details, which the history has to
// pass over.
ActivityItem itemWith(qint64 id, const std::optional<QJsonObject> &data)
{
    ActivityItem item;
    item.id = id;
    item.data = data;
    return item;
}

Booking bookingWith(const QString &id, const QString &mobile, const QString &status = u"confirmed"_s, bool arrived = false)
{
    QJsonObject json = bookingJson();
    json.insert(u"id"_s, id);
    json.insert(u"mobile"_s, mobile);
    json.insert(u"status"_s, status);
    Booking booking = Booking::fromJson(json);
    // One empty stay is enough to make the booking count as arrived. It is added after reading, as
    // the JSON is only changed in id, mobile and status.
    if (arrived)
        booking.stays.append(RoomStay {});
    return booking;
}

} // namespace

class TestBillMoneyRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitOldestFirstClearsTickedBillsWhileTheMoneyLasts_data()
    {
        // The dues stand oldest first, ticked holds positions in that list, and shares has one
        // entry for each due, ticked or not.
        QTest::addColumn<double>("amount");
        QTest::addColumn<QList<double>>("dues");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<double>>("shares");

        const QList<double> three { 500, 300, 200 };
        // 500 clears the first bill, the 150 left goes to the second, and nothing remains for the
        // third.
        QTest::newRow("part of the second") << 650.0 << three << QList<int> { 0, 1, 2 } << QList<double> { 500, 150, 0 };
        QTest::newRow("exact total") << 1000.0 << three << QList<int> { 0, 1, 2 } << QList<double> { 500, 300, 200 };
        // No share goes above its due: 500 of the 1500 is left over and given to no bill.
        QTest::newRow("more than due") << 1500.0 << three << QList<int> { 0, 1, 2 } << QList<double> { 500, 300, 200 };
        // The unticked bill keeps its place with a share of 0, so positions still match the dues;
        // the 400 goes 300 and 100 to the other two.
        QTest::newRow("unticked oldest") << 400.0 << three << QList<int> { 1, 2 } << QList<double> { 0, 300, 100 };
        QTest::newRow("paise kept") << 1234.5 << QList<double> { 1000.25, 234.25 } << QList<int> { 0, 1 }
                                    << QList<double> { 1000.25, 234.25 };
        // 1000.5 - 1000.25 leaves 0.25 for the second bill. Quarters are exact in a double, so the
        // shares can be compared without rounding.
        QTest::newRow("paise short") << 1000.5 << QList<double> { 1000.25, 234.25 } << QList<int> { 0, 1 }
                                     << QList<double> { 1000.25, 0.25 };
        QTest::newRow("nothing") << 0.0 << three << QList<int> { 0, 1, 2 } << QList<double> { 0, 0, 0 };
    }

    void splitOldestFirstClearsTickedBillsWhileTheMoneyLasts()
    {
        QFETCH(double, amount);
        QFETCH(QList<double>, dues);
        QFETCH(QList<int>, ticked);
        QFETCH(QList<double>, shares);
        QCOMPARE(splitOldestFirst(amount, dues, QSet<int>(ticked.cbegin(), ticked.cend())), shares);
    }

    void anUntouchedBoxStandsForTheExactFigure()
    {
        // The first argument says whether the box was changed by hand. Untouched, a box showing
        // 101 stands for the exact 100.5 behind it; touched, it stands for the number written
        // there, and an emptied box for 0.
        QCOMPARE(boxStandsFor(false, u"101"_s, 100.5), 100.5);
        QCOMPARE(boxStandsFor(true, u"101"_s, 100.5), 101.0);
        QCOMPARE(boxStandsFor(true, QString(), 100.5), 0.0);
        // A typed amount is checked against the exact figure.
        QCOMPARE(amountProblem(english, boxStandsFor(true, u"101"_s, 100.5), 100.5), u"More than the due (₹100.5)"_s);
        // The same text "101" is too much when typed but fine when prefilled. Otherwise a
        // rounded-up prefill would be refused as more than the due.
        QVERIFY(amountProblem(english, boxStandsFor(false, u"101"_s, 100.5), 100.5).isEmpty());
    }

    void paymentChecksInTheirOrder_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");

        // No mode is chosen in this row either, yet the message is about the amount: that check
        // comes first.
        QTest::newRow("no amount") << 0.0 << false << u"Enter the amount"_s << u"টাকার অঙ্ক লিখুন"_s;
        QTest::newRow("too much") << 1235.0 << true << u"More than the due (₹1,234.5)"_s << u"বাকির চেয়ে বেশি (₹১,২৩৪.৫)"_s;
        // The amount is within the due, so the missing mode is the first thing found.
        QTest::newRow("no mode") << 1000.0 << false << u"Pick how they paid"_s << u"কীভাবে দিলেন বাছুন"_s;
        QTest::newRow("fine") << 1234.5 << true << QString() << QString();
    }

    void paymentChecksInTheirOrder()
    {
        QFETCH(double, amount);
        QFETCH(bool, mode);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        const std::optional<QString> chosen = mode ? std::optional(u"cash"_s) : std::nullopt;
        // The fetched columns hide the two language objects of the same name, hence the leading
        // "::".
        QCOMPARE(paymentProblem(::english, amount, 1234.5, chosen), english);
        QCOMPARE(paymentProblem(::bengali, amount, 1234.5, chosen), bengali);
    }

    void cancelChecks()
    {
        // The note "x" does not make up for a reason that was not picked.
        QCOMPARE(cancelBillProblem(english, std::nullopt, u"x"_s), u"Pick a reason"_s);
        QCOMPARE(cancelBillProblem(bengali, std::nullopt, u"x"_s), u"একটা কারণ বাছুন"_s);
        // Only "other" needs words of its own, and blanks do not count as words; "guest" below
        // passes with an empty note.
        QCOMPARE(cancelBillProblem(english, u"other"_s, u"   "_s), u"Write the reason"_s);
        QCOMPARE(cancelBillProblem(bengali, u"other"_s, QString()), u"কারণ লিখুন"_s);
        QVERIFY(cancelBillProblem(english, u"guest"_s, QString()).isEmpty());
    }

    void billCountsInBothLanguages()
    {
        QCOMPARE(billCount(english, 1), u"1 bill"_s);
        QCOMPARE(billCount(english, 3), u"3 bills"_s);
        QCOMPARE(billCount(bengali, 3), u"৩টি বিল"_s);
    }

    void detailActionsByPermission_data()
    {
        QTest::addColumn<QJsonObject>("bill");
        QTest::addColumn<QStringList>("rights");
        // Three states: true when the booking has a standing bill, false when it has none, and
        // empty while that is not known.
        QTest::addColumn<std::optional<bool>>("liveBill");
        QTest::addColumn<Actions>("actions");

        const QStringList all { u"money.refund"_s, u"money.collect"_s, u"bill.edit"_s, u"bill.cancel"_s, u"bill.make"_s };
        const QJsonObject due { { u"due"_s, 250 }, { u"giveBack"_s, 0 }, { u"editOpen"_s, true } };
        const QJsonObject over { { u"due"_s, 0 }, { u"giveBack"_s, 40 }, { u"editOpen"_s, false } };
        // Both due and giveBack are set, to show that a cancelled bill offers neither taking nor
        // giving back money whatever its figures say.
        const QJsonObject cancelled { { u"status"_s, u"cancelled"_s }, { u"due"_s, 250 }, { u"giveBack"_s, 40 }, { u"editOpen"_s, true } };
        const QJsonObject charge { { u"kind"_s, u"charge"_s }, { u"due"_s, 0 }, { u"giveBack"_s, 0 }, { u"editOpen"_s, false } };
        QJsonObject cancelledCharge = charge;
        cancelledCharge.insert(u"status"_s, u"cancelled"_s);

        // The lists are compared in order, so the rows fix the order of the actions as well as
        // which ones appear.
        QTest::newRow("due, every right") << due << all << std::optional(true)
                                          << Actions { A::takeMoney, A::print, A::whatsapp, A::edit, A::cancel };
        // Printing and WhatsApp ask for no right; the other actions drop out.
        QTest::newRow("due, no rights") << due << QStringList() << std::optional(true) << Actions { A::print, A::whatsapp };
        // Giving back stands where taking money would. Edit is missing despite the right because
        // editOpen is false.
        QTest::newRow("over-paid") << over << all << std::optional(true) << Actions { A::giveBack, A::print, A::whatsapp, A::cancel };
        QTest::newRow("over-paid, no refund") << over << QStringList { u"bill.cancel"_s } << std::optional(true)
                                              << Actions { A::print, A::whatsapp, A::cancel };
        // Making the bill again takes three things at once: a cancelled bill, the right to make
        // bills and the knowledge that no standing bill exists. The three rows below take one of
        // them away each time.
        QTest::newRow("cancelled, no live bill") << cancelled << all << std::optional(false)
                                                 << Actions { A::print, A::whatsapp, A::edit, A::makeAgain };
        QTest::newRow("cancelled, a new bill exists") << cancelled << all << std::optional(true)
                                                      << Actions { A::print, A::whatsapp, A::edit };
        // Not knowing counts as no: offering the action before the booking is loaded could lead to
        // a second bill.
        QTest::newRow("cancelled, booking not loaded") << cancelled << all << std::optional<bool>()
                                                       << Actions { A::print, A::whatsapp, A::edit };
        QTest::newRow("cancelled, no make right") << cancelled << QStringList { u"bill.edit"_s } << std::optional(false)
                                                  << Actions { A::print, A::whatsapp, A::edit };
        // A charge cannot be cancelled from here even with every right, and a cancelled one is not
        // made again although no live bill exists.
        QTest::newRow("charge") << charge << all << std::optional(true) << Actions { A::print, A::whatsapp };
        QTest::newRow("cancelled charge") << cancelledCharge << all << std::optional(false) << Actions { A::print, A::whatsapp };
    }

    void detailActionsByPermission()
    {
        QFETCH(QJsonObject, bill);
        QFETCH(QStringList, rights);
        QFETCH(std::optional<bool>, liveBill);
        QFETCH(Actions, actions);
        QCOMPARE(billDetailActions(billWith(bill), [&rights](const QString &key) { return rights.contains(key); }, liveBill), actions);
    }

    void theDueBoxSaysPaidDueOrToGiveBack()
    {
        // With nothing due and nothing to give back the box shows the sum paid; in the two cases
        // below it shows the due or the sum to give back.
        const DueBoxLook paid = dueBoxOf(billWith({ { u"due"_s, 0 }, { u"giveBack"_s, 0 }, { u"paid"_s, 9975 } }));
        QCOMPARE(paid.kind, DueBoxKind::paidInFull);
        QCOMPARE(paid.amount, 9975.0);
        const DueBoxLook back = dueBoxOf(billWith({ { u"due"_s, 0 }, { u"giveBack"_s, 40 } }));
        QCOMPARE(back.kind, DueBoxKind::giveBack);
        QCOMPARE(back.amount, 40.0);
        const DueBoxLook due = dueBoxOf(billWith({ { u"due"_s, 250 }, { u"giveBack"_s, 0 } }));
        QCOMPARE(due.kind, DueBoxKind::due);
        QCOMPARE(due.amount, 250.0);
    }

    // Item 1 names the bill directly and item 4 in the second entry of its list. Item 2 has no
    // data and item 3 another number. Item 5 lists the number as bare text, not as an object with
    // a "bill" key, so it is not kept.
    void theHistoryKeepsItemsNamingTheBillInOrder()
    {
        const QString number = u"SG/25-26/0007"_s;
        const QList<ActivityItem> items {
            itemWith(1, QJsonObject { { u"bill"_s, number } }),
            itemWith(2, std::nullopt),
            itemWith(3, QJsonObject { { u"bill"_s, u"SG/25-26/0008"_s } }),
            itemWith(4, QJsonObject { { u"bills"_s, QJsonArray { QJsonObject { { u"bill"_s, u"x"_s } }, QJsonObject { { u"bill"_s, number } } } } }),
            itemWith(5, QJsonObject { { u"bills"_s, QJsonArray { number } } }),
        };
        QList<qint64> kept;
        for (const ActivityItem &item : billHistoryOf(items, number))
            kept << item.id;
        QCOMPARE(kept, (QList<qint64> { 1, 4 }));
    }

    void anAdvanceMovesOnlyUnderTheSameValidMobile()
    {
        // b1 is the booking the advance comes from, b3 is cancelled, b4 has arrived and b5 has
        // another mobile; only b2 is left.
        const QList<Booking> upcoming { bookingWith(u"b1"_s, u"9830012345"_s), bookingWith(u"b2"_s, u"9830012345"_s),
            bookingWith(u"b3"_s, u"9830012345"_s, u"cancelled"_s), bookingWith(u"b4"_s, u"9830012345"_s, u"confirmed"_s, true),
            bookingWith(u"b5"_s, u"9830099999"_s) };
        const QList<Booking> kept = bookingsToMoveTo(upcoming, u"b1"_s, u"9830012345"_s);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().id, u"b2"_s);
        // The mobiles are equal here and in the next line, but an empty or too short number proves
        // nothing. Without this rule, bookings that merely lack a mobile would count as the same
        // guest.
        QVERIFY(bookingsToMoveTo({ bookingWith(u"b2"_s, QString()) }, u"b1"_s, QString()).isEmpty());
        QVERIFY(bookingsToMoveTo({ bookingWith(u"b2"_s, u"12345"_s) }, u"b1"_s, u"12345"_s).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestBillMoneyRules)
#include "tst_bill_money_rules.moc"
