// Today's summary and the month workbook of both sample hotels, read from the demo service through
// the client's own calls and records: the figures agree with the other reports and with sums by
// hand in paise, every workbook builds, a saved number is refused unless ten digits and then kept,
// and a sent summary shows in the hotel's history.

#include "calc_reader.h"
#include "core/net/api_exception.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "pdf_readers.h"
#include "features/reports/month_excel/month_workbook.h"
#include "features/reports/reports_api/reports_api.h"
#include "rep_table_probe.h"
#include "test_main.h"

#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Money is compared as whole paise, because doubles don't hold every decimal exactly: 0.29 * 100
// comes out just under 29, and rounding gives 29 where a plain cast would give 28. A missing or
// non-numeric value counts as 0.
qint64 inPaise(const QJsonValue &value) { return std::llround(value.toDouble() * 100); }
// The same rounding for amounts the client's records already hold as double, so both sides of a
// comparison go through one rule.
qint64 inPaise(double rupees) { return std::llround(rupees * 100); }

// The sum of that key over the rows, in paise.
qint64 paiseSum(const QJsonArray &rows, const QString &key)
{
    // Each row is rounded before it is added, so errors can't pile up: 0.29 and 0.57 give 29 + 57
    // = 86 paise.
    qint64 paise = 0;
    for (const QJsonValue &row : rows)
        paise += inPaise(row[key]);
    return paise;
}

// The rest must bring its own leading slash.
QString hotelAt(const QString &hotelId, const QString &rest) { return u"/api/v1/hotels/"_s + hotelId + rest; }

// Reads a path and waits for the answer. When the call doesn't finish or holds no value the result
// is a null value, and keys read from it come out empty or 0, so a failed read shows up only in
// the comparison that follows.
QJsonValue jsonAt(DemoDesk &desk, const QString &path, const QVariantMap &query = {})
{
    auto call = desk.api()->get(path, query);
    return finishes(call) ? valueOf(call).value_or(QJsonValue()) : QJsonValue();
}

// The query for a span of days, as ISO dates. A single day is asked for by giving the same date
// twice.
QVariantMap daysAsked(const QDate &from, const QDate &to)
{
    return { { u"from"_s, from.toString(Qt::ISODate) }, { u"to"_s, to.toString(Qt::ISODate) } };
}

// Waits for a typed client call and gives its value, or nothing when it fails or doesn't finish.
// Callers may build the ReportsApi in the same expression: that temporary lives until the full
// expression ends, so it outlasts the wait done here.
template <typename T> std::optional<T> answeredBy(QCoro::Task<T> task)
{
    return finishes(task) ? valueOf(task) : std::nullopt;
}

// The rows for tests that run once for each hotel. The column name must match the QFETCH variable
// in those tests.
void addBothHotels()
{
    QTest::addColumn<QString>("hotelId");
    QTest::newRow("sagarika") << u"sagarika-digha"_s;
    QTest::newRow("bolpur") << u"ashoka-bolpur"_s;
}

} // namespace

// Tests share one running service, and Qt Test runs them in the order they are declared. That
// order matters: theMembersComeWithTheirNumbers expects no number for the user at sagarika-digha,
// and myNumberIsTenDigitsAndKept later saves one there. A new test that writes belongs after the
// tests that read what it changes.
class DemoSummaryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoProcess> demo;

