// The Reports page's rules by address: kinds by name, report locations, the group and guide of
// a page, which answer a body reads for each address; the dues tables over their edge cases in
// both languages, and the reminder's two messages.

#include "core/theme/ctx.h"
#include "features/reports/rep_reports/dues_reminder_text.h"
#include "features/reports/rep_reports/dues_tables.h"
#include "features/reports/rep_reports/rep_pick.h"
#include "rep_table_probe.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// These let the types travel through the test tables, which store their columns as variants. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace and ahead of
// the first use.
Q_DECLARE_METATYPE(std::optional<RepKind>)
Q_DECLARE_METATYPE(RepKind)
Q_DECLARE_METATYPE(RepQuery)
Q_DECLARE_METATYPE(RepPick)
Q_DECLARE_METATYPE(RepGroup)

namespace {

// Passed to every repPick call below, so a pick that carries it shows that its kind follows the
// page's period, and one without it shows that the period was ignored.
const RepSpan pageSpan { QDate(2026, 12, 1), QDate(2026, 12, 15) };

// Lets a test row spell its address query in place. Values go in as they are, without any
// decoding, so malformed ones reach the code under test unchanged.
RepQuery queryOf(std::initializer_list<std::pair<QString, QString>> pairs)
{
    RepQuery query;
    for (const auto &[key, value] : pairs)
        query.insert(key, value);
    return query;
}

// The booking number and the date are the same for each bill. The id is the number with "id-"
// before it, so a test can tell which of the two was passed on.
RepDueBill dueBill(const QString &number, double total, double due, qint64 days)
{
    return { u"id-"_s + number, number, 1007, QDateTime(QDate(2026, 11, 1), QTime(10, 0)), total, due, days };
}

// The buckets hold the amounts by age, youngest first, and may be fewer than the four age columns.
// The single mobile is the first of the list, or an empty string when the list is empty.
RepDueRow duePartyRow(const QString &key, const QString &name, QList<double> buckets, double total, QList<RepDueBill> bills,
    QStringList mobiles = { u"9830012345"_s })
{
    return { key, u"l-"_s + key, name, mobiles.value(0), mobiles, buckets, total, QDate(2026, 11, 1), bills };
}

// Each party has a different shape. Amit has three buckets, with 500 + 200 making 700 to match his
// two bills. Puja has all four, with 1500.25 + 99.75 making 1600. The last has no buckets, bills
// or mobile and owes nothing. The totals checked later rest on these figures.
RepDuesList threeDueParties()
{
    return { QDate(2026, 12, 15),
        { duePartyRow(u"k"_s, u"Amit Roy"_s, { 500, 0, 200 }, 700, { dueBill(u"SB/0012"_s, 1200, 200, 45), dueBill(u"SB/0013"_s, 500, 500, 3) },
              { u"9830012345"_s, u"12345678"_s }),
            duePartyRow(u"p2"_s, u"Puja Das"_s, { 0, 1500.25, 0, 99.75 }, 1600, { dueBill(u"SB/0020"_s, 1600, 1600, 70) }),
            duePartyRow(u"p3"_s, u"Old guest"_s, {}, 0, {}, {}) } };
}

} // namespace

