// The demo service's bill numbers and change dates, as a hotel's GST books keep them: numbers run
// on within a financial year and start again at 0001 on 1 April; a bill may change till the
// 10th of the next month.

#include "demo_bill_figures.h"
#include "demo_bills.h"
#include "demo_bookings.h"
#include "demo_data.h"
#include "demo_hotels.h"
#include "demo_setups.h"
#include "test_main.h"
#include "test_paths.h"

#include <QTest>

namespace {

// The sea-view lodge's bookings and bills, as the demo starts them.
struct Lodge {
    DemoData data = DemoData::load(TestPaths::demoData());
    DemoSetups setups { data };
    QJsonObject setup = setups.of(lodgeId, {}, {}).document();
    DemoBookings bookings { data.document(u"hotels/%1/bookings.json"_qs.arg(lodgeId))->toObject(), setup };
    DemoBills bills { data.document(u"hotels/%1/bills.json"_qs.arg(lodgeId))->toObject(), bookings, setup, u"Papiya Sen"_qs };
};

} // namespace

class TestDemoBillNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersStartAgainOnTheFirstDayOfTheYear()
    {
        Lodge lodge;
        const QDate today = QDate::currentDate();
        const QDate april = demo_bill::nextYearStart(today);
        const QJsonObject now = lodge.bills.settings(lodge.setup, today);
        QCOMPARE(now.value(u"restartsOn"_qs).toString(), april.toString(Qt::ISODate));
        QVERIFY(!now.value(u"nextNumber"_qs).toString().endsWith(u"/0001"_qs));
        const QString year = demo_bill::financialYear(april);
        QCOMPARE(lodge.bills.settings(lodge.setup, april).value(u"nextNumber"_qs).toString(), u"SG/"_qs + year + u"/0001"_qs);

        const QJsonArray waiting = lodge.bills.toMake(lodge.bookings);
        QVERIFY(!waiting.isEmpty());
        const QJsonObject ask { { u"bookingId"_qs, waiting.first().toObject().value(u"bookingId"_qs) } };
        const QJsonObject made
            = lodge.bills.make(ask, lodge.bookings, lodge.setup, u"Papiya Sen"_qs, QDateTime(april, QTime(9, 30))).answer.toObject();
        QCOMPARE(made.value(u"number"_qs).toString(), u"SG/"_qs + year + u"/0001"_qs);
        QCOMPARE(made.value(u"editTill"_qs).toString(), QDate(april.year(), 5, 10).toString(Qt::ISODate));
    }

    void aBillChangesTillTheTenthOfTheNextMonth_data()
    {
        QTest::addColumn<QDate>("made");
        QTest::addColumn<QDate>("till");
        QTest::newRow("first of a month") << QDate(2026, 6, 1) << QDate(2026, 7, 10);
        QTest::newRow("last of a month") << QDate(2026, 1, 31) << QDate(2026, 2, 10);
        QTest::newRow("December") << QDate(2026, 12, 15) << QDate(2027, 1, 10);
    }
    void aBillChangesTillTheTenthOfTheNextMonth()
    {
        QFETCH(QDate, made);
        QFETCH(QDate, till);
        QCOMPARE(demo_bill::editTill(made), till);
    }
};

TOLLORA_TEST_MAIN(TestDemoBillNumbers)
#include "tst_demo_bill_numbers.moc"
