// The party side's rules: the key that tells two party names apart, the words of a balance,
// whose ledger each choice of a booking's panel names, which search answers may be picked, the
// sorting of "Something else" (what it may move, its payee groups and first pick), the entry
// preview's sides and sums in paise, and the counting words in both languages.

#include "accounts_json.h"
#include "test_languages.h"
#include "test_main.h"

#include "features/accounts/party/booking_account.h"
#include "features/accounts/party/party_views.h"
#include "features/accounts/something_else/sort_rules.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a balanced payment: the head is debited and cash credited with the same amount. The
// defaults describe an expense that sortEligible accepts when its head is the "Something else"
// one, so a case that should be refused states just the detail that spoils it.
Voucher expense(const QString &id, const QString &head, double amount, const QString &payee,
    const QDate &day = QDate(2025, 6, 10), const QString &status = u"ok"_s, bool desk = true)
{
    Voucher one;
    one.id = id;
    one.type = u"payment"_s;
    one.status = status;
    one.expense = desk;
    one.day = day;
    one.amount = amount;
    one.payee = payee;
    // The debit comes first and cash second. The eligibility test relies on this order when it
    // inserts a line at position 1 or in front, because the place of a debit decides the result
    // there.
    one.lines = { VLine { .ledgerId = head, .debit = amount }, VLine { .ledgerId = u"cash"_s, .credit = amount } };
    return one;
}

// An expense head whose id doubles as its name. The system tag is what sets the "Something else"
// head apart; the id "other" has no such meaning by itself.
AccLedger head(const QString &id, const std::optional<QString> &system = std::nullopt)
{
    AccLedger one;
    one.id = id;
    one.name = id;
    one.group = u"indirect_expenses"_s;
    one.system = system;
    return one;
}

AccDesk deskWith(const QList<AccLedger> &heads)
{
    AccDesk desk;
    desk.heads = heads;
    return desk;
}

// Takes the fields that decide whether a ledger may be picked as arguments, so a row of the table
// can vary one and leave the others as they are.
AccLedger party(const QString &id, bool made, const QString &group, bool removed = false,
    const std::optional<QString> &joinedInto = std::nullopt)
{
    AccLedger one;
    one.id = id;
    one.isAuto = made;
    one.group = group;
    one.removed = removed;
    one.joinedInto = joinedInto;
    return one;
}

// Keeps the order of the list, so comparing the result checks the order of the vouchers as well as
// which ones are present.
QStringList idsOf(const QList<Voucher> &expenses)
{
    QStringList ids;
    for (const Voucher &one : expenses)
        ids << one.id;
    return ids;
}

} // namespace

class PartyRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The key is the name in lower case, cut at spaces and punctuation, without its firm words and
    // joined again. "The Blue Hills Pvt. Ltd." loses The, Pvt and Ltd and becomes bluehills, the
    // same as "blue-hills".
    void nameKeyDropsFirmWordsAndKeepsMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("firm") << u"The Blue Hills Pvt. Ltd."_s << u"bluehills"_s;
        QTest::newRow("hyphen") << u"blue-hills"_s << u"bluehills"_s;
        QTest::newRow("sea view") << u"Sea View Pvt Ltd"_s << u"seaview"_s;
        QTest::newRow("sea-view") << u"sea-view"_s << u"seaview"_s;
        // A name made up of firm words alone gives an empty key; it does not fall back to the full
        // name.
        QTest::newRow("only firm words") << u"The Company"_s << QString();
        QTest::newRow("ltd") << u"Ltd"_s << QString();
        QTest::newRow("digits stay") << u"Hotel 99 & Co."_s << u"hotel99"_s;
        QTest::newRow("llp limited") << u"Ganga LLP Limited"_s << u"ganga"_s;
        // Vowel signs and the virama stay inside their piece.
        QTest::newRow("kamal") << u"কামাল"_s << u"কামাল"_s;
        QTest::newRow("komol") << u"কমল"_s << u"কমল"_s;
        // The space goes as in Latin names, but Bengali digits stay in their own script and are
        // not turned into 102.
        QTest::newRow("bengali digits") << u"রুম ১০২"_s << u"রুম১০২"_s;
    }
    void nameKeyDropsFirmWordsAndKeepsMarks()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(nameKey(name), key);
    }

    void theBengaliPairAndSeaBreezeGetTheWarningTheFirmDoesNot()
    {
        // The two names differ only in their vowel signs. If the key dropped combining marks, both
        // would become কমল and two people would look like one.
        QVERIFY(nameKey(u"কামাল"_s) != nameKey(u"কমল"_s));
        QVERIFY(nameKey(u"Sea View"_s) != nameKey(u"Sea Breeze"_s));
        QCOMPARE(nameKey(u"Sea View Pvt Ltd"_s), nameKey(u"sea-view"_s));
        // Both keys are empty, so they are equal although the names are not. An equal key says
        // something about two names only when it is not empty.
        QCOMPARE(nameKey(u"The Company"_s), nameKey(u"Ltd"_s));
    }

    // A positive amount is owed by the party and a negative one is paid ahead, shown without its
    // minus sign because the words already tell the side. Zero has words of its own. Paise appear
    // when there are some: 1500 gives ₹1,500, while 1234.5 gives ₹1,234.50.
    void owesWordsReadTheSide_data()
    {
        QTest::addColumn<bool>("bn");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("owes") << false << 1500.0 << u"owes ₹1,500"_s;
        QTest::newRow("paise") << false << 1234.5 << u"owes ₹1,234.50"_s;
        QTest::newRow("ahead") << false << -800.0 << u"paid ahead ₹800"_s;
        QTest::newRow("nothing") << false << 0.0 << u"owes nothing"_s;
        QTest::newRow("bn owes") << true << 1500.0 << u"বাকি ₹১,৫০০"_s;
        QTest::newRow("bn ahead") << true << -800.0 << u"অগ্রিম ₹৮০০"_s;
        QTest::newRow("bn nothing") << true << 0.0 << u"কিছু বাকি নেই"_s;
    }
    void owesWordsReadTheSide()
    {
        QFETCH(bool, bn);
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(owesWords(bn ? bengali : english, amount), words);
    }

    void journalWordsReadTheNumberOrZero()
    {
        QCOMPARE(journalWords(english, u"0012"_s), u"Journal 12"_s);
        // The number has to parse as a whole: leading zeros are fine, but "J-3" is read as 0 and
        // not as the 3 at its end.
        QCOMPARE(journalWords(english, u"J-3"_s), u"Journal 0"_s);
        QCOMPARE(journalWords(bengali, u"7"_s), u"জার্নাল ৭"_s);
    }

    // Here kind is where the account stands now and to is the choice being tried. accountTarget
    // finds the ledger that choice leads to, and accountSame tells whether taking it would change
    // nothing, which is also the answer when there is no target at all.
    void eachChoiceNamesItsTargetAndWhetherItChangesAnything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("numberLedger");
        QTest::addColumn<bool>("ownLedger");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("targetName");
        QTest::addColumn<QString>("targetId");
        QTest::addColumn<bool>("same");
        // The account is in "g1" ("Ravi Das"); the number ledger is g1, the own ledger g2.
        QTest::newRow("number, in number") << u"number"_s << true << false << u"number"_s << false << u"Ravi Das"_s
                                           << u"g1"_s << true;
        // A target without an id stands for a ledger still to be made. It takes the guest's name
        // passed to accountTarget, and it counts as a change because the account is not on its own
        // ledger yet.
        QTest::newRow("own, none yet") << u"number"_s << true << false << u"own"_s << false << u"Rina Das"_s
                                       << QString() << false;
        QTest::newRow("own, made") << u"number"_s << true << true << u"own"_s << false << u"Rina (own)"_s << u"g2"_s
                                   << false;
        QTest::newRow("number, none") << u"chosen"_s << false << false << u"number"_s << false << QString()
                                      << QString() << true;
        // The account's ledgerId is g1 in this row too, the same as the target's id, yet the
        // answer is a change. Comparing ids is therefore not enough: the move from own to number
        // has to count.
        QTest::newRow("number, from own") << u"own"_s << true << true << u"number"_s << false << u"Ravi Das"_s
                                          << u"g1"_s << false;
        // Until a party is picked there is nowhere to move to, so the choice gives no target and
        // counts as no change.
        QTest::newRow("other, none picked") << u"number"_s << true << false << u"other"_s << false << QString()
                                            << QString() << true;
        QTest::newRow("other, picked") << u"number"_s << true << false << u"other"_s << true << u"Sunrise Tours"_s
                                       << u"g7"_s << false;
    }
    void eachChoiceNamesItsTargetAndWhetherItChangesAnything()
    {
        QFETCH(QString, kind);
        QFETCH(bool, numberLedger);
        QFETCH(bool, ownLedger);
        QFETCH(QString, to);
        QFETCH(bool, picked);
        QFETCH(QString, targetName);
        QFETCH(QString, targetId);
        QFETCH(bool, same);
        BookingAccount account;
        account.started = true;
        account.ledgerId = u"g1"_s;
        account.name = u"Ravi Das"_s;
        account.mobile = u"9830012345"_s;
        account.kind = kind;
        if (numberLedger)
            account.number = AccountChoice { u"g1"_s, u"Ravi Das"_s, u"9830012345"_s, 2600, 2 };
        if (ownLedger)
            account.own = AccountChoice { u"g2"_s, u"Rina (own)"_s, u"9830012345"_s, 0, 0 };
        const std::optional<PartyCandidate> pick = picked
            ? std::optional(PartyCandidate { .balance = 0, .id = u"g7"_s, .mobile = u"9831100000"_s, .name = u"Sunrise Tours"_s })
            : std::nullopt;
        const std::optional<AccountTarget> target = accountTarget(account, to, u"Rina Das"_s, pick);
        // A missing target and a missing id both become an empty string here, which lets plain
        // string columns describe them. In the row for an own ledger not yet made, the name shows
        // that the target exists while its id is empty.
        QCOMPARE(target ? target->name : QString(), targetName);
        QCOMPARE(target && target->id ? *target->id : QString(), targetId);
        QCOMPARE(accountSame(account, to, target), same);
    }

    // With no own ledger there is no AccountChoice to read a mobile from, so the target takes the
    // one on the account. The empty id has to stay empty, as it marks the ledger as not made yet.
    void theOwnChoiceWithoutALedgerKeepsTheAccountsMobile()
    {
        BookingAccount account;
        account.mobile = u"9830012345"_s;
        const std::optional<AccountTarget> target = accountTarget(account, u"own"_s, u"Rina Das"_s, std::nullopt);
        QVERIFY(target);
        QCOMPARE(target->mobile, u"9830012345"_s);
        QVERIFY(!target->id);
    }

    // A ledger can be picked when it was made automatically, is in sundry_debtors, is neither
    // removed nor joined into another, and is not the ledger the booking already uses (g1). Each
    // refused row differs from the guest row in a single column, so a failure points at one
    // condition.
    void onlyTheServicesGuestLedgersMayBePicked_data()
    {
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("pickable");
        QTest::newRow("guest") << true << u"sundry_debtors"_s << false << false << u"g7"_s << true;
        QTest::newRow("made by hand") << false << u"sundry_debtors"_s << false << false << u"g7"_s << false;
        QTest::newRow("a supplier") << true << u"sundry_creditors"_s << false << false << u"g7"_s << false;
        QTest::newRow("removed") << true << u"sundry_debtors"_s << true << false << u"g7"_s << false;
        QTest::newRow("joined into another") << true << u"sundry_debtors"_s << false << true << u"g7"_s << false;
        QTest::newRow("the ledger itself") << true << u"sundry_debtors"_s << false << false << u"g1"_s << false;
    }
    void onlyTheServicesGuestLedgersMayBePicked()
    {
        QFETCH(bool, made);
        QFETCH(QString, group);
        QFETCH(bool, removed);
        QFETCH(bool, joined);
        QFETCH(QString, id);
        QFETCH(bool, pickable);
        const AccLedger ledger = party(id, made, group, removed, joined ? std::optional(u"g5"_s) : std::nullopt);
        QCOMPARE(partyPickable(ledger, u"g1"_s), pickable);
    }

    void onlyStandingDeskExpensesUnderSomethingElseOnOpenDaysAreSorted()
    {
        // Which days are open comes from these books and not from the vouchers. The June, May,
        // April and March dates below are chosen to fit the periods in that JSON, so changing the
        // periods there can change the expected list.
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        const AccDesk desk = deskWith({ head(u"tea"_s), head(u"other"_s, u"other_expenses"_s) });
        AccExpenses month;
        Voucher secondLine = expense(u"v-second"_s, u"tea"_s, 100, u"A"_s);
        // Its first debit is the tea head; "Something else" comes second.
        secondLine.lines.insert(1, VLine { .ledgerId = u"other"_s, .debit = 50 });
        // A debit of zero does not count as the first one. The tea line in front is passed over,
        // the 80 on the "Something else" head decides, and the voucher stays eligible.
        Voucher zeroFirst = expense(u"v-zero-first"_s, u"other"_s, 80, u"A"_s);
        zeroFirst.lines.prepend(VLine { .ledgerId = u"tea"_s, .debit = 0 });
        month.items = { expense(u"v-ok"_s, u"other"_s, 120, u"A"_s),
            expense(u"v-cancelled"_s, u"other"_s, 100, u"A"_s, QDate(2025, 6, 10), u"cancelled"_s),
            expense(u"v-entry"_s, u"other"_s, 100, u"A"_s, QDate(2025, 6, 10), u"ok"_s, false),
            expense(u"v-tea"_s, u"tea"_s, 100, u"A"_s), secondLine, zeroFirst,
            expense(u"v-closed"_s, u"other"_s, 100, u"A"_s, QDate(2025, 4, 20)),
            expense(u"v-before"_s, u"other"_s, 100, u"A"_s, QDate(2025, 3, 20)),
            expense(u"v-reopened"_s, u"other"_s, 60, u"A"_s, QDate(2025, 5, 20)) };
        // The result keeps the order of the month's items. The day in May passes although it is
        // earlier than today's period, because its month was opened again, while the April day is
        // refused as closed.
        QCOMPARE(idsOf(sortEligible(month, desk, books)), (QStringList { u"v-ok"_s, u"v-zero-first"_s, u"v-reopened"_s }));
        // Without a head tagged other_expenses there is nothing to sort from, so the list is empty
        // even though the vouchers still name the id "other".
        QVERIFY(sortEligible(month, deskWith({ head(u"tea"_s) }), books).isEmpty());
    }

    // Groups come in the order in which their payees first appear, and a payee needs at least two
    // expenses to form one. The first pick is the index of the largest group: A, B, B, A, B gives
    // A with 2 and B with 3, so the pick is 1.
    void payeeGroupsAndTheFirstPick_data()
    {
        QTest::addColumn<QStringList>("payees");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("first");
        QTest::newRow("largest") << QStringList { u"A"_s, u"B"_s, u"B"_s, u"A"_s, u"B"_s } << QStringList { u"A2"_s, u"B3"_s }
                                 << 1;
        QTest::newRow("a tie takes the earlier") << QStringList { u"B"_s, u"A"_s, u"A"_s, u"B"_s }
                                                 << QStringList { u"B2"_s, u"A2"_s } << 0;
        QTest::newRow("blanks at the ends are one payee")
            << QStringList { u" Water "_s, u"Water"_s, u"Water  "_s } << QStringList { u"Water3"_s } << 0;
        // If blank payees were grouped, these three would form a group of three. They are left
        // out, and with no groups there is no pick, written as -1 in this table.
        QTest::newRow("a payee of blanks is none") << QStringList { u"  "_s, u" "_s, u""_s } << QStringList {} << -1;
        QTest::newRow("once gives no group") << QStringList { u"A"_s, u"B"_s } << QStringList {} << -1;
    }
    void payeeGroupsAndTheFirstPick()
    {
        QFETCH(QStringList, payees);
        QFETCH(QStringList, groups);
        QFETCH(int, first);
        QList<Voucher> eligible;
        // The position goes into the id, so expenses of the same payee stay distinct when a group
        // lists its ids.
        for (qsizetype at = 0; at < payees.size(); ++at)
            eligible << expense(u"v"_s + QString::number(at), u"other"_s, 10, payees[at]);
        const QList<PayeeGroup> made = payeeGroups(eligible);
        QStringList shown;
        for (const PayeeGroup &group : made)
            shown << group.payee + QString::number(group.ids.size());
        QCOMPARE(shown, groups);
        const std::optional<qsizetype> pick = firstPickOf(made);
        QCOMPARE(pick ? int(*pick) : -1, first);
    }

    void theTickedOnesKeepTheListsOrderAndSumInPaise()
    {
        const QList<Voucher> eligible { expense(u"a"_s, u"other"_s, 360.1, u"W"_s), expense(u"b"_s, u"other"_s, 0.2, u"W"_s),
            expense(u"c"_s, u"other"_s, 240.05, u"W"_s) };
        // Ticked in another order, and one no longer listed.
        const QList<Voucher> ticked = tickedOf(eligible, { u"c"_s, u"gone"_s, u"a"_s });
        // The list's order wins over the order of ticking, and an id that is no longer listed is
        // skipped without an error.
        QCOMPARE(idsOf(ticked), (QStringList { u"a"_s, u"c"_s }));
        // 36010 + 24005 paise, summed by hand.
        QCOMPARE(amountPaise(ticked), qint64(60015));
        // Amounts such as 360.1 and 240.05 have no exact binary form. The sum is compared as whole
        // paise, so a single paisa lost to truncation would show up here.
        QCOMPARE(amountPaise(eligible), qint64(36010 + 20 + 24005));
        QVERIFY(tickedOf(eligible, {}).isEmpty());
    }

    // The side of a line comes from its flag and not from the sign of its amount. The credit line
    // carries -800.05 and still adds 80005 paise to the credit side, so both sums are positive and
    // can be compared directly.
    void theEntryPreviewPutsEachLineOnItsSideAndBalances()
    {
        const Ctx ctx = english;
        EntryWill will({ .subtitle = u"Journal 3 · Today"_s,
            .lines = { { true, u"Bengal Coast Holidays · 98311 44556"_s, 800.05 }, { false, u"BCH Tours"_s, -800.05 } } });
        QCOMPARE(will.parts().lines[0].debit, true);
        QCOMPARE(will.parts().lines[1].debit, false);
        QCOMPARE(will.debitPaise(), qint64(80005));
        QCOMPARE(will.creditPaise(), qint64(80005));
        QCOMPARE(EntryWill::amountText(ctx, -1500), u"1,500.00"_s);
        // Digits are grouped the Indian way, three at the end and then in pairs: 1,23,456.70.
        // Unlike the words of a balance, this text shows two decimals even for whole rupees, and
        // it drops the minus sign.
        QCOMPARE(EntryWill::amountText(ctx, 123456.7), u"1,23,456.70"_s);
        QCOMPARE(EntryWill::amountText(bengali, 1500), u"১,৫০০.০০"_s);
    }

    // In English only a count of 1 takes the singular, so 0 gives "expenses". Bengali has one form
    // for both, and its count is written in Bengali digits.
    void countWordsInBothLanguages_data()
    {
        QTest::addColumn<bool>("bn");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words");
        QTest::newRow("one") << false << 1 << u"1 expense"_s;
        QTest::newRow("none") << false << 0 << u"0 expenses"_s;
        QTest::newRow("three") << false << 3 << u"3 expenses"_s;
        QTest::newRow("many") << false << 1500 << u"1,500 expenses"_s;
        QTest::newRow("bn one") << true << 1 << u"১টি খরচ"_s;
        QTest::newRow("bn three") << true << 3 << u"৩টি খরচ"_s;
    }
    void countWordsInBothLanguages()
    {
        QFETCH(bool, bn);
        QFETCH(int, count);
        QFETCH(QString, words);
        QCOMPARE(expenseCount(bn ? bengali : english, count), words);
    }

    // The count covers the other bookings on the number, not the one being looked at. One gives "1
    // other booking" and two give the plural, while none is worded as "no other booking" in the
    // line tested further down.
    void theSharedNumberNoteCountsTheOtherBookings()
    {
        QCOMPARE(waNote(english, u"Subhajit Das"_s, 1, u"Ritika Das"_s),
            u"This number’s ledger is in the name Subhajit Das (1 other booking). If Ritika Das pays separately, give them their own ledger."_s);
        QCOMPARE(waNote(english, u"Subhajit Das"_s, 2, u"Ritika"_s),
            u"This number’s ledger is in the name Subhajit Das (2 other bookings). If Ritika pays separately, give them their own ledger."_s);
        QCOMPARE(waNote(bengali, u"সুভজিৎ"_s, 2, u"ঋতিকা"_s),
            u"এই নম্বরের খাতা সুভজিৎ-এর নামে (আরও ২টি বুকিং)। ঋতিকা আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।"_s);
        QCOMPARE(waNumberSub(english, u"98740 33445"_s, 0, u"owes nothing"_s),
            u"98740 33445 · this number’s ledger · no other booking · owes nothing"_s);
        // The mobile number is text and passes through as given, in Latin digits even in Bengali,
        // whereas the booking count in the note above is written as ২.
        QCOMPARE(waNumberSub(bengali, u"98740 33445"_s, 0, u"কিছু বাকি নেই"_s),
            u"98740 33445 · এই নম্বরের খাতা · আর কোনো বুকিং নেই · কিছু বাকি নেই"_s);
    }
};

TOLLORA_TEST_MAIN(PartyRulesTest)
#include "tst_party_rules.moc"
