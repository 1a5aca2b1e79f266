// The rules of the writing dialogs: which ledgers a field offers and in what order, the entry's
// lines and checks, how a receipt meets a guest's bills, the expense heads, modes and checks, and
// the picture of each head. Amounts are checked against hand sums in paise.

#include "accounts_json.h"
#include "test_main.h"

#include "core/theme/ctx.h"
#include "features/accounts/entry_dialog/entry_draft.h"
#include "features/accounts/entry_dialog/ledger_options.h"
#include "features/accounts/expense_dialog/expense_rules.h"
#include "features/accounts/expense_dialog/head_icon.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// These types are columns in the tables below, and QFETCH takes them back out of a QVariant.
Q_DECLARE_METATYPE(LedgerKind)
Q_DECLARE_METATYPE(EntryDraft)
Q_DECLARE_METATYPE(AccLedger)
Q_DECLARE_METATYPE(std::optional<EntryProblem>)

namespace {

AccLedger ruleLedger(const QString &id, const QString &name, const QString &group, const QJsonObject &more = {})
{
    // Keys in more replace those of the base JSON, and the ledger then goes through fromJson like
    // real data, so a misspelt key would be ignored and not reported.
    QJsonObject json = accLedgerJson(id, name, group);
    for (auto at = more.begin(); at != more.end(); ++at)
        json.insert(at.key(), at.value());
    return AccLedger::fromJson(json);
}

AccBooks ruleBooks(const QList<AccLedger> &ledgers)
{
    // The ledgers are turned back into JSON because books are read from JSON. Just the fields
    // copied here survive the trip, so a test that depends on another ledger field must have it
    // added to this loop.
    QJsonObject json = accBooksJson();
    QJsonArray list;
    for (const AccLedger &ledger : ledgers) {
        QJsonObject one = accLedgerJson(ledger.id, ledger.name, ledger.group);
        one.insert(u"nameBn"_s, ledger.nameBn);
        one.insert(u"mobile"_s, ledger.mobile);
        one.insert(u"auto"_s, ledger.isAuto);
        one.insert(u"balance"_s, ledger.balance);
        one.insert(u"removed"_s, ledger.removed);
        // The key is left out for a ledger without a system code, so that it is read back as
        // having none and not as having an empty one.
        if (ledger.system)
            one.insert(u"system"_s, *ledger.system);
        list << one;
    }
    // This replaces whatever ledgers the base books came with, so a test sees just the ones it
    // passed in.
    json.insert(u"ledgers"_s, list);
    return AccBooks::fromJson(json);
}

// Keeps the order of the list, so comparing ids also checks the sorting.
QStringList ruleIds(const QList<AccLedger> &ledgers)
{
    QStringList ids;
    for (const AccLedger &ledger : ledgers)
        ids << ledger.id;
    return ids;
}

QList<AccLedger> offeredFor(const AccBooks &books, const QString &typed, LedgerKind kind, const QList<AccLedger> &found = {})
{
    // Books are searched first, then joined with what the service found. The kind is passed to
    // both steps because the found ledgers never went through local().
    return ledgerChoices(LedgerOptions(books).local(typed, kind), found, kind, u"en"_s);
}

// These ledgers are shared by the tests and are const. A test that needs a variant copies one and
// changes the copy.
const AccLedger theCash = ruleLedger(u"cash"_s, u"Cash"_s, u"cash_in_hand"_s);
const AccLedger theOd = ruleLedger(u"od"_s, u"SBI OD"_s, u"bank_od"_s);
const AccLedger theGuest = ruleLedger(u"g1"_s, u"Ravi Das"_s, u"sundry_debtors"_s,
    { { u"auto"_s, true }, { u"mobile"_s, u"9830012345"_s }, { u"balance"_s, 2600 } });
// A zero balance is what makes this guest settled. Its mobile and the other guest's both contain
// 98, which the search tests rely on.
const AccLedger theSettled = ruleLedger(u"g2"_s, u"Mita Roy"_s, u"sundry_debtors"_s,
    { { u"auto"_s, true }, { u"mobile"_s, u"9433098765"_s }, { u"balance"_s, 0 } });
// The name starts with a small letter on purpose for the tests: it shows both that case is ignored
// in searching and that it counts in sorting.
const AccLedger theSupplier = ruleLedger(u"fish"_s, u"digha fish"_s, u"sundry_creditors"_s);

// A line is a ledger, a debit and a credit, the amounts as typed text. A nullopt ledger stands for
// a line where none is chosen yet.
EntryDraft ruleJournal(const QList<std::tuple<std::optional<AccLedger>, QString, QString>> &lines)
{
    EntryDraft draft { .type = u"journal"_s };
    for (const auto &[ledger, dr, cr] : lines)
        draft.lines << EntryDraft::Line { ledger, dr, cr };
    return draft;
}

// The due equals the total, so nothing has been paid on the bill yet. Amounts here are in rupees,
// while the shares checked later are in paise.
QJsonObject ravisBillJson(const QString &id, const QString &madeAt, double due)
{
    return { { u"id"_s, id }, { u"number"_s, id }, { u"bookingId"_s, u"b1"_s }, { u"madeAt"_s, madeAt },
        { u"total"_s, due }, { u"due"_s, due }, { u"days"_s, 1 }, { u"mobile"_s, u"9830012345"_s }, { u"guest"_s, u"Ravi"_s } };
}

// One guest has three bills, made on 10, 12 and 15 June, with 160050, 100000 and 70000 paise due.
// The dates matter as much as the amounts, because bills are picked by the receipt's day.
QList<DueGroup> ravisDueGroups()
{
    return { DueGroup::fromJson({ { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi"_s }, { u"due"_s, 2600.5 },
        { u"bills"_s,
            QJsonArray { ravisBillJson(u"old"_s, u"2025-06-10T10:00:00"_s, 1600.5), ravisBillJson(u"new"_s, u"2025-06-12T10:00:00"_s, 1000),
                ravisBillJson(u"later"_s, u"2025-06-15T10:00:00"_s, 700) } } }) };
}

AccDesk ruleDesk(double cashNow, double limit)
{
    // Both amounts are in rupees. The base desk brings the heads tea and power, and two are added:
    // oth, which has the other_expenses code and is a desk head, and rep, which has no tile of its
    // own.
    QJsonObject json = accDeskJson();
    json.insert(u"cashNow"_s, cashNow);
    json.insert(u"deskLimit"_s, limit);
    QJsonArray heads = json.value(u"heads"_s).toArray();
    QJsonObject other = accLedgerJson(u"oth"_s, u"Other expenses"_s, u"indirect_expenses"_s);
    other.insert(u"system"_s, u"other_expenses"_s);
    other.insert(u"deskHead"_s, true);
    heads << other << accLedgerJson(u"rep"_s, u"Repairs"_s, u"indirect_expenses"_s);
    json.insert(u"heads"_s, heads);
    return AccDesk::fromJson(json);
}

} // namespace

// The tests hand plain values to the rule functions and compare what comes back, so no dialog is
// opened. Slots ending in _data supply the rows for the slot of the same name.
class EntryRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLedgerFitsOnlyTheKindsItServes_data()
    {
        QTest::addColumn<AccLedger>("ledger");
        QTest::addColumn<bool>("cashBank");
        QTest::addColumn<bool>("notCashBank");
        QTest::addColumn<bool>("journal");
        QTest::newRow("cash") << theCash << true << false << false;
        // An overdraft sits in another group than cash but still counts as a money ledger, so it
        // may be paid from and received into.
        QTest::newRow("an overdraft") << theOd << true << false << false;
        // A guest can be paid or received from, but is not offered in a journal, unlike the
        // supplier in the next row.
        QTest::newRow("a guest") << theGuest << false << true << false;
        QTest::newRow("a supplier") << theSupplier << false << true << true;
        // The group is the supplier's, which fits two kinds in the row above, so the removed flag
        // alone rules this one out.
        QTest::newRow("removed") << ruleLedger(u"x"_s, u"Old"_s, u"sundry_creditors"_s, { { u"removed"_s, true } }) << false
                                 << false << false;
        // These six codes fit no kind of field at all.
        for (const QString &code : { u"room_rent"_s, u"food_sales"_s, u"cancellation"_s, u"round_off"_s, u"discount"_s,
                 u"profit_loss"_s })
            QTest::newRow(qPrintable(code)) << ruleLedger(code, code, u"sales_accounts"_s, { { u"system"_s, code } }) << false
                                            << false << false;
        // This ledger has a system code too, yet it fits. What shuts a ledger out is which code it
        // has, not having one.
        QTest::newRow("an expense head the books keep") << ruleLedger(u"el"_s, u"Electricity"_s, u"indirect_expenses"_s,
            { { u"system"_s, u"electricity"_s } }) << false << true << true;
    }
    void aLedgerFitsOnlyTheKindsItServes()
    {
        QFETCH(AccLedger, ledger);
        QFETCH(bool, cashBank);
        QFETCH(bool, notCashBank);
        QFETCH(bool, journal);
        QCOMPARE(ledgerFits(ledger, LedgerKind::cashBank), cashBank);
        QCOMPARE(ledgerFits(ledger, LedgerKind::notCashBank), notCashBank);
        QCOMPARE(ledgerFits(ledger, LedgerKind::journal), journal);
    }

