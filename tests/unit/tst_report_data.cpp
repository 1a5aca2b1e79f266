/*
 * Checks how the JSON answers behind the reports become typed records, and how period choices and
 * derived figures are worked out from them. Most cases start from a ready-made sample answer,
 * change one value at a path, and parse the result, so a failure points at that single value.
 * Slots ending in _data fill a table of rows, and Qt Test runs the slot of the same name once for
 * each row. Answers that must be refused are expected to throw std::invalid_argument, while
 * lenient values are expected to fall back to zero, empty or none.
 */
#include "features/reports/reports_api/rep_dashboard.h"
#include "features/reports/reports_api/rep_json.h"
#include "features/reports/reports_api/rep_records.h"
#include "features/reports/reports_api/rep_room_records.h"
#include "features/reports/reports_api/rep_time.h"
#include "report_json.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QTest>

#include <cstring>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Read = std::function<void(const QJsonObject &)>;

// Wraps T::fromJson in one common callable type, so parsers with different result types can share
// a table column. The parsed record is dropped, because the rows using this only care whether
// parsing throws.
template <typename T> Read reader()
{
    return [](const QJsonObject &json) { T::fromJson(json); };
}

// The answer with the value at a path ("rows/0/in") set, or taken away when none.
QJsonValue changedAt(const QJsonValue &at, QStringList path, const std::optional<QJsonValue> &value)
{
    // The path is this call's own copy, so taking a step off it leaves the caller's untouched, and
    // the recursion ends once the last step is taken. There must be at least one step to take;
    // splitting a path text always gives one.
    const QString step = path.takeFirst();
    // Inside a list the step is an index, which must exist already. A step that is no number turns
    // into 0 and would change the first item.
    if (at.isArray()) {
        QJsonArray list = at.toArray();
        const int index = step.toInt();
        // A list item is never taken out: with no value given it becomes JSON null, so the items
        // after it keep their indexes. For "rows/0/in" this step swaps item 0 for a copy whose
        // "in" has been changed.
        list[index] = path.isEmpty() ? value.value_or(QJsonValue()) : changedAt(list[index], path, value);
        return list;
    }
    // Anything that is not an object counts as an empty one here, so a path through an absent
    // parent creates that parent, even when the aim was to remove something below it.
    QJsonObject object = at.toObject();
    // Only the last step removes a key. On that step the other branch may read *value, because the
    // empty case has already been dealt with; on earlier steps the changed child is put back under
    // its key.
    if (path.isEmpty() && !value)
        object.remove(step);
    else
        object.insert(step, path.isEmpty() ? *value : changedAt(object.value(step), path, value));
    return object;
}

// Leaving the value out removes the key, while passing QJsonValue() writes an explicit null. The
// tests rely on the difference to try both forms. The given answer itself is not altered, so calls
// can be nested or chained to make several changes.
QJsonObject changed(const QJsonObject &json, const QString &path, const std::optional<QJsonValue> &value = std::nullopt)
{
    return changedAt(json, path.split(u'/'), value).toObject();
}

RepTime picked(QDate from, std::optional<QDate> to) { return { u"pick"_s, from, to }; }

} // namespace

// These let the types travel as test data between addColumn and QFETCH. The macro has to stand
// outside any namespace, hence its place below the unnamed one.
Q_DECLARE_METATYPE(RepTime)
Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(std::optional<qint64>)

class ReportDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Today is a column rather than the clock's date, so month ends and year starts give the same
    // result on whatever day the test runs.
    void aPeriodChoiceGivesItsSpan_data()
    {
        QTest::addColumn<RepTime>("time");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const RepTime last { u"last"_s };
        const RepTime year { u"year"_s };
        QTest::newRow("today") << RepTime { u"today"_s } << QDate(2026, 3, 10) << QDate(2026, 3, 10) << QDate(2026, 3, 10);
        // In January the previous month lies in the previous year.
        QTest::newRow("last, in January") << last << QDate(2026, 1, 15) << QDate(2025, 12, 1) << QDate(2025, 12, 31);
        // The end must be the real last day of February, the 28th in 2026, and not a day number
        // carried over from 31 March.
        QTest::newRow("last, on 31 March") << last << QDate(2026, 3, 31) << QDate(2026, 2, 1) << QDate(2026, 2, 28);
        // The year starts on 1 April, so in March 2026 it is still the one begun in April 2025. It
        // ends today, not on the coming 31 March.
        QTest::newRow("year, in March") << year << QDate(2026, 3, 10) << QDate(2025, 4, 1) << QDate(2026, 3, 10);
        // On the first day of a new year the span is that single day, with nothing left over from
        // the year before.
        QTest::newRow("year, on 1 April") << year << QDate(2026, 4, 1) << QDate(2026, 4, 1) << QDate(2026, 4, 1);
        // A choice built with no word stands for the current month, from its 1st to today.
        QTest::newRow("month, on a 1st") << RepTime {} << QDate(2026, 5, 1) << QDate(2026, 5, 1) << QDate(2026, 5, 1);
        // A picked end after today is cut back to today: 9 April becomes 2 April.
        QTest::newRow("pick, past today") << picked(QDate(2026, 3, 20), QDate(2026, 4, 9)) << QDate(2026, 4, 2)
                                          << QDate(2026, 3, 20) << QDate(2026, 4, 2);
        QTest::newRow("pick, inside") << picked(QDate(2026, 3, 20), QDate(2026, 3, 25)) << QDate(2026, 4, 2)
                                      << QDate(2026, 3, 20) << QDate(2026, 3, 25);
        // With only one date picked, the choice falls back to the current month and the picked
        // start is ignored, so the span begins on 1 April rather than 20 March.
        QTest::newRow("pick, one date") << picked(QDate(2026, 3, 20), std::nullopt) << QDate(2026, 4, 2)
                                        << QDate(2026, 4, 1) << QDate(2026, 4, 2);
        // A word that is not known also falls back to the current month instead of failing.
        QTest::newRow("another word") << RepTime { u"week"_s } << QDate(2026, 4, 2) << QDate(2026, 4, 1) << QDate(2026, 4, 2);
    }
    void aPeriodChoiceGivesItsSpan()
    {
        QFETCH(RepTime, time);
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // between macro arguments. The same is done wherever a braced value stands in a check.
        QCOMPARE(time.span(today), (RepSpan { from, to }));
    }

    void aPeriodChoiceIsKeyedAndAskedByItsWords()
    {
        const RepTime pick = picked(QDate(2026, 3, 20), QDate(2026, 3, 25));
        // Both separators stay when there are no dates, so each part keeps its place in the key
        // and a choice lacking an end cannot read like a different one.
        QCOMPARE(RepTime {}.key(), u"month||"_s);
        QCOMPARE(pick.key(), u"pick|2026-03-20|2026-03-25"_s);
        QCOMPARE(picked(QDate(2026, 3, 20), std::nullopt).key(), u"pick|2026-03-20|"_s);
        QCOMPARE(RepTime { u"year"_s }.query(), (QVariantMap { { u"per"_s, u"year"_s } }));
        // Dates go only with "pick".
        QCOMPARE((RepTime { u"year"_s, QDate(2026, 1, 1), QDate(2026, 1, 2) }.query()),
            (QVariantMap { { u"per"_s, u"year"_s } }));
        QCOMPARE(pick.query(),
            (QVariantMap { { u"per"_s, u"pick"_s }, { u"from"_s, u"2026-03-20"_s }, { u"to"_s, u"2026-03-25"_s } }));
        // An end that was not picked is left out of the query altogether, not sent as an empty
        // text.
        QCOMPARE(picked(QDate(2026, 3, 20), std::nullopt).query(),
            (QVariantMap { { u"per"_s, u"pick"_s }, { u"from"_s, u"2026-03-20"_s } }));
        QVERIFY(pick == picked(QDate(2026, 3, 20), QDate(2026, 3, 25)));
        QVERIFY(!(pick == RepTime {}));
        // The hash follows the key text, so choices that compare equal also hash alike, as lookup
        // in a hash table needs.
        QCOMPARE(qHash(pick), qHash(pick.key()));
        const RepSpan span { QDate(2026, 3, 1), QDate(2026, 3, 9) };
        QCOMPARE(span.query(), (QVariantMap { { u"from"_s, u"2026-03-01"_s }, { u"to"_s, u"2026-03-09"_s } }));
        QCOMPARE(qHash(span), qHash((RepSpan { QDate(2026, 3, 1), QDate(2026, 3, 9) })));
        QVERIFY(!span.oneDay());
        QVERIFY((RepSpan { span.from, span.from }.oneDay()));
    }

    void monthsAreWrittenYearAndMonth()
    {
        // Writing drops the day, so reading the text back gives the 1st of the month, not the date
        // it came from.
        QCOMPARE(isoMonth(QDate(2026, 4, 30)), u"2026-04"_s);
        QCOMPARE(parseMonth(u"2026-04"_s), QDate(2026, 4, 1));
        // Text that carries a day, a month's name or nothing at all gives none rather than a
        // guessed month.
        QCOMPARE(parseMonth(u"2026-4-15"_s), std::nullopt);
        QCOMPARE(parseMonth(u"April"_s), std::nullopt);
        QCOMPARE(parseMonth(QString()), std::nullopt);
    }

    void valuesAreReadLeniently()
    {
        const QJsonObject json { { u"text"_s, u"1250.50"_s }, { u"word"_s, u"x"_s }, { u"null"_s, QJsonValue() },
            { u"count"_s, 3.9 }, { u"yes"_s, u"true"_s }, { u"on"_s, true }, { u"flagNumber"_s, 1 } };
        // A number may arrive as text. A word, a null and an absent key all read as 0 instead of
        // failing the answer.
        QCOMPARE(rep_json::num(json, "text"_L1), 1250.5);
        QCOMPARE(rep_json::num(json, "word"_L1), 0.0);
        QCOMPARE(rep_json::num(json, "null"_L1), 0.0);
        QCOMPARE(rep_json::num(json, "absent"_L1), 0.0);
        // The fraction is cut off, not rounded: 3.9 gives 3, and below 1250.50 gives 1250.
        QCOMPARE(rep_json::whole(json, "count"_L1), 3);
        // Past what a whole number holds, and texts that are no finite number, read as 0.
        QCOMPARE(rep_json::whole({ { u"n"_s, 1e300 } }, "n"_L1), 0);
        QCOMPARE(rep_json::num({ { u"n"_s, u"inf"_s } }, "n"_L1), 0.0);
        QCOMPARE(rep_json::num({ { u"n"_s, u"nan"_s } }, "n"_L1), 0.0);
        QCOMPARE(rep_json::whole(json, "text"_L1), 1250);
        // Here null means none, but a word that is no number still reads as 0, so an unreadable
        // value is not mistaken for one that was not given.
        QCOMPARE(rep_json::numOrNull(json, "null"_L1), std::nullopt);
        QCOMPARE(rep_json::numOrNull(json, "word"_L1), 0.0);
        // Only a JSON true counts as set. The text "true" and the number 1 both read as false.
        QVERIFY(!rep_json::flag(json, "yes"_L1));
        QVERIFY(!rep_json::flag(json, "flagNumber"_L1));
        QVERIFY(rep_json::flag(json, "on"_L1));
        QCOMPARE(rep_json::text(json, "absent"_L1), QString());
        QCOMPARE(rep_json::textOrNull(json, "absent"_L1), std::nullopt);
        // Number items in a list of texts are turned into text, so 102 becomes "102", although a
        // lone number where a single text is wanted is refused in the strict checks below.
        QCOMPARE(rep_json::strings({ { u"rooms"_s, QJsonArray { u"101"_s, 102 } } }, "rooms"_L1),
            (QStringList { u"101"_s, u"102"_s }));
        QCOMPARE(rep_json::wholes({ { u"n"_s, QJsonArray { 1012, u"7"_s, 2.5 } } }, "n"_L1), (QList<qint64> { 1012, 7, 2 }));
    }

    void aWrittenNumberReadsAsTheGeneralReaderReadsIt()
    {
        // These cover signs, leading zeros, a point at either end, exponents, blanks and broken
        // texts. 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so it tests
        // rounding.
        QStringList texts { u"1250.50"_s, u"-3"_s, u"007"_s, u"0.1"_s, u"-0"_s, u"999999999999999"_s, u"0.000000000000001"_s,
            u"1234567890123456"_s, u"9007199254740993"_s, u".5"_s, u"5."_s, u" 5"_s, u"1e3"_s, u"1.2.3"_s, u"-"_s, u"+4"_s };
        // Decimals of every length up to fifteen digits and the point anywhere in them.
        quint64 digits = 7;
        for (int count = 1; count <= 15; ++count) {
            // The start value is fixed and unsigned arithmetic wraps on overflow, so each run
            // tries the same texts and a failure can be repeated.
            digits = (digits * 6364136223846793005ULL + 1442695040888963407ULL);
            // The remainder has at most fifteen digits, and its leading ones are kept. It may come
            // out shorter than count, which is why the loop below goes by the text's real length.
            const QString whole = QString::number(digits % 1000000000000000ULL).left(count);
            // The point goes only between digits, so a single digit adds nothing. Four digits give
            // three places for the point, each with and without a minus, so six texts.
            for (int point = 1; point < whole.size(); ++point)
                texts << whole.left(point) + u'.' + whole.mid(point) << u'-' + whole.left(point) + u'.' + whole.mid(point);
        }
        const double zero = 0;
        for (const QString &text : texts) {
            bool ok = false;
            const double general = text.toDouble(&ok);
            const double read = rep_json::num({ { u"n"_s, text } }, "n"_L1);
            // Comparing bytes tells -0.0 from 0.0, which == would treat as equal. The text is
            // passed along so that a failure shows which one it was.
            QVERIFY2(std::memcmp(&read, ok ? &general : &zero, sizeof read) == 0, qPrintable(text));
        }
    }

    void everyWallClockTimeOfAYearIsTheHotelsOwn()
    {
        // The test runs in a zone whose clocks change twice a year.
        const QTimeZone zone = QTimeZone::systemTimeZone();
        // Going through every day of the year takes in the days when the clocks change, where a
        // wall-clock time can be skipped or occur twice. The reader must settle such times just as
        // QDateTime does for the system zone.
        for (QDate night(2026, 1, 1); night.year() == 2026; night = night.addDays(1)) {
            for (const QTime &time : { QTime(0, 0), QTime(1, 30), QTime(2, 30), QTime(12, 30, 15), QTime(23, 59, 59) }) {
                const QDateTime read = rep_json::dateTime(
                    { { u"at"_s, night.toString(Qt::ISODate) + u'T' + time.toString(u"HH:mm:ss"_s) } }, "at"_L1);
                const QDateTime zoned(night, time, zone);
                // QDateTime compares by moment, so two values in different zones can be equal. The
                // date and time are therefore compared as well, to prove that the clock reading is
                // also the same.
                QCOMPARE(read, zoned);
                QCOMPARE(read.date(), zoned.date());
                QCOMPARE(read.time(), zoned.time());
            }
        }
    }

    // Each row holds its value under "v", or leaves it out, and names in "how" the reader that
    // must refuse it. Unlike the lenient numbers, a wrong shape here must not turn into an empty
    // or zero value.
    void shapesAreReadStrictly_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("how");
        QTest::newRow("a day holding a date-time") << QJsonObject { { u"v"_s, u"2026-12-15T10:00:00"_s } } << u"day"_s;
        QTest::newRow("an empty day") << QJsonObject { { u"v"_s, QString() } } << u"day"_s;
        QTest::newRow("no day") << QJsonObject {} << u"day"_s;
        QTest::newRow("a day as a number") << QJsonObject { { u"v"_s, 20261215 } } << u"day"_s;
        QTest::newRow("a malformed date-time") << QJsonObject { { u"v"_s, u"soon"_s } } << u"clock"_s;
        QTest::newRow("no date-time") << QJsonObject {} << u"dateTime"_s;
        QTest::newRow("a text that is a number") << QJsonObject { { u"v"_s, 12 } } << u"text"_s;
        QTest::newRow("an object that is a list") << QJsonObject { { u"v"_s, QJsonArray {} } } << u"object"_s;
        QTest::newRow("no object") << QJsonObject {} << u"object"_s;
        QTest::newRow("a list that is a text") << QJsonObject { { u"v"_s, u"a"_s } } << u"list"_s;
        QTest::newRow("a list item that is no object") << QJsonObject { { u"v"_s, QJsonArray { 1 } } } << u"list"_s;
        QTest::newRow("texts that are a text") << QJsonObject { { u"v"_s, u"101"_s } } << u"strings"_s;
        QTest::newRow("numbers that are a number") << QJsonObject { { u"v"_s, 5 } } << u"numbers"_s;
        QTest::newRow("whole numbers that are an object") << QJsonObject { { u"v"_s, QJsonObject {} } } << u"wholes"_s;
    }
    void shapesAreReadStrictly()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, how);
        // Only the reader named by the row is run. A word missing from this table yields an empty
        // function, whose call throws a different exception, so a misspelt row fails instead of
        // passing.
        const QHash<QString, std::function<void()>> reads {
            { u"day"_s, [&] { rep_json::day(json, "v"_L1); } },
            { u"clock"_s, [&] { rep_json::clockOrNull(json, "v"_L1); } },
            { u"dateTime"_s, [&] { rep_json::dateTime(json, "v"_L1); } },
            { u"text"_s, [&] { rep_json::text(json, "v"_L1); } },
            { u"object"_s, [&] { rep_json::m(json, "v"_L1); } },
            { u"list"_s, [&] { rep_json::list<RepMode>(json, "v"_L1); } },
            { u"strings"_s, [&] { rep_json::strings(json, "v"_L1); } },
            { u"numbers"_s, [&] { rep_json::numbers(json, "v"_L1); } },
            { u"wholes"_s, [&] { rep_json::wholes(json, "v"_L1); } },
        };
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reads.value(how)());
    }

    void everyFixtureReadsWhole()
    {
        const RepWork work = RepWork::fromJson(repWorkJson());
        // The size is checked first because a failed QCOMPARE leaves the slot, so the index on the
        // next line is not reached with an empty list.
        QCOMPARE(work.people.size(), 1);
        QCOMPARE(work.people[0].moneyTimes, 14);
        const RepDuesList dues = RepDuesList::fromJson(repDuesJson());
        QCOMPARE(dues.today, QDate(2026, 12, 15));
        QCOMPARE(dues.rows[0].bills[0].madeAt, QDateTime(QDate(2026, 11, 20), QTime(10, 15)));
        QCOMPARE(dues.rows[0].ledgerId, u"l9"_s);
        const RepMoneyByPerson money = RepMoneyByPerson::fromJson(repMoneyJson());
        QCOMPARE(money.people[0].of(u"upi"_s), 8500.5);
        QCOMPARE(money.modes, (QStringList { u"cash"_s, u"upi"_s }));
        QVERIFY(RepPersonPayments::fromJson(repPersonJson()).more);
        QCOMPARE(RepCancelled::fromJson(repCancelledJson()).rows[0].movedTo, (QList<qint64> { 1012 }));
        const RepOperators operators = RepOperators::fromJson(repOperatorsJson());
        // A due that is not given stays none and does not become 0, so it can be told from a party
        // that owes nothing.
        QCOMPARE(operators.others.due, std::nullopt);
        QCOMPARE(operators.rows[0].due, 4000.0);
        QCOMPARE(RepOperator::fromJson(repOperatorJson()).bookings[0].nights, 6);
        const RepRegister guests = RepRegister::fromJson(repRegisterJson());
        QCOMPARE(guests.rows.size(), 3);
        QCOMPARE(guests.rows[1].due, 1250.5);
        QCOMPARE(guests.rows[0].bill, std::nullopt);
        const RepSeasons seasons = RepSeasons::fromJson(repSeasonsJson());
        QCOMPARE(seasons.rows[1].id, std::nullopt);
        // The optional part is used without a check, so the sample answer has to carry a next
        // season. The same holds for the nights ahead below.
        QCOMPARE(seasons.next->first, QDate(2026, 12, 24));
        QCOMPARE(RepRooms::fromJson(repRoomsJson()).rooms[0].repair, 1);
        QCOMPARE(RepBooksList::fromJson(repBooksJson()).span.to, QDate(2026, 12, 16));
        const RepFilledYear year = RepFilledYear::fromJson(repFilledJson());
        QCOMPARE(year.months[1].month, QDate(2026, 12, 1));
        QVERIFY(year.months[1].soFar);
        QCOMPARE(RepFilledMonth::fromJson(repFilledMonthJson()).ahead->nights, 60);
        const RepNight night = RepNight::fromJson(repNightJson());
        QCOMPARE(night.rooms[0].bookingNo, 12);
        // A room without a booking must give none for both the number and the id, not 0 or an
        // empty text.
        QCOMPARE(night.rooms[1].bookingNo, std::nullopt);
        QCOMPARE(night.rooms[1].bookingId, std::nullopt);
        QVERIFY(night.rooms[0].byOperator);
    }

    // Each row pairs a parser with an answer spoilt in one place. The parser has to refuse the
    // whole answer rather than return a record with a gap in it.
    void aRequiredPartMissingFailsTheWholeAnswer_data()
    {
        QTest::addColumn<Read>("read");
        QTest::addColumn<QJsonObject>("json");
        const auto noneAt = [](const QJsonObject &json, const QString &path) { return changed(json, path); };
        // This text is not in the ISO form, so it is malformed for days, months and date-times
        // alike, and it is equally wrong where an object is expected.
        const auto badAt = [](const QJsonObject &json, const QString &path) { return changed(json, path, u"15/12/2026"_s); };
        const struct {
            const char *name;
            Read read;
            QJsonObject json;
        } wholes[] = {
            { "work", reader<RepWork>(), repWorkJson() },
            { "money", reader<RepMoneyByPerson>(), repMoneyJson() },
            { "person", reader<RepPersonPayments>(), repPersonJson() },
            { "cancelled", reader<RepCancelled>(), repCancelledJson() },
            { "operators", reader<RepOperators>(), repOperatorsJson() },
            { "operator", reader<RepOperator>(), repOperatorJson() },
            { "register", reader<RepRegister>(), repRegisterJson() },
            { "seasons", reader<RepSeasons>(), repSeasonsJson() },
            { "rooms", reader<RepRooms>(), repRoomsJson() },
            { "books", reader<RepBooksList>(), repBooksJson() },
            { "filled", reader<RepFilledYear>(), repFilledJson() },
        };
        // Two rows for each parser: one with the span gone entirely, one with the span there but
        // without its end, so a half-filled span is not accepted either.
        for (const auto &whole : wholes) {
            QTest::addRow("%s without its span", whole.name) << whole.read << noneAt(whole.json, u"span"_s);
            QTest::addRow("%s with a span lacking its end", whole.name) << whole.read << noneAt(whole.json, u"span/to"_s);
        }
        // Each path is tried both missing and malformed. Some lie inside optional parts: "next"
        // and "ahead" may be absent as a whole, but once present their dates are required.
        const struct {
            const char *name;
            Read read;
            QJsonObject json;
            QString path;
        } parts[] = {
            { "dues today", reader<RepDuesList>(), repDuesJson(), u"today"_s },
            { "dues oldest", reader<RepDuesList>(), repDuesJson(), u"rows/0/oldest"_s },
            { "a due bill's making", reader<RepDuesList>(), repDuesJson(), u"rows/0/bills/0/madeAt"_s },
            { "a payment's time", reader<RepPersonPayments>(), repPersonJson(), u"items/0/at"_s },
            { "a cancelled arrival", reader<RepCancelled>(), repCancelledJson(), u"rows/0/in"_s },
            { "a cancelled departure", reader<RepCancelled>(), repCancelledJson(), u"rows/0/out"_s },
            { "a cancelling", reader<RepCancelled>(), repCancelledJson(), u"rows/0/cancelledAt"_s },
            { "the other parties", reader<RepOperators>(), repOperatorsJson(), u"others"_s },
            { "an operator's arrival", reader<RepOperator>(), repOperatorJson(), u"bookings/0/in"_s },
            { "an operator's departure", reader<RepOperator>(), repOperatorJson(), u"bookings/0/out"_s },
            { "a register arrival", reader<RepRegister>(), repRegisterJson(), u"rows/0/in"_s },
            { "a season run's start", reader<RepSeasons>(), repSeasonsJson(), u"rows/0/runs/0/from"_s },
            { "a season run's end", reader<RepSeasons>(), repSeasonsJson(), u"rows/0/runs/0/to"_s },
            { "the next season's start", reader<RepSeasons>(), repSeasonsJson(), u"next/first"_s },
            { "the next season's end", reader<RepSeasons>(), repSeasonsJson(), u"next/last"_s },
            { "a night on the books", reader<RepBooksList>(), repBooksJson(), u"nights/0/date"_s },
            { "a month of the year", reader<RepFilledYear>(), repFilledJson(), u"months/0/month"_s },
            { "the month", reader<RepFilledMonth>(), repFilledMonthJson(), u"month"_s },
            { "a night of the month", reader<RepFilledMonth>(), repFilledMonthJson(), u"nights/0/date"_s },
            { "the nights ahead's start", reader<RepFilledMonth>(), repFilledMonthJson(), u"ahead/from"_s },
            { "the nights ahead's end", reader<RepFilledMonth>(), repFilledMonthJson(), u"ahead/to"_s },
            { "the night", reader<RepNight>(), repNightJson(), u"date"_s },
        };
        for (const auto &part : parts) {
            QTest::addRow("%s missing", part.name) << part.read << noneAt(part.json, part.path);
            QTest::addRow("%s malformed", part.name) << part.read << badAt(part.json, part.path);
        }
        for (const QString &path : { u"today"_s, u"now"_s, u"started"_s, u"period"_s, u"chart"_s, u"others"_s, u"dues"_s,
                 u"books30"_s, u"period/span"_s, u"period/filled"_s, u"period/earned"_s, u"period/money"_s,
                 u"period/bookings"_s, u"before/span"_s, u"before/span/from"_s, u"period/span/to"_s, u"chart/refSpan/to"_s })
            QTest::addRow("the dashboard without %s", qPrintable(path)) << reader<RepDashboard>() << noneAt(repDashboardJson(), path);
        // The start of the expenses may be absent, as a later test shows, yet when present it must
        // be a proper date. Being optional does not excuse a malformed value.
        for (const QString &path : { u"today"_s, u"now"_s, u"started"_s, u"period/expensesFrom"_s })
            QTest::addRow("the dashboard with %s malformed", qPrintable(path))
                << reader<RepDashboard>() << badAt(repDashboardJson(), path);
        QTest::newRow("the dashboard's tonight that is no object")
            << reader<RepDashboard>() << changed(repDashboardJson(), u"period/tonight"_s, 3);
        // Values named as not kept must still be well formed. Since no field of the result would
        // reveal them, the throw is the only sign that they were checked.
        QTest::newRow("a register departure, not kept, malformed")
            << reader<RepRegister>() << badAt(repRegisterJson(), u"rows/1/out"_s);
        QTest::newRow("a work row's name that is no text")
            << reader<RepWork>() << changed(repWorkJson(), u"people/0/name"_s, 7);
        QTest::newRow("a due bill's guest, not kept, that is no text")
            << reader<RepDuesList>() << changed(repDuesJson(), u"rows/0/bills/0/guest"_s, QJsonObject {});
        QTest::newRow("a night room's mobile, not kept, that is no text")
            << reader<RepNight>() << changed(repNightJson(), u"rooms/0/mobile"_s, true);
        QTest::newRow("rows that are no list") << reader<RepRegister>() << changed(repRegisterJson(), u"rows"_s, u"none"_s);
        // A month is written as year and month only, so a full date is refused even though it
        // contains the month.
        QTest::newRow("a month written as a day")
            << reader<RepFilledMonth>() << changed(repFilledMonthJson(), u"month"_s, u"2026-12-01"_s);
        QTest::newRow("the nights ahead that are no object")
            << reader<RepFilledMonth>() << changed(repFilledMonthJson(), u"ahead"_s, 3);
        QTest::newRow("buckets that are no list") << reader<RepDuesList>() << changed(repDuesJson(), u"rows/0/buckets"_s, 3);
    }
    void aRequiredPartMissingFailsTheWholeAnswer()
    {
        QFETCH(Read, read);
        QFETCH(QJsonObject, json);
        // Any normal return fails the row, as does an exception of an unrelated type.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read(json));
    }

    void optionalPartsMayBeAbsentOrNull()
    {
        // Each form is tried: first the key is gone, then it is there holding null. Both must read
        // as none.
        QCOMPARE(RepSeasons::fromJson(changed(repSeasonsJson(), u"next"_s)).next, std::nullopt);
        QCOMPARE(RepSeasons::fromJson(changed(repSeasonsJson(), u"next"_s, QJsonValue())).next, std::nullopt);
        QCOMPARE(RepFilledMonth::fromJson(changed(repFilledMonthJson(), u"ahead"_s, QJsonValue())).ahead, std::nullopt);
        // The row is taken out of the changed answer and parsed on its own, after two nested
        // changes have removed both of its optional keys.
        const RepDueRow row = RepDueRow::fromJson(changed(changed(repDuesJson(), u"rows/0/ledgerId"_s), u"rows/0/mobiles"_s)
                                                      .value(u"rows"_s)[0]
                                                      .toObject());
        QCOMPARE(row.ledgerId, std::nullopt);
        QVERIFY(row.mobiles.isEmpty());
        // An absent list reads as empty, whereas a list key holding some other shape is refused in
        // the test above.
        QVERIFY(RepRegister::fromJson(changed(repRegisterJson(), u"rows"_s)).rows.isEmpty());
    }

    void theDashboardReadsWhole()
    {
        const RepDashboard dashboard = RepDashboard::fromJson(repDashboardJson());
        QCOMPARE(dashboard.per, u"month"_s);
        QCOMPARE(dashboard.today, QDate(2026, 12, 15));
        QCOMPARE(dashboard.started, QDate(2026, 4, 1));
        QCOMPARE(dashboard.period.span.to, QDate(2026, 12, 15));
        QCOMPARE(dashboard.period.earned.other, 1250.5);
        QCOMPARE(dashboard.period.money.byMode.size(), 2);
        QCOMPARE(dashboard.period.expensesFrom, QDate(2026, 4, 1));
        QCOMPARE(dashboard.period.tonight->toClean, 1);
        QCOMPARE(dashboard.period.season->name, u"Winter"_s);
        QCOMPARE(dashboard.before->span.from, QDate(2026, 11, 1));
        // The earlier period has the same optional fields as the current one, but in the sample it
        // lacks these two, so they must come out as none and not as empty records.
        QCOMPARE(dashboard.before->tonight, std::nullopt);
        QCOMPARE(dashboard.before->season, std::nullopt);
        QCOMPARE(dashboard.chart.bars[1].state, u"now"_s);
        QCOMPARE(dashboard.chart.ref->sold, 5);
        QCOMPARE(dashboard.chart.refSpan->to, QDate(2025, 12, 31));
        QCOMPARE(dashboard.operators[0].name, u"Sea Tours"_s);
        QCOMPARE(dashboard.others.nights, 52);
        QCOMPARE(dashboard.types[0].earnedNoAc, 2400.0);
        QCOMPARE(dashboard.dues.guests, 2);
        QCOMPARE(dashboard.books30.bars[0].season, u"Winter"_s);
    }

    void theDashboardsOptionalPartsMayBeAbsentOrNull()
    {
        // Each change works on the result of the one before, so a single answer ends up lacking
        // all seven parts, some as null and some absent.
        QJsonObject json = changed(repDashboardJson(), u"before"_s, QJsonValue());
        json = changed(json, u"chart/ref"_s);
        json = changed(json, u"chart/refSpan"_s, QJsonValue());
        json = changed(json, u"period/expenses"_s, QJsonValue());
        json = changed(json, u"period/expensesFrom"_s);
        json = changed(json, u"period/tonight"_s, QJsonValue());
        json = changed(json, u"period/season"_s);
        const RepDashboard dashboard = RepDashboard::fromJson(json);
        QCOMPARE(dashboard.before, std::nullopt);
        QCOMPARE(dashboard.chart.ref, std::nullopt);
        QCOMPARE(dashboard.chart.refSpan, std::nullopt);
        QCOMPARE(dashboard.period.expenses, std::nullopt);
        QCOMPARE(dashboard.period.expensesFrom, std::nullopt);
        QCOMPARE(dashboard.period.tonight, std::nullopt);
        QCOMPARE(dashboard.period.season, std::nullopt);
        // The earlier period was null above; here its key is missing, which must give the same
        // result.
        QCOMPARE(RepDashboard::fromJson(changed(repDashboardJson(), u"before"_s)).before, std::nullopt);
    }

    void theFillIsRoundedHalfAwayFromZero_data()
    {
        QTest::addColumn<qint64>("sold");
        QTest::addColumn<qint64>("avail");
        QTest::addColumn<std::optional<qint64>>("pct");
        // The casts matter: a value streamed into a row must have exactly the column's type, and a
        // bare 7 would be an int. Seven of nine is 77.8 percent, which rounds to 78.
        QTest::newRow("7 of 9") << qint64(7) << qint64(9) << std::optional<qint64>(78);
        // One of eight is exactly 12.5 percent. It must become 13, where rounding halves to the
        // even number would give 12.
        QTest::newRow("1 of 8, a half") << qint64(1) << qint64(8) << std::optional<qint64>(13);
        QTest::newRow("10 of 10") << qint64(10) << qint64(10) << std::optional<qint64>(100);
        QTest::newRow("0 of 10") << qint64(0) << qint64(10) << std::optional<qint64>(0);
        // With nothing to sell there is no percentage, so the result is none rather than 0 or a
        // division by zero.
        QTest::newRow("nothing to sell") << qint64(0) << qint64(0) << std::optional<qint64>();
    }
    void theFillIsRoundedHalfAwayFromZero()
    {
        QFETCH(qint64, sold);
        QFETCH(qint64, avail);
        QFETCH(std::optional<qint64>, pct);
        // The same rows go through both types, so the percentage on a chart bar cannot drift from
        // the one in the figures.
        QCOMPARE((RepFilled { sold, avail }.pct()), pct);
        QCOMPARE((RepBar { .sold = sold, .avail = avail }.pct()), pct);
    }

    void theDerivedFiguresAreWorkedOutFromTheFields()
    {
        RepFigures figures { .filled = { 3, 9 }, .earned = { 10000, 1250.5, 0 } };
        QCOMPARE(figures.earned.total(), 11250.5);
        // Expenses that are not known leave the kept amount unknown too. Once they are set, even
        // to 0, it is the total less the expenses: 11250.5 - 1500 = 9750.5.
        QCOMPARE(figures.kept(), std::nullopt);
        // The average divides only the first earned amount, 10000, by the 3 sold, not the total of
        // 11250.5. Taking the value out of the optional makes this a plain double comparison,
        // which QCOMPARE does with a small tolerance.
        QCOMPARE(*figures.average(), 10000.0 / 3);
        figures.expenses = 0;
        QCOMPARE(figures.kept(), 11250.5);
        figures.expenses = 1500;
        QCOMPARE(figures.kept(), 9750.5);
        figures.filled.sold = 0;
        // With none sold there is no average, so the division by zero is not made.
        QCOMPARE(figures.average(), std::nullopt);
        // The old dues are the third and fourth buckets, 100 + 50 = 150. With only three buckets
        // the answer is 0, not 100, so a list that is too short is not partly counted.
        QCOMPARE((RepDues { .buckets = { 500, 200, 100, 50 } }.old()), 150.0);
        QCOMPARE((RepDues { .buckets = { 500, 200, 100 } }.old()), 0.0);
    }

    void dueBucketsReadEachValueLeniently()
    {
        const RepDuesList dues = RepDuesList::fromJson(
            changed(repDuesJson(), u"rows/0/buckets"_s, QJsonArray { 100, u"50"_s, QJsonValue(), u"x"_s }));
        // Unreadable items become 0 but keep their place. Dropping them would shift the later ones
        // into the wrong bucket, and the old dues go by position.
        QCOMPARE(dues.rows[0].buckets, (QList<double> { 100, 50, 0, 0 }));
    }

    void aPersonsTakingsAreSummedByMode()
    {
        // Cash appears twice, once as a number and once as text, so the amounts must be added up:
        // 1200 + 300.50 = 1500.5. Returning the first match would give 1200.
        const QJsonArray byMode { QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, 1200 } },
            QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, u"300.50"_s } } };
        const RepPerson cashOnly = RepPerson::fromJson({ { u"name"_s, u"Rina"_s }, { u"byMode"_s, byMode } });
        QCOMPARE(cashOnly.of(u"cash"_s), 1500.5);
        QCOMPARE(cashOnly.of(u"upi"_s), 0.0);
        QCOMPARE(cashOnly.userId, std::nullopt);
    }

    void timesWithAZoneAreTheHotelsLocalTime_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("in UTC") << u"2026-11-20T04:45:00Z"_s << QDateTime(QDate(2026, 11, 20), QTime(4, 45), Qt::UTC);
        // 10:15 at five and a half hours ahead is 04:45 in UTC, the same moment as the row above.
        QTest::newRow("at an offset") << u"2026-11-20T10:15:00+05:30"_s
                                      << QDateTime(QDate(2026, 11, 20), QTime(4, 45), Qt::UTC);
        QTest::newRow("on the hotel's clock") << u"2026-11-20T10:15:30.250"_s
                                              << QDateTime(QDate(2026, 11, 20), QTime(10, 15, 30, 250));
        QTest::newRow("without seconds") << u"2026-11-20T10:15"_s << QDateTime(QDate(2026, 11, 20), QTime(10, 15));
        // Digits past the milliseconds are cut off, so .1234567 gives 123 ms.
        QTest::newRow("a long fraction") << u"2026-11-20T10:15:30.1234567"_s
                                         << QDateTime(QDate(2026, 11, 20), QTime(10, 15, 30, 123));
        // The fraction is a part of a second, not a count of milliseconds, so .5 means 500 ms and
        // not 5.
        QTest::newRow("a short fraction") << u"2026-11-20T10:15:30.5"_s
                                          << QDateTime(QDate(2026, 11, 20), QTime(10, 15, 30, 500));
    }
    void timesWithAZoneAreTheHotelsLocalTime()
    {
        QFETCH(QString, written);
        QFETCH(QDateTime, moment);
        const QDateTime local = moment.toLocalTime();
        // The same text goes into three different answers, one of them through an optional field,
        // so each of these parsers must treat zones alike.
        const QDateTime madeAt
            = RepDuesList::fromJson(changed(repDuesJson(), u"rows/0/bills/0/madeAt"_s, written)).rows[0].bills[0].madeAt;
        const QDateTime lastIn
            = *RepOperators::fromJson(changed(repOperatorsJson(), u"rows/0/lastIn"_s, written)).rows[0].lastIn;
        const QDateTime at = RepPersonPayments::fromJson(changed(repPersonJson(), u"items/0/at"_s, written)).items[0].at;
        for (const QDateTime &read : { madeAt, lastIn, at }) {
            QCOMPARE(read, moment);
            // The day and the clock time the tables show are the hotel's.
            QCOMPARE(read.date(), local.date());
            QCOMPARE(read.time(), local.time());
        }
    }

    void aMalformedDateTimeFailsTheAnswer_data()
    {
        QTest::addColumn<QString>("written");
        // The samples include a date with no time, an hour of 25, 30 February, trailing text, an
        // offset out of range, a point with no digits after it, and one-digit minutes or seconds.
        // Leaving out the seconds is allowed, as the rows above show, but a cut-off part is not.
        for (const QString &bad : { u"2026-11-20"_s, u"2026-11-20T"_s, u"2026-11-20T25:00:00"_s, u"2026-02-30T10:00:00"_s,
                 u"2026-11-20T10:15:00 x"_s, u"20-11-2026T10:15"_s, u"2026-11-20T10:15:00+99:99"_s,
                 u"2026-11-20T10:15:30."_s, u"2026-11-20T10:15:3"_s, u"2026-11-20T10:15:30.12a"_s, u"2026-11-20T10:1"_s })
            QTest::newRow(qPrintable(bad)) << bad;
    }
    void aMalformedDateTimeFailsTheAnswer()
    {
        QFETCH(QString, written);
        // One bad arrival in one row must fail the entire answer, not just drop that row.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
            RepCancelled::fromJson(changed(repCancelledJson(), u"rows/0/in"_s, written)));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included after it;
// without that the test would not link.
TOLLORA_TEST_MAIN(ReportDataTest)
#include "tst_report_data.moc"
