// The report tables of both sample hotels built from the demo service's answers through the
// client's own report calls: every summed column of every table, added up by hand in paise,
// agrees with its totals; and a print and a file of a report show in the hotel's history.

#include "demo_desk.h"
#include "demo_process.h"
#include "features/reports/rep_reports/books_tables.h"
#include "features/reports/rep_reports/dues_tables.h"
#include "features/reports/rep_reports/filled_tables.h"
#include "features/reports/rep_reports/guest_tables.h"
#include "features/reports/rep_reports/money_tables.h"
#include "features/reports/rep_reports/operator_tables.h"
#include "features/reports/rep_reports/work_table.h"
#include "features/reports/reports_api/reports_api.h"
#include "rep_table_probe.h"
#include "test_main.h"

#include <QJsonArray>
#include <QSet>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString reportPeriod = u"The period"_s;

// Waits for a report call and folds a task that does not finish and one that gives no value into
// the same nullopt, so a caller needs one QVERIFY before dereferencing. The task is taken by value
// because a QCoro task can be moved but not copied.
template <typename T> std::optional<T> reportAnswer(QCoro::Task<T> task)
{
    if (!finishes(task))
        return std::nullopt;
    return valueOf(task);
}

} // namespace

class DemoReportsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoProcess> demo;

private Q_SLOTS:
    // One service process serves all the tests and data rows here, while each test signs in a desk
    // of its own.
    void initTestCase() { demo = std::make_unique<DemoProcess>(); }

    void everyTableOfBothHotelsAddsUp_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("per");
        // Two hotels times two periods give four rows, named after both parts.
        for (const QString &hotel : { u"sagarika-digha"_s, u"ashoka-bolpur"_s }) {
            for (const QString &per : { u"last"_s, u"year"_s })
                QTest::newRow(qPrintable(hotel + u' ' + per)) << hotel << per;
        }
    }
    void everyTableOfBothHotelsAddsUp()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, per);
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        ReportsApi api(desk.api(), hotelId);
        const QDate today = QDate::currentDate();
        // Turns the period's name into a from and a to date as seen today. The same span goes to
        // the report calls and to the police register below, so both cover the same days.
        const RepSpan span = RepTime { per }.span(today);

        const auto books = reportAnswer(api.books());
        QVERIFY(books);
        QCOMPARE(books->nights.size(), 30);
        // The numbers are column indexes, here and in the checks below, so they must follow when a
        // table gains, loses or moves a column.
        checkTotalsAddUp(booksTable(enCtx, *books, {}), { 1, 2, 4 });
        const auto seasons = reportAnswer(api.seasons(span));
        QVERIFY(seasons);
        checkTotalsAddUp(seasonsTable(enCtx, *seasons, reportPeriod), { 2, 5 });
        const auto rooms = reportAnswer(api.rooms(span));
        QVERIFY(rooms && !rooms->rooms.isEmpty());
        checkTotalsAddUp(roomsTable(enCtx, *rooms, reportPeriod), { 2, 4 });
        // Takes no span, so the year table is the same for both period rows of a hotel.
        const auto year = reportAnswer(api.filled(std::nullopt));
        QVERIFY(year && !year->months.isEmpty());
        checkTotalsAddUp(filledYearTable(enCtx, *year, {}), { 1, 2, 5 });
        const auto month = reportAnswer(api.filledMonth(span.from));
        QVERIFY(month && !month->nights.isEmpty());
        checkTotalsAddUp(filledMonthTable(enCtx, *month, {}, {}), { 1, 3, 4, 6 });
        const auto night = reportAnswer(api.night(today));
        QVERIFY(night && !night->rooms.isEmpty());
        // This total is held against the figure the service sends for the night instead of being
        // added up from the rows.
        QCOMPARE(nightTable(enCtx, *night, {}, false, {}).totals->at(4).number, night->earned);

        const auto money = reportAnswer(api.money(span));
        QVERIFY(money);
        const RepTable moneyRows = moneyTable(enCtx, *money, reportPeriod, {});
        QList<int> amounts;
        // The list follows the table's own width: every column from index 2 on is summed, so a
        // table of six columns gives 2, 3, 4 and 5.
        for (int col = 2; col < moneyRows.cols.size(); ++col)
            amounts << col;
        checkTotalsAddUp(moneyRows, amounts);
        for (const RepPerson &person : money->people) {
            // Money taken by someone no longer on the team opens no list of theirs.
            if (!person.userId)
                continue;
            const auto payments = reportAnswer(api.person(*person.userId, span, true));
            QVERIFY(payments);
            // Two answers must agree: the number of times in the money report and the count in the
            // person's own list. The table then needs one row for each payment in that list.
            QCOMPARE(payments->count, person.times);
            QCOMPARE(personTable(enCtx, *payments, reportPeriod, {}, {}, {}).rows.size(), payments->items.size());
        }

        const auto operators = reportAnswer(api.operators(span));
        QVERIFY(operators);
        checkTotalsAddUp(operatorsTable(enCtx, *operators, reportPeriod, {}), { 1, 2, 3, 4 });
        // Each row's key opens that operator's own report over the same span, so the loop also
        // shows that the keys lead somewhere.
        for (const RepParty &party : operators->rows) {
            const auto one = reportAnswer(api.tourOperator(party.key, span));
            QVERIFY(one);
            checkTotalsAddUp(operatorTable(enCtx, *one, reportPeriod, {}, {}), { 3, 4 });
        }
        const auto cancelled = reportAnswer(api.cancelled(span));
        QVERIFY(cancelled);
        checkTotalsAddUp(cancelledTable(enCtx, *cancelled, reportPeriod, {}), { 3, 7 });
        const auto reg = reportAnswer(api.guestRegister(span));
        QVERIFY(reg);
        checkTotalsAddUp(registerTable(enCtx, *reg, reportPeriod, {}), { 5, 7, 8, 9 });
        const auto work = reportAnswer(api.work(span));
        QVERIFY(work);
        checkTotalsAddUp(workTable(enCtx, *work, reportPeriod, {}), { 2, 3, 4, 5, 6, 7 });
        // The same stays as the police register's guests over the same days.
        auto police = desk.api()->get(u"/api/v1/hotels/"_s + hotelId + u"/register"_s,
            { { u"from"_s, span.from.toString(Qt::ISODate) }, { u"to"_s, span.to.toString(Qt::ISODate) } });
        QVERIFY(finishes(police));
        // A set, because the police register has a row for each guest: three guests on one booking
        // leave one id, as the stay does in the guest register.
        QSet<QString> policeStays;
        for (const QJsonValue &guest : valueOf(police).value_or(QJsonValue())[u"rows"_s].toArray())
            policeStays << guest[u"bookingId"_s].toString();
        QSet<QString> registerStays;
        for (const RepRegisterRow &stay : reg->rows)
            registerStays << stay.bookingId;
        QCOMPARE(registerStays, policeStays);
        // Only the year must hold data. The shorter period may be empty, and its loops then have
        // nothing to go through.
        if (per == u"year") {
            QVERIFY(!reg->rows.isEmpty());
            QVERIFY(!work->people.isEmpty());
            QVERIFY(!money->people.isEmpty());
        }
    }

    void theDuesOfBothHotelsAddUpAndAReminderIsNoted_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("sagarika") << u"sagarika-digha"_s;
        QTest::newRow("ashoka") << u"ashoka-bolpur"_s;
    }
    void theDuesOfBothHotelsAddUpAndAReminderIsNoted()
    {
        QFETCH(QString, hotelId);
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        ReportsApi api(desk.api(), hotelId);
        const auto dues = reportAnswer(api.dues());
        QVERIFY(dues && !dues->rows.isEmpty());
        checkTotalsAddUp(duesTable(enCtx, *dues, {}, {}), { 3, 4, 5, 6, 7 });
        bool withLedger = false;
        for (const RepDueRow &party : dues->rows) {
            // The age buckets of a party must make up its total. Both sides are rounded to whole
            // paise before comparing, so 1250.10 is compared as 125010 and tiny floating point
            // differences do not count.
            PaiseSum byAge;
            for (const double bucket : party.buckets)
                byAge.add(bucket);
            QCOMPARE(qRound64(byAge.rupees() * 100), qRound64(party.total * 100));
            // The party's table is drawn from the dues answer already held; no further call is
            // made.
            checkTotalsAddUp(duePartyTable(enCtx, *dues, party.key, {}, {}, {}), { 3, 4, 5 });
            withLedger = withLedger || party.ledgerId.has_value();
        }
        // The books have started: a guest with a mobile has a ledger for the statement's link.
        QVERIFY(withLedger);
        // Row 0 exists because an empty list was refused above.
        auto reminded = api.reminded(dues->rows[0].mobile, dues->rows[0].name, dues->rows[0].total);
        QVERIFY(finishes(reminded) && !failureOf(reminded));
    }

    void aPrintAndAFileOfAReportShowInTheHistory()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(u"ashoka-bolpur"_s));
        ReportsApi api(desk.api(), u"ashoka-bolpur"_s);
        auto printed = api.printed(u"register"_s, u"a4"_s, 2, u"Last month"_s);
        QVERIFY(finishes(printed) && !failureOf(printed));
        auto exported = api.exported(u"cancelled"_s, u"xlsx"_s, u"This year"_s);
        QVERIFY(finishes(exported) && !failureOf(exported));
        auto history = desk.api()->get(u"/api/v1/hotels/ashoka-bolpur/activity"_s, {});
        QVERIFY(finishes(history));
        QJsonArray items;
        const QJsonValue answer = valueOf(history).value_or(QJsonValue());
        // Takes either a bare array or an object that holds the array under "items".
        items = answer.isArray() ? answer.toArray() : answer[u"items"_s].toArray();
        QJsonObject print;
        QJsonObject file;
        // Newest first: the sample history holds older prints.
        for (const QJsonValue &item : items) {
            // The isEmpty test keeps the first match, which is the newest. Without it an older
            // sample print further down would replace the one made above.
            if (print.isEmpty() && item[u"action"_s] == u"rep.printed"_s)
                print = item.toObject();
            if (file.isEmpty() && item[u"action"_s] == u"rep.exported"_s)
                file = item.toObject();
        }
        // Compares the whole object, so an extra key fails as well as a missing one. The period's
        // label is kept under "subject" for a print and under "m" for a file. If no entry matched,
        // the object is empty and the comparison fails.
        QCOMPARE(print[u"data"_s].toObject(),
            (QJsonObject { { u"rep"_s, u"register"_s }, { u"paper"_s, u"a4"_s }, { u"subject"_s, u"Last month"_s } }));
        QCOMPARE(file[u"data"_s].toObject(),
            (QJsonObject { { u"rep"_s, u"cancelled"_s }, { u"fmt"_s, u"xlsx"_s }, { u"m"_s, u"This year"_s } }));
        // The history names the account that signedIn() uses when it is given no address.
        QCOMPARE(print[u"userName"_s].toString(), u"Ananya Sen"_s);
    }
};

TOLLORA_TEST_MAIN(DemoReportsTest)
#include "tst_demo_reports.moc"