private Q_SLOTS:
    // Runs once before the first test. Each test then signs in through a DemoDesk of its own, so
    // only what the service itself stores carries over.
    void initTestCase() { demo = std::make_unique<DemoProcess>(); }

    void todaysSummaryAgreesWithTheReports_data() { addBothHotels(); }
    // Takes the summary as the reference and reads every other report separately, so a figure
    // passes only when two answers of the service agree on it.
    void todaysSummaryAgreesWithTheReports()
    {
        QFETCH(QString, hotelId);
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        const QDate today = QDate::currentDate();
        // The raw object is kept beside the parsed record because the count of bills is checked on
        // the raw answer further down.
        const QJsonObject raw = jsonAt(desk, hotelAt(hotelId, u"/reports/today-summary"_s)).toObject();
        const RepSummary summary = RepSummary::fromJson(raw);
        // The same summary once more, through the client's own call, which shows that the path and
        // the parsing in ReportsApi work against the real answer.
        const auto read = answeredBy(ReportsApi(desk.api(), hotelId).todaySummary());
        QVERIFY(read);
        QCOMPARE(read->me.name, u"Ananya Sen"_s);
        QCOMPARE(read->me.role, u"Owner"_s);

        const QJsonObject night
            = jsonAt(desk, hotelAt(hotelId, u"/reports/night"_s), { { u"date"_s, today.toString(Qt::ISODate) } })
                  .toObject();
        QCOMPARE(summary.sold, night[u"sold"_s].toInteger());
        QCOMPARE(summary.avail, night[u"avail"_s].toInteger());
        // Index 1 is read as tomorrow, so the list of nights has to begin with tonight.
        const QJsonObject tomorrow = jsonAt(desk, hotelAt(hotelId, u"/reports/books"_s))[u"nights"_s][1].toObject();
        QCOMPARE(summary.tomorrowBooked, tomorrow[u"booked"_s].toInteger());
        QCOMPARE(summary.tomorrowAvail, tomorrow[u"avail"_s].toInteger());

        // Taken today: every mode's net adds up to the figure and to the money report's takings less
        // what was given back.
        qint64 byModes = 0;
        // Added up in paise for the same reason as in paiseSum: a sum of doubles could miss the
        // stated total by a fraction.
        for (const RepMode &mode : summary.byMode)
            byModes += inPaise(mode.amount);
        QCOMPARE(byModes, inPaise(summary.taken));
        const QJsonArray takers
            = jsonAt(desk, hotelAt(hotelId, u"/reports/money"_s), daysAsked(today, today))[u"people"_s].toArray();
        // The summary's figure is net while the money report keeps the two sides apart: 5000 taken
        // and 800 given back must show as 4200.
        QCOMPARE(inPaise(summary.taken), paiseSum(takers, u"total"_s) - paiseSum(takers, u"back"_s));

        // The dues are today's dues, bill by bill.
        const QJsonObject month = jsonAt(
            desk, hotelAt(hotelId, u"/reports/month-excel"_s), { { u"month"_s, today.toString(u"yyyy-MM"_s) } })
                                      .toObject();
        qint64 billsDue = 0;
        // Dues are nested, parties holding bills, so each party's bills are summed first and the
        // party sums are then added.
        for (const QJsonValue &party : month[u"dues"_s][u"rows"_s].toArray())
            billsDue += paiseSum(party[u"bills"_s].toArray(), u"due"_s);
        QCOMPARE(inPaise(summary.due), billsDue);
        // Without this, a month report that failed to load would give 0 and agree with a summary
        // that shows no dues.
        QVERIFY(billsDue > 0);
        // Bills made today: none of the month's bills is dated today but those counted.
        qint64 billedToday = 0;
        qint64 billsToday = 0;
        for (const QJsonValue &bill : month[u"bills"_s].toArray()) {
            // Both sides are ISO date strings, so comparing the text compares the days.
            if (bill[u"date"_s].toString() == today.toString(Qt::ISODate)) {
                billedToday += inPaise(bill[u"total"_s]);
                ++billsToday;
            }
        }
        QCOMPARE(inPaise(summary.billed), billedToday);
        QCOMPARE(raw[u"bills"_s].toInteger(), billsToday);
        // The books have started at both: today's expenses are a figure, those of the books.
        QVERIFY(summary.expenses);
        // The month is asked for, but only the answer's list for today is used.
        const QJsonArray spent = jsonAt(desk, hotelAt(hotelId, u"/accounts/expenses"_s),
            { { u"month"_s, today.toString(u"yyyy-MM"_s) } })[u"today"_s]
                                     .toArray();
        qint64 standing = 0;
        // Only entries with the status "ok" count; any other status adds 0. Entries of 300 "ok"
        // and 200 with another status make 30000 paise.
        for (const QJsonValue &entry : spent)
            standing += entry[u"status"_s] == u"ok"_s ? inPaise(entry[u"amount"_s]) : 0;
        // The dereference relies on the check above: QVERIFY leaves the test when the figure is
        // absent.
        QCOMPARE(inPaise(*summary.expenses), standing);
    }

    void theMembersComeWithTheirNumbers()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(u"ashoka-bolpur"_s));
        const auto bolpur = answeredBy(ReportsApi(desk.api(), u"ashoka-bolpur"_s).todaySummary());
        QVERIFY(bolpur);
        QCOMPARE(bolpur->me.mobile, u"9830011223"_s);
        QCOMPARE(bolpur->members.size(), 2);
        const auto sagarika = answeredBy(ReportsApi(desk.api(), u"sagarika-digha"_s).todaySummary());
        QVERIFY(sagarika);
        // Holds only until a number is saved for this hotel, which a later test does.
        QCOMPARE(sagarika->me.mobile, QString());
        QStringList mobiles;
        for (const RepContact &member : sagarika->members)
            mobiles << member.mobile;
        // One without a number and one whose number is a digit short; none is the user.
        QVERIFY(mobiles.contains(QString()));
        // Nine digits come back as they are stored. The ten-digit rule is applied when a number is
        // saved, not when members are read.
        QVERIFY(mobiles.contains(u"983005512"_s));
        // The user's own entry comes in "me", so the list of members must not repeat it.
        QVERIFY(std::none_of(sagarika->members.cbegin(), sagarika->members.cend(),
            [](const RepContact &member) { return member.name == u"Ananya Sen"_s; }));
    }

    // Two hotels by two months give four rows, named like "sagarika-digha 0" for this month and
    // "sagarika-digha 1" for the last.
    void everyMonthWorkbookBuildsAndAddsUp_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<int>("monthsBack");
        for (const QString &hotel : { u"sagarika-digha"_s, u"ashoka-bolpur"_s }) {
            for (const int back : { 0, 1 })
                QTest::newRow(qPrintable(hotel + u' ' + QString::number(back))) << hotel << back;
        }
    }
    void everyMonthWorkbookBuildsAndAddsUp()
    {
        QFETCH(QString, hotelId);
        QFETCH(int, monthsBack);
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        const QDate today = QDate::currentDate();
        // Counting back from the first of the month avoids short months: from 31 March, going back
        // one gives 1 February. In January it crosses into December of the year before.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-monthsBack);
        const auto data = answeredBy(ReportsApi(desk.api(), hotelId).monthExcel(first));
        QVERIFY(data);
        QCOMPARE(data->month, first);
        // The running month stops at today, while a past month runs to its last day, found as the
        // day before the next month's first: 1 February, then 1 March, then 28 or 29 February.
        QCOMPARE(data->span.to, monthsBack == 0 ? today : first.addMonths(1).addDays(-1));
        QVERIFY(data->booksStarted() && data->started);
        // An xlsx file is a ZIP archive and starts with "PK". This shows only that a workbook was
        // built; its contents are checked in LibreOffice by another test.
        QVERIFY(monthWorkbook(enCtx, *data, u"Hotel"_s).startsWith("PK"));
        const QJsonObject &raw = data->raw;
        const QVariantMap span = daysAsked(data->span.from, data->span.to);

        // Every room on every night, and the night rates are the money on the books each night.
        const qint64 nights = data->span.from.daysTo(data->span.to) + 1;
        // A night comes back once for each room, so a set is used to count the different nights
        // rather than the rows.
        QSet<QString> nightsListed;
        for (const QJsonValue &row : raw[u"nights"_s].toArray())
            nightsListed << row[u"night"_s].toString();
        QCOMPARE(nightsListed.size(), nights);
        qint64 earned = 0;
        for (const QJsonValue &night : jsonAt(desk, hotelAt(hotelId, u"/reports/filled/month"_s),
                 { { u"month"_s, first.toString(u"yyyy-MM"_s) } })[u"nights"_s]
                                           .toArray())
            earned += inPaise(night[u"earned"_s]);
        // Rates summed over rooms and nights must equal the earnings summed over nights, two
        // routes to the same money.
        QCOMPARE(paiseSum(raw[u"nights"_s].toArray(), u"rate"_s), earned);
        // The money is the money report's, taken and given back.
        const QJsonArray takers = jsonAt(desk, hotelAt(hotelId, u"/reports/money"_s), span)[u"people"_s].toArray();
        qint64 taken = 0;
        qint64 back = 0;
        for (const QJsonValue &payment : raw[u"money"_s].toArray())
            (payment[u"kind"_s] == u"refund"_s ? back : taken) += inPaise(payment[u"amount"_s]);
        QCOMPARE(taken, paiseSum(takers, u"total"_s));
        QCOMPARE(back, paiseSum(takers, u"back"_s));
        // Each bill's parts make its taxable sum.
        for (const QJsonValue &bill : raw[u"bills"_s].toArray())
            QCOMPARE(inPaise(bill[u"rooms"_s]) + inPaise(bill[u"other"_s]) - inPaise(bill[u"discount"_s]),
                inPaise(bill[u"taxable"_s]));
        // The expenses standing are the books' month total.
        const QJsonObject books
            = jsonAt(desk, hotelAt(hotelId, u"/accounts/expenses"_s), { { u"month"_s, first.toString(u"yyyy-MM"_s) } })
                  .toObject();
        QCOMPARE(paiseSum(raw[u"expenses"_s].toArray(), u"amount"_s), inPaise(books[u"total"_s]));
        // The guests are the register's; each party's dues are its buckets and its bills.
        QCOMPARE(raw[u"guests"_s].toArray(),
            jsonAt(desk, hotelAt(hotelId, u"/reports/register"_s), span)[u"rows"_s].toArray());
        for (const RepDueRow &party : data->dues.rows) {
            // The age buckets of a party must split its total with nothing left over or counted
            // twice.
            qint64 buckets = 0;
            for (const double bucket : party.buckets)
                buckets += inPaise(bucket);
            QCOMPARE(buckets, inPaise(party.total));
        }
    }

    void thisMonthsWorkbookOpensInLibreOfficeAsStored_data() { addBothHotels(); }
    // Writes the workbook to disk, has LibreOffice read it, and compares the result with the
    // sheets it was built from.
    void thisMonthsWorkbookOpensInLibreOfficeAsStored()
    {
        QFETCH(QString, hotelId);
        if (!calcInstalled())
            QSKIP("LibreOffice is not installed: tools/install-deps");
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        const QDate today = QDate::currentDate();
        const auto data = answeredBy(ReportsApi(desk.api(), hotelId).monthExcel(QDate(today.year(), today.month(), 1)));
        QVERIFY(data);
        // The folder and the file in it are deleted when this object goes, so it has to live until
        // LibreOffice has read the file.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"month.xlsx"_s);
        // The sheets are built once and used twice, for writing the file and as the expected side
        // of the comparison.
        const QList<XlsxSheet> sheets = monthSheets(enCtx, *data, u"Hotel"_s);
        QVERIFY(writeFileWhole(path, buildXlsx(sheets)));
        const QStringList faults = recalculationFaults(sheets, calcSheets(path, folder));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void aMonthAheadOrUnreadIsNotFound()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(u"ashoka-bolpur"_s));
        // One month is real but has not come yet, the other can't be read as a month at all. Both
        // get the same 404.
        for (const QString &month : { QDate::currentDate().addMonths(1).toString(u"yyyy-MM"_s), u"2026-13"_s }) {
            // The plain get is used because monthExcel takes a QDate, which can't carry a month
            // 13.
            auto call
                = desk.api()->get(hotelAt(u"ashoka-bolpur"_s, u"/reports/month-excel"_s), { { u"month"_s, month } });
            QVERIFY(finishes(call));
            // If the call succeeded there is no failure to read, and value() throws, so a success
            // can't pass unnoticed.
            QCOMPARE(apiFailureOf(call).value().status(), 404);
        }
    }

    void aMemberWithoutTheReportsRightIsRefused()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn(u"rupa.das@sagarika.in"_s, u"Rupa Das"_s));
        QVERIFY(desk.openHotel(u"sagarika-digha"_s));
        ReportsApi api(desk.api(), u"sagarika-digha"_s);
        auto summary = api.todaySummary();
        auto month = api.monthExcel(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        // The number is well formed on purpose, so that the refusal comes from the missing right
        // and not from the digits.
        auto number = api.myNumber(u"9733012876"_s);
        auto sent = api.summarySent(u"9733012876"_s, QString());
        // All four calls were started before this line, and each must have finished before its
        // failure is read.
        QVERIFY(finishes(summary) && finishes(month) && finishes(number) && finishes(sent));
        QCOMPARE(apiFailureOf(summary).value().status(), 403);
        QCOMPARE(apiFailureOf(month).value().status(), 403);
        QCOMPARE(apiFailureOf(number).value().status(), 403);
        QCOMPARE(apiFailureOf(sent).value().status(), 403);
    }

    void myNumberIsTenDigitsAndKept()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(u"sagarika-digha"_s));
        ReportsApi api(desk.api(), u"sagarika-digha"_s);
        // Nine digits, eleven digits, ten characters that are not all digits, and nothing at all:
        // each breaks the rule in a different way.
        for (const QString &wrong : { u"983001234"_s, u"98300123456"_s, u"12345&x=yz"_s, QString() }) {
            auto refused = api.myNumber(wrong);
            QVERIFY(finishes(refused));
            const std::optional<ApiException> failure = apiFailureOf(refused);
            // The refusal must carry a message as well as the 400, and the wrong number is printed
            // if the check fails.
            QVERIFY2(failure && failure->status() == 400 && !failure->message().isEmpty(), qPrintable(wrong));
        }
        QCOMPARE(answeredBy(api.myNumber(u"9830055443"_s)), u"9830055443"_s);
        // Read back with a fresh call, so the number comes from what the service stored and not
        // from the answer to the save.
        QCOMPARE(answeredBy(api.todaySummary())->me.mobile, u"9830055443"_s);
        // Kept for that hotel only.
        QCOMPARE(answeredBy(ReportsApi(desk.api(), u"ashoka-bolpur"_s).todaySummary())->me.mobile, u"9830011223"_s);
    }

    void aSentSummaryShowsInTheHistory()
    {
        DemoDesk desk(demo->baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(u"ashoka-bolpur"_s));
        auto sent = ReportsApi(desk.api(), u"ashoka-bolpur"_s).summarySent(u"9474011234"_s, u"Arindam Chatterjee"_s);
        QVERIFY(finishes(sent) && !failureOf(sent));
        const QJsonValue answer = jsonAt(desk, hotelAt(u"ashoka-bolpur"_s, u"/activity"_s));
        // The items are accepted either as a bare array or under "items", so this test doesn't
        // depend on which form the history uses.
        const QJsonArray items = answer.isArray() ? answer.toArray() : answer[u"items"_s].toArray();
        const auto found = std::find_if(
            items.begin(), items.end(), [](const QJsonValue &item) { return item[u"action"_s] == u"rep.summary"_s; });
        QVERIFY(found != items.end());
        // Whole objects are compared, so an extra key in the entry's data would fail here too.
        QCOMPARE((*found)[u"data"_s].toObject(),
            (QJsonObject { { u"to"_s, u"9474011234"_s }, { u"name"_s, u"Arindam Chatterjee"_s } }));
        QCOMPARE((*found)[u"userName"_s].toString(), u"Ananya Sen"_s);
    }
};

TOLLORA_TEST_MAIN(DemoSummaryTest)
#include "tst_demo_summary.moc"