class RepPageRulesTest : public QObject {
    Q_OBJECT
private slots:
    void kindsAreFoundByTheirExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<RepKind>>("kind");
        QTest::newRow("filled") << u"filled"_s << std::optional<RepKind>(RepKind::filled);
        QTest::newRow("a capital F") << u"Filled"_s << std::optional<RepKind>();
        // The name in the address and the enumerator differ here: "register" stands for
        // guestRegister, so one can't be derived from the other.
        QTest::newRow("register") << u"register"_s << std::optional<RepKind>(RepKind::guestRegister);
        QTest::newRow("empty") << QString() << std::optional<RepKind>();
    }
    void kindsAreFoundByTheirExactName()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<RepKind>, kind);
        // Both sides are optionals, so an unknown name must give nullopt and not some default
        // kind.
        QCOMPARE(RepKind::of(name), kind);
    }

    void reportLocationsCarryTheirQueryInOrder_data()
    {
        QTest::addColumn<RepKind>("kind");
        QTest::addColumn<Location::QueryItems>("query");
        QTest::addColumn<QString>("text");
        // Without a query the text ends at the path, with no question mark left over.
        QTest::newRow("no query") << RepKind(RepKind::filled) << Location::QueryItems {} << u"/app/reports/filled"_s;
        QTest::newRow("a month") << RepKind(RepKind::filled) << Location::QueryItems { { u"m"_s, u"2025-04"_s } }
                                 << u"/app/reports/filled?m=2025-04"_s;
        QTest::newRow("a party") << RepKind(RepKind::dues) << Location::QueryItems { { u"who"_s, u"p7"_s } }
                                 << u"/app/reports/dues?who=p7"_s;
        // "who" stays ahead of "all". Sorting by key would swap them, so this row fails if the
        // items pass through a sorted map.
        QTest::newRow("in the map's order") << RepKind(RepKind::money)
                                            << Location::QueryItems { { u"who"_s, u"u1"_s }, { u"all"_s, u"1"_s } }
                                            << u"/app/reports/money?who=u1&all=1"_s;
    }
    void reportLocationsCarryTheirQueryInOrder()
    {
        QFETCH(RepKind, kind);
        QFETCH(Location::QueryItems, query);
        // QTEST compares with the named column of the current row, which is why the expected text
        // isn't fetched above.
        QTEST(repLoc(kind, query).text(), "text");
    }

    void aValueWithAnAmpersandAndBengaliComesBackWhole()
    {
        // The value holds the characters that have a meaning in a query, & and =, together with
        // spaces and Bengali letters.
        const QString who = u"রায় & সন্স=1"_s;
        const QString text = repLoc(RepKind::dues, { { u"who"_s, who } }).text();
        // A bare & would end the value early and start a second item, so neither it nor the raw
        // Bengali may appear in the text.
        QVERIFY2(!text.contains(u'&') && !text.contains(u"রায়"_s), qPrintable(text));
        const Location back = Location::parse(text);
        QCOMPARE(back.path(), u"/app/reports/dues"_s);
        QCOMPARE(back.query(u"who"_s), who);
        // A single item proves that neither the & nor the "=1" was taken for a further key.
        QCOMPARE(back.queryMap().size(), 1);
    }

    void thePageTakesItsGroupFromTheKindThenFromG_data()
    {
        QTest::addColumn<std::optional<RepKind>>("kind");
        QTest::addColumn<RepQuery>("query");
        QTest::addColumn<RepGroup>("group");
        QTest::addColumn<QString>("guide");
        QTest::newRow("/app/reports") << std::optional<RepKind>() << RepQuery() << RepGroup::dash << u"rooms-filled"_s;
        // The group follows "g", but the guide depends on the kind alone, so without a kind it
        // stays at rooms-filled.
        QTest::newRow("?g=money") << std::optional<RepKind>() << queryOf({ { u"g"_s, u"money"_s } }) << RepGroup::money
                                  << u"rooms-filled"_s;
        // A group name that isn't known falls back to the dashboard instead of failing.
        QTest::newRow("?g=nothing") << std::optional<RepKind>() << queryOf({ { u"g"_s, u"nothing"_s } }) << RepGroup::dash
                                    << u"rooms-filled"_s;
        // A kind in the path settles the group and the "g" beside it is ignored: police stays with
        // the guests although the query says rooms.
        QTest::newRow("/police?g=rooms") << std::optional<RepKind>(RepKind::police) << queryOf({ { u"g"_s, u"rooms"_s } })
                                         << RepGroup::guests << u"police-register"_s;
        QTest::newRow("register") << std::optional<RepKind>(RepKind::guestRegister) << RepQuery() << RepGroup::guests
                                  << u"guest-register"_s;
        QTest::newRow("money") << std::optional<RepKind>(RepKind::money) << RepQuery() << RepGroup::money << u"money-and-dues"_s;
        QTest::newRow("dues") << std::optional<RepKind>(RepKind::dues) << RepQuery() << RepGroup::money << u"money-and-dues"_s;
        // The work report has a group of its own but no guide of its own, so it shares the one
        // used when there is no kind.
        QTest::newRow("work") << std::optional<RepKind>(RepKind::work) << RepQuery() << RepGroup::staff << u"rooms-filled"_s;
    }
    void thePageTakesItsGroupFromTheKindThenFromG()
    {
        QFETCH(std::optional<RepKind>, kind);
        QFETCH(RepQuery, query);
        QTEST(repPageGroup(kind, query), "group");
        QTEST(repGuide(kind), "guide");
    }

    void theBodyReadsTheAnswerOfItsAddress_data()
    {
        QTest::addColumn<RepKind>("kind");
        QTest::addColumn<RepQuery>("query");
        QTest::addColumn<RepPick>("pick");
        // Wraps the bare enumerator, because a test row must stream exactly the type its column
        // was declared with.
        const auto k = [](RepKind::Value value) { return RepKind(value); };
        const QDate night(2025, 4, 12);
        QTest::newRow("filled") << k(RepKind::filled) << RepQuery() << RepPick { .read = RepRead::filledYear };
        QTest::newRow("filled?fy=2024") << k(RepKind::filled) << queryOf({ { u"fy"_s, u"2024"_s } })
                                        << RepPick { .read = RepRead::filledYear, .fy = 2024 };
        // A year that is no number is dropped as if absent, and the pick keeps its default year.
        QTest::newRow("filled?fy=last") << k(RepKind::filled) << queryOf({ { u"fy"_s, u"last"_s } })
                                        << RepPick { .read = RepRead::filledYear };
        // A month is carried as its first day, so 2025-04 becomes 1 April 2025.
        QTest::newRow("filled?m=2025-04") << k(RepKind::filled) << queryOf({ { u"m"_s, u"2025-04"_s } })
                                          << RepPick { .read = RepRead::filledMonth, .day = QDate(2025, 4, 1) };
        // The narrowest address wins, a day before a month before a year. The values that lost are
        // left out of the pick altogether, so it is equal to one made from the day alone.
        QTest::newRow("d over m and fy") << k(RepKind::filled)
                                         << queryOf({ { u"d"_s, u"2025-04-12"_s }, { u"m"_s, u"2025-06"_s }, { u"fy"_s, u"2023"_s } })
                                         << RepPick { .read = RepRead::night, .day = night };
        // A bad month doesn't stop the search: it counts as absent and the year after it is still
        // used.
        QTest::newRow("a malformed m is absent") << k(RepKind::filled) << queryOf({ { u"m"_s, u"2025-xx"_s }, { u"fy"_s, u"2024"_s } })
                                                 << RepPick { .read = RepRead::filledYear, .fy = 2024 };
        // 30 February has the right form but is no real day, so it is dropped and the year's view
        // is read.
        QTest::newRow("a d that is no date") << k(RepKind::filled) << queryOf({ { u"d"_s, u"2025-02-30"_s } })
                                             << RepPick { .read = RepRead::filledYear };
        // An empty day isn't a day, so the list of books is shown.
        QTest::newRow("books?d=") << k(RepKind::books) << queryOf({ { u"d"_s, QString() } }) << RepPick { .read = RepRead::books };
        // The same read as a night under "filled". The fromBooks mark is what tells the two apart
        // afterwards.
        QTest::newRow("books?d=2025-04-12") << k(RepKind::books) << queryOf({ { u"d"_s, u"2025-04-12"_s } })
                                            << RepPick { .read = RepRead::night, .day = night, .fromBooks = true };
        QTest::newRow("money") << k(RepKind::money) << RepQuery() << RepPick { .read = RepRead::money, .span = pageSpan };
        // Naming a person turns the money table into that person's payments, still bound to the
        // page's period.
        QTest::newRow("money?who=u1&all=1") << k(RepKind::money) << queryOf({ { u"who"_s, u"u1"_s }, { u"all"_s, u"1"_s } })
                                            << RepPick { .read = RepRead::person, .span = pageSpan, .who = u"u1"_s, .all = true };
        // The flag is set by "1" and not by "true", so this pick has all left at its default.
        QTest::newRow("money?who=u1&all=true") << k(RepKind::money) << queryOf({ { u"who"_s, u"u1"_s }, { u"all"_s, u"true"_s } })
                                               << RepPick { .read = RepRead::person, .span = pageSpan, .who = u"u1"_s };
        QTest::newRow("operators?who=t1") << k(RepKind::operators) << queryOf({ { u"who"_s, u"t1"_s } })
                                          << RepPick { .read = RepRead::tourOperator, .span = pageSpan, .who = u"t1"_s };
        // Dues are read as they stand now, so neither this pick nor the one for a single party
        // carries a span.
        QTest::newRow("dues") << k(RepKind::dues) << RepQuery() << RepPick { .read = RepRead::dues };
        QTest::newRow("dues?who=k") << k(RepKind::dues) << queryOf({ { u"who"_s, u"k"_s } })
                                    << RepPick { .read = RepRead::dueParty, .who = u"k"_s };
        QTest::newRow("rooms") << k(RepKind::rooms) << RepQuery() << RepPick { .read = RepRead::rooms, .span = pageSpan };
        QTest::newRow("register") << k(RepKind::guestRegister) << RepQuery()
                                  << RepPick { .read = RepRead::guestRegister, .span = pageSpan };
        QTest::newRow("work") << k(RepKind::work) << RepQuery() << RepPick { .read = RepRead::work, .span = pageSpan };
        QTest::newRow("police") << k(RepKind::police) << RepQuery() << RepPick { .read = RepRead::police };
        // Kinds shown by other pages still get a pick, marked elsewhere, with no span and no other
        // value.
        QTest::newRow("billsreg") << k(RepKind::billsreg) << RepQuery() << RepPick { .read = RepRead::elsewhere };
        QTest::newRow("acc") << k(RepKind::acc) << RepQuery() << RepPick { .read = RepRead::elsewhere };
    }
    void theBodyReadsTheAnswerOfItsAddress()
    {
        QFETCH(RepKind, kind);
        QFETCH(RepQuery, query);
        QFETCH(RepPick, pick);
        const RepPick chosen = repPick(kind, query, pageSpan);
        // The read is compared first as a plain number, so a wrong choice fails with two readable
        // values before the whole picks are compared.
        QCOMPARE(int(chosen.read), int(pick.read));
        QCOMPARE(chosen, pick);
    }

    void onlySevenKindsAreBoundToThePeriod()
    {
        QStringList bound;
        // Walks every kind, so one that is newly bound to the period also fails the check. The
        // expected names stand in the order of RepKind::all().
        for (RepKind kind : RepKind::all()) {
            if (repSpanned(kind))
                bound << kind.name();
        }
        QCOMPARE(bound, (QStringList { u"rooms"_s, u"seasons"_s, u"register"_s, u"operators"_s, u"cancelled"_s, u"money"_s, u"work"_s }));
    }

    void theDuesShowEachAgeAndSumThem()
    {
        QList<QVariantMap> went;
        QStringList reminded;
        // Stands in for the real reminder button. It notes which row asked and in which form, and
        // the view it returns makes no widget, so no window is needed.
        const RepRemindView remind = [&reminded](const RepDueRow &row, bool compact) -> RepView {
            reminded << row.key + (compact ? u" compact"_s : u" full"_s);
            return [](QWidget *) { return nullptr; };
        };
        const RepTable table = duesTable(enCtx, threeDueParties(), [&went](const QVariantMap &query) { went << query; }, remind);
        QCOMPARE(table.key, u"dues"_s);
        QCOMPARE(table.subtitle, u"Now · Tue 15 Dec"_s);
        QCOMPARE(titlesOf(table), (QStringList { u"Guest · mobile"_s, u"Bills"_s, u"Oldest bill"_s, u"0–7 days"_s, u"8–30 days"_s,
                                      u"31–60 days"_s, u"61 days or more"_s, u"Total due"_s }));
        // A bucket of zero and a missing one look the same: Amit's second is 0 and his fourth
        // isn't there, and both show a dash.
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Amit Roy"_s, u"2"_s, u"01-Nov-26"_s, u"500.00"_s, u"—"_s, u"200.00"_s, u"—"_s, u"700.00"_s }));
        // The cell keeps the real date beside its text, so a reader of the cell doesn't have to
        // parse "01-Nov-26".
        QCOMPARE(table.rows[0].cells[2].date, QDate(2026, 11, 1));
        // A ten-digit mobile is split in the middle, while the eight-digit number is left as it
        // is.
        QCOMPARE(table.rows[0].sub, u"98300 12345, 12345678"_s);
        // Takes the four age columns of the party that has no buckets at all: each must be a dash,
        // without reading past the end of the empty list.
        QCOMPARE(textsOf(table.rows[2].cells).mid(3, 4), (QStringList { u"—"_s, u"—"_s, u"—"_s, u"—"_s }));
        // The 3 guests are the rows, and the 3 bills are 2 + 1 + 0. The total due is 700 + 1,600 +
        // 0.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total · 3 guests"_s, u"3"_s, QString(), u"500.00"_s, u"1,500.25"_s, u"200.00"_s, u"99.75"_s,
                u"2,300.00"_s }));
        checkTotalsAddUp(table, { 3, 4, 5, 6, 7 });
        // The reminder is asked for once for each row while the table is built, in row order and
        // in the compact form, even for the party who owes nothing.
        QCOMPARE(reminded, (QStringList { u"k compact"_s, u"p2 compact"_s, u"p3 compact"_s }));
        QVERIFY(table.rows[1].remind);
        // A tap hands over just the party's key as "who", the same value the address carries when
        // one party is opened.
        table.rows[1].onTap();
        QCOMPARE(went, (QList<QVariantMap> { { { u"who"_s, u"p2"_s } } }));
        QCOMPARE(table.rows[1].id, u"p2"_s);
        // On narrow paper and narrow screens the total due is the one figure column kept, so the
        // index must follow if columns are added before it.
        QCOMPARE(table.rollCols, QList<int> { 7 });
        QCOMPARE(table.narrowCols, QList<int> { 7 });
        QCOMPARE(duesTable(enCtx, { QDate(2026, 12, 15), {} }, {}, {}).empty, u"Nothing is due on bills."_s);
    }

    void theDuesInBengali()
    {
        // The callbacks are left empty here, so building the table must not depend on having them.
        const RepTable table = duesTable(bnCtx, threeDueParties(), {}, {});
        QCOMPARE(table.totals->at(0).text, u"সর্বমোট · ৩ জন"_s);
        QCOMPARE(table.cols[3].title, u"০–৭ দিন"_s);
        QCOMPARE(table.rows[0].cells[2].text, u"১ নভে ২৬"_s);
        QVERIFY(!anyLatinDigit(table.rows[0].cells[7].text));
        // The empty wording is set even though this table has rows, so it can be read from either
        // kind of table.
        QCOMPARE(table.empty, u"বিলে কিছু বাকি নেই।"_s);
    }

    void onePartysBillsWithWhatWasPaid()
    {
        bool back = false;
        QStringList opened;
        int fullReminders = 0;
        // Counts the full form alone. A party's own page should ask for that one once, unlike the
        // list with its compact ones.
        const RepRemindView remind = [&fullReminders](const RepDueRow &, bool compact) -> RepView {
            fullReminders += compact ? 0 : 1;
            return [](QWidget *) { return nullptr; };
        };
        const RepTable table = duePartyTable(enCtx, threeDueParties(), u"k"_s, [&opened](const QString &id) { opened << id; },
            remind, [&back] { back = true; });
        QCOMPARE(table.key, u"party"_s);
        QCOMPARE(table.title, u"Amit Roy"_s);
        QCOMPARE(table.subject, u"Amit Roy"_s);
        QCOMPARE(table.subtitle, u"98300 12345, 12345678 · Now · Tue 15 Dec"_s);
        QCOMPARE(crumbsOf(table), (QStringList { u"Due on bills by age ›"_s, u"Amit Roy"_s }));
        // What was paid isn't stored but worked out as total less due: 1,200 less 200 gives 1,000.
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"SB/0012"_s, u"01-Nov-26"_s, u"1007"_s, u"1,200.00"_s, u"1,000.00"_s, u"200.00"_s, u"45 days"_s }));
        // The second bill has nothing paid, so the sums are 1,200 + 500, 1,000 + 0 and 200 + 500.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, QString(), QString(), u"1,700.00"_s, u"1,000.00"_s, u"700.00"_s, QString() }));
        checkTotalsAddUp(table, { 3, 4, 5 });
        QCOMPARE(fullReminders, 1);
        QVERIFY(table.extra);
        // Opening a bill passes its id and not the number shown in the row, which is why the
        // expected text begins with "id-".
        table.rows[1].onTap();
        QCOMPARE(opened, QStringList { u"id-SB/0013"_s });
        // The first crumb leads back to the list through the last callback given to duePartyTable.
        table.crumbs[0].action();
        QVERIFY(back);
        QCOMPARE(table.rollCols, QList<int> { 5 });
        QCOMPARE(duePartyTable(bnCtx, threeDueParties(), u"k"_s, {}, {}, {}).rows[0].cells[6].text, u"৪৫ দিন"_s);
    }

    void aPartyNoLongerDueShowsTheEmptyForm()
    {
        // The key matches no party, as happens when an address is kept after the bills are paid.
        // The reminder callback is given all the same, to show that it isn't used.
        const RepTable table = duePartyTable(enCtx, threeDueParties(), u"gone"_s, {}, [](const RepDueRow &, bool) -> RepView {
            return [](QWidget *) { return nullptr; };
        }, [] {});
        QCOMPARE(table.title, u"Due on bills by age"_s);
        QCOMPARE(table.subtitle, u"Now · Tue 15 Dec"_s);
        // With no party to name, the subject falls back to the same words as the subtitle.
        QCOMPARE(table.subject, table.subtitle);
        QCOMPARE(table.crumbs.last().label, u"—"_s);
        QVERIFY(table.rows.isEmpty());
        QCOMPARE(table.empty, u"Nothing is due on bills."_s);
        // Without a row there is nobody to remind, so no extra view is set.
        QVERIFY(!table.extra);
    }

    void theReminderListsTheBillsOrLinksTheStatement()
    {
        // The amounts are chosen for their rounding to whole rupees: 1234.5 goes up to 1,235,
        // 1300.4 down to 1,300, and -65.5 away from zero to 66, with the minus ahead of the rupee
        // sign.
        RepDueRow amit = duePartyRow(u"k"_s, u"Amit Roy"_s, {}, 1234.5, { dueBill(u"SB/0012"_s, 1200, 1300.4, 45), dueBill(u"SB/0009"_s, 100, -65.5, 80) });
        QCOMPARE(billsReminder(enCtx, u"Sagarika"_s, amit),
            u"*Sagarika*\nDear Amit Roy, ₹1,235 is due on your bills: SB/0012 (₹1,300), SB/0009 (−₹66)."_s);
        QCOMPARE(billsReminder(bnCtx, u"Sagarika"_s, amit),
            u"*Sagarika*\nAmit Roy, আপনার বিলে ₹১,২৩৫ বাকি আছে: SB/0012 (₹১,৩০০), SB/0009 (−₹৬৬)।"_s);
        // The link takes the place of the list of bills, so this wording names the sum due but no
        // bill numbers.
        QCOMPARE(statementReminder(enCtx, u"Sagarika"_s, amit, u"https://t.example/s/abc"_s),
            u"*Sagarika*\nDear Amit Roy, ₹1,235 is due on your bills.\nYour statement: https://t.example/s/abc"_s);
        QCOMPARE(statementReminder(bnCtx, u"Sagarika"_s, amit, u"https://t.example/s/abc"_s),
            u"*Sagarika*\nAmit Roy, আপনার বিলে ₹১,২৩৫ বাকি আছে।\nআপনার হিসাব: https://t.example/s/abc"_s);
    }

    void aReminderGoesOnlyToNoNumberOrAMobile()
    {
        // No number at all is allowed, but a number that is there and isn't a mobile is refused.
        QVERIFY(remindableMobile(QString()));
        // The space is ignored, so a number typed in two groups still counts as a mobile.
        QVERIFY(remindableMobile(u"98300 12345"_s));
        QVERIFY(!remindableMobile(u"12345678"_s));
        QVERIFY(!remindableMobile(u"call me"_s));
    }
};

TOLLORA_TEST_MAIN(RepPageRulesTest)
#include "tst_rep_page_rules.moc"