    void theOptionsFollowWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<LedgerKind>("kind");
        QTest::addColumn<QStringList>("ids");
        // Sorting is by code unit, so the guest with a capital R comes before the supplier with a
        // small d. Ignoring case would turn them round.
        QTest::newRow("nothing typed hides a settled guest") << QString() << LedgerKind::notCashBank
                                                             << QStringList { u"g1"_s, u"fish"_s };
        // Typing brings the settled guest back, so a zero balance hides a ledger just while the
        // field is empty.
        QTest::newRow("a settled guest found by name") << u"MITA"_s << LedgerKind::notCashBank << QStringList { u"g2"_s };
        QTest::newRow("capitals meet small letters") << u"  DIGHA "_s << LedgerKind::notCashBank << QStringList { u"fish"_s };
        // Both guests' mobiles contain 98, so the empty result comes from the length of the typed
        // text. From three digits on, mobiles are searched as well.
        QTest::newRow("two digits find no mobile") << u"98"_s << LedgerKind::notCashBank << QStringList {};
        QTest::newRow("three digits do") << u"983"_s << LedgerKind::notCashBank << QStringList { u"g1"_s };
        QTest::newRow("a journal offers no guest") << u"ravi"_s << LedgerKind::journal << QStringList {};
        QTest::newRow("cash and bank") << QString() << LedgerKind::cashBank << QStringList { u"cash"_s, u"od"_s };
        // The Bengali name is searched even though offeredFor asks for the English order and
        // language.
        QTest::newRow("a Bengali name as typed") << u"নগদ"_s << LedgerKind::cashBank << QStringList { u"cash"_s };
    }
    void theOptionsFollowWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(LedgerKind, kind);
        QFETCH(QStringList, ids);
        AccLedger bengaliCash = theCash;
        bengaliCash.nameBn = u"নগদ"_s;
        // The same five ledgers are in the books for each row, so a ledger absent from the result
        // was left out by the rule and not by the data.
        const AccBooks books = ruleBooks({ bengaliCash, theOd, theGuest, theSettled, theSupplier });
        QCOMPARE(ruleIds(offeredFor(books, typed, kind)), ids);
    }

    void theOptionsAreTenInCodeUnitOrder()
    {
        QList<AccLedger> many;
        // Twelve names for ten places. Capitals sort before small letters and Bengali letters
        // after both, so the two Bengali names come eleventh and twelfth and drop off. Sorting has
        // to come before the cut: the first ten as given would lose Delta.
        const QStringList names { u"zeta"_s, u"Zeta"_s, u"আলো"_s, u"alpha"_s, u"Alpha"_s, u"beta"_s, u"Beta"_s, u"gamma"_s,
            u"Gamma"_s, u"delta"_s, u"Delta"_s, u"ক্যাফে"_s };
        for (int at = 0; at < names.size(); ++at)
            many << ruleLedger(u"l"_s + QString::number(at), names[at], u"sundry_creditors"_s);
        const QList<AccLedger> options = offeredFor(ruleBooks(many), QString(), LedgerKind::journal);
        QStringList order;
        for (const AccLedger &ledger : options)
            order << ledger.name;
        QCOMPARE(order, (QStringList { u"Alpha"_s, u"Beta"_s, u"Delta"_s, u"Gamma"_s, u"Zeta"_s, u"alpha"_s, u"beta"_s,
                            u"delta"_s, u"gamma"_s, u"zeta"_s }));
    }

    void theServicesFindsJoinTheBooksOnce()
    {
        const AccBooks books = ruleBooks({ theGuest, theSupplier });
        // The settled guest is found by the service, so its zero balance does not hide it. The
        // joined list is sorted as a whole, which puts the name with M ahead of the one with R.
        const QList<AccLedger> found { theGuest, theSettled, theCash };
        // The books' guest once, the settled one from the service; cash does not fit.
        QCOMPARE(ruleIds(offeredFor(books, u"9"_s, LedgerKind::notCashBank, found)), (QStringList { u"g2"_s, u"g1"_s }));
    }

    void theLowerCasedNamesAreKeptForTheSameBooks()
    {
        const AccBooks books = ruleBooks({ theGuest, theSupplier });
        const AccBooks copy = books;
        // Comparing pointers checks identity, not content: a copy of the books must get the very
        // same options object, so the names are not lower-cased again.
        QCOMPARE(LedgerOptions::of(books).get(), LedgerOptions::of(copy).get());
        // Other books must get another object, or a field would go on offering ledgers from the
        // earlier ones.
        QVERIFY(LedgerOptions::of(ruleBooks({ theGuest })).get() != LedgerOptions::of(books).get());
    }

    void theChecksRunInOrderAndTheLastFailingOneIsShown_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<std::optional<EntryProblem>>("problem");
        // Both ledgers and the amount fail here, and the amount's problem is the one shown, so it
        // outranks the ledgers'.
        QTest::newRow("nothing chosen, no amount") << u"receipt"_s << false << false << QString() << false
                                                   << std::optional(EntryProblem::noAmount);
        QTest::newRow("no money ledger") << u"payment"_s << true << false << u"10"_s << false
                                         << std::optional(EntryProblem::noMoneyLedger);
        QTest::newRow("no ledger") << u"contra"_s << false << true << u"10"_s << false << std::optional(EntryProblem::noLedger);
        // Text that is no number is read as zero, which gives the same problem as an empty amount
        // and no separate one.
        QTest::newRow("letters read as nothing") << u"receipt"_s << true << true << u"abc"_s << false
                                                 << std::optional(EntryProblem::noAmount);
        // The reason outranks the rest: ledgers and amount are wrong here as well. The test never
        // sets a reason, so a changing draft ends in this problem.
        QTest::newRow("a change without a reason, whatever else") << u"receipt"_s << false << false << QString() << true
                                                                  << std::optional(EntryProblem::noReason);
        // Bengali digits and the grouping comma are accepted, so this reads as 1500. An empty
        // optional means that the entry can be saved.
        QTest::newRow("complete") << u"receipt"_s << true << true << u"১,৫০০"_s << false << std::optional<EntryProblem>();
    }
    void theChecksRunInOrderAndTheLastFailingOneIsShown()
    {
        QFETCH(QString, type);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, amount);
        QFETCH(bool, changing);
        QFETCH(std::optional<EntryProblem>, problem);
        // Ledgers not chosen stay unset in the draft, since the initialiser names just type,
        // amount and changing.
        EntryDraft draft { .type = type, .amount = amount, .changing = changing };
        if (first)
            draft.first = theSupplier;
        if (second)
            draft.second = theCash;
        QCOMPARE(entryProblem(draft), problem);
    }

    void aJournalNeedsTwoLinesThatBalance()
    {
        // One line has a ledger and no amount, the other an amount and no ledger, so neither is
        // complete. The 50 is not added to the debits either, or the problem would be that the
        // sides differ.
        QCOMPARE(entryProblem(ruleJournal({ { theSupplier, QString(), QString() }, { std::nullopt, u"50"_s, QString() } })),
            std::optional(EntryProblem::fewLines));
        // One complete line is too few and also leaves 50 against 0. The balance is checked later,
        // so its problem is shown.
        QCOMPARE(entryProblem(ruleJournal({ { theSupplier, u"50"_s, QString() } })), std::optional(EntryProblem::unequal));
        // 5025 against 5020 paise: a difference of five paise is enough to refuse the entry.
        QCOMPARE(entryProblem(ruleJournal({ { theSupplier, u"50.25"_s, QString() }, { theGuest, QString(), u"50.2"_s } })),
            std::optional(EntryProblem::unequal));
        // As floating point, 0.1 + 0.2 is not equal to 0.3. The sums are kept in whole paise, 10 +
        // 20 = 30, so the sides match. Guests and cash are not offered in a journal, but
        // entryProblem does not look at the kind again.
        const EntryDraft even = ruleJournal({ { theSupplier, u"0.10"_s, QString() }, { theGuest, u"0.20"_s, QString() },
            { theCash, QString(), u"0.30"_s } });
        QCOMPARE(entryProblem(even), std::optional<EntryProblem>());
        QCOMPARE(even.debitPaise(), 30);
        QCOMPARE(even.creditPaise(), 30);
    }

    void theDraftLinesAreWhatASaveSends_data()
    {
        QTest::addColumn<EntryDraft>("draft");
        QTest::addColumn<QList<VLine>>("lines");
        // Saved lines carry rupees, not paise. A line has one side filled and the other 0.
        const auto vline = [](const QString &id, double dr, double cr) { return VLine { .ledgerId = id, .debit = dr, .credit = cr }; };
        // In a receipt the first ledger, who paid, is credited and the second, where the money
        // went, is debited. The debit line comes first, so the ledgers appear in the opposite
        // order to the draft.
        QTest::newRow("a receipt debits the money")
            << EntryDraft { .type = u"receipt"_s, .first = theGuest, .second = theCash, .amount = u"1,500.50"_s }
            << QList<VLine> { vline(u"cash"_s, 1500.5, 0), vline(u"g1"_s, 0, 1500.5) };
        // A payment is the other way round from a receipt: the first ledger is debited and the
        // second, the money ledger, is credited.
        QTest::newRow("a payment debits the one paid")
            << EntryDraft { .type = u"payment"_s, .first = theSupplier, .second = theOd, .amount = u"200"_s }
            << QList<VLine> { vline(u"fish"_s, 200, 0), vline(u"od"_s, 0, 200) };
        // The first ledger is where the money goes, so it is debited as in a payment. The amount
        // is 500 in Bengali digits.
        QTest::newRow("a contra debits where it goes")
            << EntryDraft { .type = u"contra"_s, .first = theOd, .second = theCash, .amount = u"৫০০"_s }
            << QList<VLine> { vline(u"od"_s, 500, 0), vline(u"cash"_s, 0, 500) };
        // A zero amount gives an empty list and not two lines of 0, even with both ledgers chosen.
        QTest::newRow("no amount, no lines") << EntryDraft { .type = u"payment"_s, .first = theSupplier, .second = theOd, .amount = u"0"_s }
                                             << QList<VLine> {};
        // The second line has no ledger, and the third has 0 and x, which both read as nothing.
        // The two that remain balance at 120, in the order they were written.
        QTest::newRow("a journal leaves incomplete lines out")
            << ruleJournal({ { theSupplier, u"120"_s, QString() }, { std::nullopt, u"5"_s, QString() }, { theGuest, u"0"_s, u"x"_s },
                   { theCash, QString(), u"120"_s } })
            << QList<VLine> { vline(u"fish"_s, 120, 0), vline(u"cash"_s, 0, 120) };
    }
    void theDraftLinesAreWhatASaveSends()
    {
        QFETCH(EntryDraft, draft);
        QFETCH(QList<VLine>, lines);
        QCOMPARE(draftLines(draft), lines);
    }

    void switchingLetsGoAFirstLedgerThatNoLongerSuits()
    {
        // A contra takes a money ledger on both sides, so a guest is dropped and an overdraft
        // stays. The first side of a payment is the one paid, so there the overdraft is dropped.
        QVERIFY(!keepsFirstLedger(u"contra"_s, theGuest));
        QVERIFY(keepsFirstLedger(u"contra"_s, theOd));
        QVERIFY(!keepsFirstLedger(u"payment"_s, theOd));
        QVERIFY(keepsFirstLedger(u"receipt"_s, theGuest));
    }

    void theAmountMeetsTheGuestsBillsOldestFirst_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<qint64>>("shares");
        QTest::addColumn<qint64>("rest");
        const QDate day(2025, 6, 14);
        // With nothing to share out the bills are still listed, each with a share of 0. The casts
        // matter, as Qt Test wants a row's values to have exactly the column's type and a plain 0
        // is an int.
        QTest::newRow("nothing paid") << u"9830012345"_s << qint64(0) << day << QList<qint64> { 0, 0 } << qint64(0);
        QTest::newRow("part of the older bill") << u"9830012345"_s << qint64(100000) << day << QList<qint64> { 100000, 0 }
                                                << qint64(0);
        // 200050 - 160050 leaves 40000 for the newer bill, less than its 100000 due, so nothing is
        // left over.
        QTest::newRow("the older whole, the newer in part") << u"9830012345"_s << qint64(200050) << day
                                                            << QList<qint64> { 160050, 40000 } << qint64(0);
        // 300000 - 160050 - 100000 = 39950 stays as the rest. The bill of 15 June could take it
        // but was made after the receipt's day, 14 June.
        QTest::newRow("more than all dues") << u"9830012345"_s << qint64(300000) << day << QList<qint64> { 160050, 100000 }
                                            << qint64(39950);
        // With the receipt dated 15 June, the bill made that same morning counts and takes the
        // last 39950 of its 70000, so the rest is 0.
        QTest::newRow("a bill after the day is left out") << u"9830012345"_s << qint64(300000) << QDate(2025, 6, 15)
                                                          << QList<qint64> { 160050, 100000, 39950 } << qint64(0);
        // On 11 June there was just the first bill, so 300000 - 160050 = 139950 is left over.
        QTest::newRow("dated before the newer bill") << u"9830012345"_s << qint64(300000) << QDate(2025, 6, 11)
                                                     << QList<qint64> { 160050 } << qint64(139950);
        // Without a mobile there is no guest to match, and the rest is 0, not the whole amount.
        // The same goes for a mobile that has no dues.
        QTest::newRow("no mobile") << QString() << qint64(300000) << day << QList<qint64> {} << qint64(0);
        QTest::newRow("another guest's") << u"9433098765"_s << qint64(300000) << day << QList<qint64> {} << qint64(0);
    }
    void theAmountMeetsTheGuestsBillsOldestFirst()
    {
        QFETCH(QString, mobile);
        QFETCH(qint64, amount);
        QFETCH(QDate, day);
        QFETCH(QList<qint64>, shares);
        QFETCH(qint64, rest);
        const GuestBills bills = guestBills(ravisDueGroups(), mobile, amount, day);
        // Comparing the whole list checks the number of bills and their order as well as the
        // shares.
        QList<qint64> got;
        for (const BillShare &row : bills.rows)
            got << row.sharePaise;
        QCOMPARE(got, shares);
        QCOMPARE(bills.restPaise, rest);
    }

    void eachHeadHasItsPicture_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        // Tea and a head with no code at all show the fallback picture, the one for heads without
        // a picture of their own.
        const std::pair<const char16_t *, const char16_t *> rows[] { { u"electricity", u"bolt" }, { u"salary", u"groups" },
            { u"laundry", u"local_laundry_service" }, { u"kitchen", u"shopping_basket" }, { u"diesel", u"local_gas_station" },
            { u"gas", u"local_fire_department" }, { u"cleaning", u"cleaning_services" }, { u"repairs", u"build" },
            { u"phone", u"wifi" }, { u"other_expenses", u"more_horiz" }, { u"tea", u"receipt_long" }, { u"", u"receipt_long" } };
        for (const auto &[code, icon] : rows)
            QTest::newRow(code[0] ? qPrintable(QString::fromUtf16(code)) : "none") << QString::fromUtf16(code) << QString::fromUtf16(icon);
    }
    void eachHeadHasItsPicture()
    {
        QFETCH(QString, code);
        QFETCH(QString, icon);
        AccLedger head = ruleLedger(u"h"_s, u"Head"_s, u"indirect_expenses"_s);
        // An empty code in the table means the head's system code is left unset, not set to an
        // empty string.
        if (!code.isEmpty())
            head.system = code;
        QCOMPARE(headIcon(head), icon);
    }

    void theExpenseGoesToTheChosenHead()
    {
        const AccDesk desk = ruleDesk(100, 100);
        QCOMPARE(headLedger(desk, u"tea"_s, std::nullopt), std::optional(u"tea"_s));
        // The arguments after the desk are the chosen tile and the choice from the further list.
        // With the oth tile and no further choice, the expense goes to oth itself.
        QCOMPARE(headLedger(desk, u"oth"_s, std::nullopt), std::optional(u"oth"_s));
        QCOMPARE(headLedger(desk, u"oth"_s, u"rep"_s), std::optional(u"rep"_s));
        // The further choice counts just under the oth tile. A leftover one must not redirect an
        // expense for tea, and without a tile it chooses nothing.
        QCOMPARE(headLedger(desk, u"tea"_s, u"rep"_s), std::optional(u"tea"_s));
        QCOMPARE(headLedger(desk, std::nullopt, u"rep"_s), std::optional<QString>());
        // The tiles are the desk heads, so rep is not among them. The further list starts with
        // oth, which is thus in both lists.
        QCOMPARE(ruleIds(ExpenseHeads::tiles(desk)), (QStringList { u"tea"_s, u"power"_s, u"oth"_s }));
        QCOMPARE(ruleIds(ExpenseHeads::others(desk)), (QStringList { u"oth"_s, u"rep"_s }));
    }

    void theModesAreTheSetupsOrTheThreeKnown()
    {
        // With no modes set up, the three known ones are offered in a fixed order.
        QCOMPARE(expenseModes({}, std::nullopt), (QStringList { u"cash"_s, u"upi"_s, u"bank"_s }));
        // The mode passed as the second argument is added at the end when the setup lacks it, so
        // an expense already in card can still show it. One that is in the setup is not repeated,
        // and the setup's order is kept.
        QCOMPARE(expenseModes({ u"upi"_s, u"cash"_s }, u"card"_s), (QStringList { u"upi"_s, u"cash"_s, u"card"_s }));
        QCOMPARE(expenseModes({ u"upi"_s, u"cash"_s }, u"cash"_s), (QStringList { u"upi"_s, u"cash"_s }));
    }

    void theDeskLimitAndTheCashHold_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("mayChange");
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("amountError");
        QTest::addColumn<QString>("generalError");
        const QString limit = u"Front desk can add up to ₹100 an expense. Ask the manager for more."_s;
        const QString cashShort = u"The books show ₹100 in cash. Ask the owner to check the cash or put the opening cash."_s;
        // The two earlier expenses are the same but for their mode, so a difference in the results
        // can come from the mode alone.
        QJsonObject cashExpense = expenseVoucherJson();
        cashExpense.insert(u"mode"_s, u"cash"_s);
        cashExpense.insert(u"amount"_s, 500);
        QJsonObject bankExpense = cashExpense;
        bankExpense.insert(u"mode"_s, u"bank"_s);
        // The limit of ₹100 is 10000 paise and is itself allowed; 10001 is the first amount
        // refused. Paying by upi keeps the cash check out of these rows.
        QTest::newRow("at the limit") << qint64(10000) << u"upi"_s << false << QJsonObject() << QString() << QString();
        QTest::newRow("a paisa above it") << qint64(10001) << u"upi"_s << false << QJsonObject() << limit << QString();
        QTest::newRow("above it with the right") << qint64(900000) << u"upi"_s << true << QJsonObject() << QString() << QString();
        // The right to change lifts the desk limit, so the cash in hand is the one thing left to
        // stop the amount. Spending it down to zero is allowed.
        QTest::newRow("the cash in hand") << qint64(10000) << u"cash"_s << true << QJsonObject() << QString() << QString();
        QTest::newRow("a paisa above the cash") << qint64(10001) << u"cash"_s << true << QJsonObject() << QString() << cashShort;
        // Changing a cash expense first gives its old amount back: 100 + 500 = ₹600, so 60000
        // paise fits and 60001 does not. The message then names ₹600, not the ₹100 in hand.
        QTest::newRow("a cash expense of 500 changed") << qint64(60000) << u"cash"_s << true << cashExpense << QString()
                                                       << QString();
        QTest::newRow("beyond its old cash") << qint64(60001) << u"cash"_s << true << cashExpense << QString()
                                             << u"The books show ₹600 in cash. Ask the owner to check the cash or put the opening cash."_s;
        // The old expense was paid from the bank, so its 500 never left the cash and is not given
        // back. The limit stays at ₹100.
        QTest::newRow("a bank expense made cash") << qint64(10001) << u"cash"_s << true << bankExpense << QString() << cashShort;
    }
    void theDeskLimitAndTheCashHold()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, mode);
        QFETCH(bool, mayChange);
        QFETCH(QJsonObject, change);
        QFETCH(QString, amountError);
        QFETCH(QString, generalError);
        const AccDesk desk = ruleDesk(100, 100);
        // An empty object in the table means a new expense, with no earlier voucher to compare
        // with.
        const std::optional<Voucher> changed = change.isEmpty() ? std::nullopt : std::optional(Voucher::fromJson(change));
        // A reason is always given, so the rows that change an expense raise no error on that
        // account. The desk limit is reported on the amount and the cash shortage as a general
        // error.
        const ExpenseErrors errors = expenseErrors(Ctx {}, desk,
            { .head = u"tea"_s, .amountPaise = amount, .mode = mode, .change = changed, .reason = u"wrong"_s,
                .mayChange = mayChange });
        QCOMPARE(errors.amount.value_or(QString()), amountError);
        QCOMPARE(errors.general.value_or(QString()), generalError);
    }

    void everyExpenseMessageShowsAtOnce()
    {
        const AccDesk desk = ruleDesk(100, 100);
        // Unlike an entry, which shows one problem, an expense reports all that is wrong together,
        // each by its own field. The note is not asked for here because no head is chosen.
        const ExpenseErrors none = expenseErrors(Ctx {}, desk, { .change = Voucher::fromJson(expenseVoucherJson()) });
        QCOMPARE(none.head, std::optional(u"Choose what it was for"_s));
        QCOMPARE(none.amount, std::optional(u"Write the amount"_s));
        QCOMPARE(none.reason, std::optional(u"Why change it?"_s));
        QVERIFY(!none.note && !none.general);
        // A note of spaces counts as empty. It is asked for because the expense would stay under
        // oth, which says nothing of what it was for.
        const ExpenseErrors other = expenseErrors(Ctx {}, desk, { .head = u"oth"_s, .note = u"  "_s, .amountPaise = 500 });
        QCOMPARE(other.note, std::optional(u"Write what it was for, so the owner can sort it later."_s));
        // With rep as the head the expense is already sorted, so no note is needed, and 500 paise,
        // ₹5, is well under the limit.
        QVERIFY(!expenseErrors(Ctx {}, desk, { .head = u"rep"_s, .amountPaise = 500 }).any());
    }
};

TOLLORA_TEST_MAIN(EntryRulesTest)
#include "tst_entry_rules.moc"
