// The rules of starting and setting the books: what a start sends, the capital line, the first
// day's picker, what counts as an unsaved setting, the desk's head candidates and the months.

#include "accounts_json.h"
#include "test_main.h"

#include "core/auth/hotel_summary.h"
#include "core/theme/ctx.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/expense_dialog/head_icon.h"
#include "features/accounts/settings_tab/settings_choices.h"
#include "features/accounts/start_books_page.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// None is -1 in the tables.
constexpr qint64 none = -1;
// Table columns hold a plain qint64, so a missing amount travels through the rows as -1 and turns
// into nullopt only here, to be compared with the optionals in StartCheck. A real amount of -1
// paisa can therefore not be a row's value.
std::optional<qint64> paise(qint64 value) { return value == none ? std::nullopt : std::optional(value); }

// The change is made to the raw JSON before it is parsed, so a test also covers what fromJson
// makes of the altered fixture.
AccBooks booksWith(const std::function<void(QJsonObject &)> &change = {})
{
    QJsonObject json = accBooksJson();
    // The default argument is an empty std::function, and calling an empty one throws.
    if (change)
        change(json);
    return AccBooks::fromJson(json);
}

// The accounts.setup permission is given to every hotel built here, so a different answer between
// two of them can come only from the role's name or kind.
HotelSummary hotelAs(const QString &roleName, const QString &roleKind)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"roleName"_s, roleName },
        { u"roleKind"_s, roleKind }, { u"permissions"_s, QJsonArray { u"accounts.setup"_s } } });
}

// The id doubles as the ledger's name. The extra fields go in last, so they replace the fixture's
// value wherever both name the same key.
QJsonObject expenseLedger(const QString &id, const QString &group, const QJsonObject &more = {})
{
    QJsonObject ledger = accLedgerJson(id, id, group);
    for (auto at = more.begin(); at != more.end(); ++at)
        ledger.insert(at.key(), at.value());
    return ledger;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a slot once per row of the slot
// with the same name and "_data". Renaming one of a pair without the other leaves the test without
// its rows.
class AccSettingsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Texts are in rupees and expected sums in paise: "1,50,000" becomes 150000 × 100 = 15000000.
    // An empty bank counts as 0, but an empty cash field is missing and blocks the start. The
    // capital takes a missing or unreadable side as 0, so it still has a figure while the start
    // can't be sent: "500" with "5.0.0" gives 50000.
    void theStartChecksTheCashAndTheBank_data()
    {
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<qint64>("sentCash");
        QTest::addColumn<qint64>("sentBank");
        QTest::addColumn<qint64>("capital");
        QTest::newRow("grouped cash, empty bank") << u"1,50,000"_s << QString() << qint64(15000000) << qint64(0)
                                                  << qint64(15000000);
        QTest::newRow("bengali digits") << u"১২৫০"_s << u"৫০০.৫০"_s << qint64(125000) << qint64(50050) << qint64(175050);
        QTest::newRow("no cash at all is 0") << u"0"_s << u"  "_s << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("empty cash") << QString() << u"2000"_s << none << qint64(200000) << qint64(200000);
        QTest::newRow("unreadable cash") << u"1.2.3"_s << QString() << none << qint64(0) << qint64(0);
        QTest::newRow("unreadable bank") << u"500"_s << u"5.0.0"_s << qint64(50000) << none << qint64(50000);
        // Adding whole paise gives exactly 30, where 0.1 + 0.2 as doubles is not exactly 0.3.
        QTest::newRow("paise add up") << u"0.10"_s << u"0.20"_s << qint64(10) << qint64(20) << qint64(30);
    }
    void theStartChecksTheCashAndTheBank()
    {
        QFETCH(QString, cash);
        QFETCH(QString, bank);
        QFETCH(qint64, sentCash);
        QFETCH(qint64, sentBank);
        const StartCheck check = checkStart(cash, bank);
        QCOMPARE(check.cash, paise(sentCash));
        QCOMPARE(check.bank, paise(sentBank));
        QCOMPARE(check.sendable(), sentCash != none && sentBank != none);
        // QTEST reads the expected value from the named column itself, so "capital" needs no
        // QFETCH.
        QTEST(capitalPaise(cash, bank), "capital");
    }

    // The picker opens on the 1st of today's month unless the earliest start is later. For 14 June
    // with an earliest start of 1 April that is 1 June; with 10 June as the earliest, the 1st is
    // out of range and 10 June takes its place.
    void thePickerOpensOnTheHeldFirstDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("earliest");
        QTest::addColumn<QDate>("opens");
        QTest::newRow("the 1st of the month") << QDate(2025, 6, 14) << QDate(2025, 4, 1) << QDate(2025, 6, 1);
        QTest::newRow("held at the earliest start") << QDate(2025, 6, 14) << QDate(2025, 6, 10) << QDate(2025, 6, 10);
    }
    void thePickerOpensOnTheHeldFirstDay()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, earliest);
        // Only the two dates are set, so the expected days follow from them and from nothing else
        // in the fixture.
        AccBooks books;
        books.today = today;
        books.earliestStart = earliest;
        const DayPickAsk ask = startDayAsk(books, startBooksFrom(books));
        QTEST(ask.openingDay(), "opens");
        QCOMPARE(ask.first, earliest);
        QCOMPARE(ask.last, today);
        // Both ends belong to the range: the day before the earliest and the day after today are
        // refused, today itself is offered.
        QVERIFY(!ask.offers(earliest.addDays(-1)));
        QVERIFY(!ask.offers(today.addDays(1)));
        QVERIFY(ask.offers(today));
    }

    // Each change is a word, a space and a value, applied to choices that start equal to the
    // books. Order matters for the heads, an empty limit falls back to the one in force, and 0 is
    // a real limit, not an empty one. An untouched 2499.5 must go out with its paise, although the
    // field shows whole rupees.
    void aSettingIsUnsavedOnlyWhenItDiffers_data()
    {
        QTest::addColumn<double>("booksLimit");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<double>("sentLimit");
        QTest::newRow("nothing touched") << 2000.0 << u"none"_s << false << 2000.0;
        QTest::newRow("the filing in force chosen") << 2000.0 << u"filing monthly"_s << false << 2000.0;
        QTest::newRow("the other filing") << 2000.0 << u"filing quarterly"_s << true << 2000.0;
        QTest::newRow("the ledger in force picked") << 2000.0 << u"cash cash"_s << false << 2000.0;
        QTest::newRow("another bank ledger") << 2000.0 << u"bank upi"_s << true << 2000.0;
        QTest::newRow("the heads in their order") << 2000.0 << u"heads tea,power"_s << false << 2000.0;
        QTest::newRow("the heads in another order") << 2000.0 << u"heads power,tea"_s << true << 2000.0;
        QTest::newRow("an empty limit") << 2000.0 << u"limit "_s << false << 2000.0;
        QTest::newRow("5000 and 5000.0") << 5000.0 << u"limit 5000"_s << false << 5000.0;
        QTest::newRow("0 is a limit") << 5000.0 << u"limit 0"_s << true << 0.0;
        QTest::newRow("a paise limit untouched") << 2499.5 << u"none"_s << false << 2499.5;
        QTest::newRow("a paise limit typed whole") << 2499.5 << u"limit 2499"_s << true << 2499.0;
    }
    void aSettingIsUnsavedOnlyWhenItDiffers()
    {
        QFETCH(double, booksLimit);
        QFETCH(QString, change);
        // value() throws when the optional is empty, so the fixture has to carry settings.
        AccSettings books = booksWith().settings.value();
        books.deskLimit = booksLimit;
        SettingsChoices choices;
        // This must follow the new desk limit: the choices are filled from the books as they
        // stand, and filling them earlier would make the untouched rows differ.
        choices.undo(books);
        // The first section is the word before the space and the second is all that follows, so
        // "limit " yields an empty value and "none" matches no branch below.
        const QString what = change.section(u' ', 0, 0);
        const QString value = change.section(u' ', 1);
        // In the ledgers, index 0 holds the cash choice and index 3 the bank choice. A misspelt
        // word in a row would fall through every branch and be tested as nothing touched.
        if (what == u"filing"_s)
            choices.filing = value;
        else if (what == u"cash"_s)
            choices.ledgers[0] = value;
        else if (what == u"bank"_s)
            choices.ledgers[3] = value;
        else if (what == u"heads"_s)
            choices.heads = value.split(u',');
        else if (what == u"limit"_s)
            choices.limitText = value;
        // The two checks are separate on purpose: a choice can be clean and still has to give the
        // right limit to send, as the empty limit does with 2000.
        QTEST(settingsDirty(books, choices), "dirty");
        QTEST(inForce(books, choices).deskLimit, "sentLimit");
    }

    // Halves round away from zero in both directions: 2499.5 shows 2500 and -0.5 shows -1, not 0.
    void aPaiseLimitShowsWholeRupees()
    {
        SettingsChoices choices;
        choices.fillLimit(2499.5);
        QCOMPARE(choices.limitText, u"2500"_s);
        choices.fillLimit(-0.5);
        QCOMPARE(choices.limitText, u"-1"_s);
    }

    // A tap removes a head that is in the list and appends one that is not, so two taps on "tea"
    // turn tea, power into power, tea. Only the last head returns to its own place, which is why
    // two taps on "power" leave the list the same.
    void aHeadTappedAgainGoesToTheEnd()
    {
        const QStringList heads { u"tea"_s, u"power"_s };
        QCOMPARE(toggledHeads(heads, u"tea"_s), QStringList { u"power"_s });
        // The extra parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(toggledHeads(toggledHeads(heads, u"tea"_s), u"tea"_s), (QStringList { u"power"_s, u"tea"_s }));
        QVERIFY(!sameIds(heads, toggledHeads(toggledHeads(heads, u"tea"_s), u"tea"_s)));
        QVERIFY(sameIds(heads, toggledHeads(toggledHeads(heads, u"power"_s), u"power"_s)));
    }

    // Six ledgers are added and two of them may come back, next to the fixture's tea and power.
    // The other four each have one thing that rules them out: removed, auto, or a system value of
    // round_off or discount.
    void theHeadsAreTheCostLedgersStaffMayUse()
    {
        // toArray() returns a copy, so each changed array has to be put back into the JSON or the
        // additions are lost.
        const AccBooks books = booksWith([](QJsonObject &json) {
            QJsonArray groups = json[u"groups"_s].toArray();
            groups.append(accGroupJson(u"direct_expenses"_s, u"expense"_s, QJsonValue::Null, 9));
            groups.append(accGroupJson(u"kitchen_costs"_s, u"expense"_s, u"direct_expenses"_s, 10));
            json[u"groups"_s] = groups;
            QJsonArray ledgers = json[u"ledgers"_s].toArray();
            // This ledger's group sits under direct_expenses, so it is found only if a group's
            // parent is followed too.
            ledgers.append(expenseLedger(u"bazar"_s, u"kitchen_costs"_s, { { u"system"_s, u"kitchen"_s } }));
            ledgers.append(expenseLedger(u"gone"_s, u"indirect_expenses"_s, { { u"removed"_s, true } }));
            ledgers.append(expenseLedger(u"made"_s, u"indirect_expenses"_s, { { u"auto"_s, true } }));
            ledgers.append(expenseLedger(u"round"_s, u"indirect_expenses"_s, { { u"system"_s, u"round_off"_s } }));
            ledgers.append(expenseLedger(u"off"_s, u"direct_expenses"_s, { { u"system"_s, u"discount"_s } }));
            ledgers.append(expenseLedger(u"else"_s, u"indirect_expenses"_s, { { u"system"_s, u"other_expenses"_s } }));
            json[u"ledgers"_s] = ledgers;
        });
        QStringList keys;
        QStringList icons;
        for (const AccLedger &ledger : headCandidates(books)) {
            // For a ledger with a system value the key is built from that value and not from its
            // id: "bazar" reads head-kitchen and "else" reads head-other_expenses.
            keys << headKey(ledger);
            icons << headIcon(ledger);
        }
        QCOMPARE(keys, (QStringList { u"head-tea"_s, u"head-power"_s, u"head-kitchen"_s, u"head-other_expenses"_s }));
        QCOMPARE(icons, (QStringList { u"receipt_long"_s, u"receipt_long"_s, u"shopping_basket"_s, u"more_horiz"_s }));
    }

    // A cash payment may land in the cash ledger alone, while the bank choice offers cash as well
    // as the three others. The comparison covers the order too.
    void cashLandsOnlyInCashInHand()
    {
        const AccBooks books = booksWith();
        QStringList cash;
        for (const AccLedger &ledger : moneyLedgersFor(books, u"cash"_s))
            cash << ledger.id;
        QStringList bank;
        for (const AccLedger &ledger : moneyLedgersFor(books, u"bank"_s))
            bank << ledger.id;
        QCOMPARE(cash, QStringList { u"cash"_s });
        QCOMPARE(bank, (QStringList { u"cash"_s, u"upi"_s, u"sbi"_s, u"card"_s }));
    }

    // Each expected row reads key, status, action and subtitle. The owner may close a reopened
    // month and reopen a closed one, an open month has no action, and anyone else gets the same
    // months with no action at all. Books that start on 10 June add a row for the part of the year
    // before them, 1 April to 9 June; books from 1 April have no such days.
    void theMonthsRowsFollowTheBooks_data()
    {
        QTest::addColumn<QString>("booksFrom");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("from 1 April, the owner")
            << u"2025-04-01"_s << true
            << QStringList { u"month-row-2025-6 open none Open · closes on 11 Jul 2025"_s,
                   u"month-row-2025-5 reopened close Opened again by Ananya Sen: A bill was wrong"_s,
                   u"month-row-2025-4 closed reopen Closed on 11 May 2025"_s };
        QTest::newRow("from mid-year, not the owner")
            << u"2025-06-10"_s << false
            << QStringList { u"pre pre none 1 Apr 2025 to 9 Jun 2025"_s,
                   u"month-row-2025-6 open none Open · closes on 11 Jul 2025"_s,
                   u"month-row-2025-5 reopened none Opened again by Ananya Sen: A bill was wrong"_s,
                   u"month-row-2025-4 closed none Closed on 11 May 2025"_s };
    }
    void theMonthsRowsFollowTheBooks()
    {
        QFETCH(QString, booksFrom);
        QFETCH(bool, owner);
        // The settings are a nested object, so the copy is changed and then stored again.
        const AccBooks books = booksWith([&](QJsonObject &json) {
            QJsonObject settings = json[u"settings"_s].toObject();
            settings[u"booksFrom"_s] = booksFrom;
            json[u"settings"_s] = settings;
        });
        QStringList rows;
        for (const MonthRow &row : monthRows(Ctx {}, books, owner)) {
            // An action other than reopen or close reads as "none", so a new enum value would need
            // its own word here.
            const char *action = row.action == MonthRow::Action::reopen ? "reopen"
                : row.action == MonthRow::Action::close                 ? "close"
                                                                        : "none";
            // The row for the days before the books has an empty key, so "pre" stands in for it;
            // the second "pre" in the expected text is its status.
            rows << (row.key.isEmpty() ? u"pre"_s : row.key) + u' ' + row.status + u' ' + QString::fromLatin1(action)
                    + u' ' + row.subtitle;
        }
        QTEST(rows, "rows");
    }

    // The month has neither a name nor a reason. The name becomes a dash, while the reason stays
    // empty and leaves the colon and space at the end.
    void aReopenedMonthWithoutItsWordsReadsADash()
    {
        const AccBooks books = booksWith([](QJsonObject &json) {
            json[u"months"_s] = QJsonArray { QJsonObject { { u"month"_s, u"2025-05"_s }, { u"closesOn"_s, u"2025-06-11"_s },
                { u"status"_s, u"reopened"_s } } };
        });
        const QList<MonthRow> rows = monthRows(Ctx {}, books, true);
        // A failed QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().subtitle, u"Opened again by —: "_s);
        QCOMPARE(rows.first().icon, u"edit"_s);
    }

    // The name "Superadmin" is enough even with the kind Admin, while a name that merely begins
    // with "Owner" gives nothing to a Manager.
    void onlyTheOwnerOrTheSuperadminOwnsTheMonths_data()
    {
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("roleKind");
        QTest::addColumn<bool>("owner");
        QTest::newRow("owner") << u"Owner"_s << u"Owner"_s << true;
        QTest::newRow("superadmin") << u"Superadmin"_s << u"Admin"_s << true;
        QTest::newRow("admin with setup") << u"Admin"_s << u"Admin"_s << false;
        QTest::newRow("a role named like the owner") << u"Owner's son"_s << u"Manager"_s << false;
    }
    void onlyTheOwnerOrTheSuperadminOwnsTheMonths()
    {
        QFETCH(QString, roleName);
        QFETCH(QString, roleKind);
        QTEST(ownsMonths(hotelAs(roleName, roleKind)), "owner");
        // Without a hotel nobody owns the months.
        QVERIFY(!ownsMonths(std::nullopt));
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so its moc output must be included after it;
// without that the link fails.
TOLLORA_TEST_MAIN(AccSettingsRulesTest)
#include "tst_acc_settings_rules.moc"
