/*
 * Tests the words and structure of the ledger screens: the two lines a voucher shows in a ledger's
 * statement, the tree of groups and ledgers with its search and totals, and what the add and
 * change dialog offers. Books are built from JSON by small helpers and then read through the same
 * functions for every row. Statement rows use one shared set of books, while the tree tests build
 * their own with chosen balances. Rows of the tree are compared by key, and pointers to them are
 * only good while the tree they came from is alive.
 */
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/ledgers/ledger_kinds.h"
#include "features/accounts/ledgers/ledger_tree.h"
#include "features/accounts/ledgers/statement_part.h"
#include "accounts_json.h"
#include "test_languages.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

// QtTest keeps table cells as QVariants, which need the type declared as a metatype. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<AccStatement>)
Q_DECLARE_METATYPE(LedgerTreeAsk)

namespace {

// Any code other than "bn" gives English.
const Ctx &ledgerCtx(const QString &language) { return language == u"bn" ? bengali : english; }

// Works on its own copy. A key that is already there is replaced and a new one is added, so a
// helper's default JSON can be adjusted in one expression.
QJsonObject withKeys(QJsonObject json, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

const AccBooks &lodgeBooks()
{
    // Parsed on the first call and then shared by all rows; being const, it can't carry a change
    // from one row to the next.
    static const AccBooks books = AccBooks::fromJson(accBooksJson());
    return books;
}

// With the credit left out the line is a debit, so sideLine(x, 900) debits and sideLine(x, 0, 900)
// credits.
VLine sideLine(const QString &ledger, double debit, double credit = 0)
{
    return { .ledgerId = ledger, .debit = debit, .credit = credit };
}

// One voucher as a table row describes it. Rows name just the fields that matter to them, and the
// rest stay empty. Designated initialisers must follow the order of declaration, so moving a field
// here breaks rows that name it.
struct LedgerEntry {
    QString type;
    QList<VLine> lines;
    // Says what made the voucher, such as "ledger.join" or "booking.account"; these rows are
    // worded differently from a plain journal.
    std::optional<QString> source;
    bool reversal = false;
    bool isAuto = false;
    bool expense = false;
    QString number;
    QString partyName;
    // The ledger the voucher is about. The wording changes when the statement being read is this
    // ledger's own.
    std::optional<QString> partyLedgerId;
    QString billNumber;
    std::optional<qint64> bookingNumber;
    QString mode;
    QString payee;
    QString narration;

    // Copies field by field, so a field added to the struct must be added here too, or rows that
    // set it would test nothing.
    Voucher voucher() const
    {
        Voucher v;
        v.type = type;
        v.lines = lines;
        v.source = source;
        v.reversal = reversal;
        v.isAuto = isAuto;
        v.expense = expense;
        v.number = number;
        v.partyName = partyName;
        v.partyLedgerId = partyLedgerId;
        v.billNumber = billNumber;
        v.bookingNumber = bookingNumber;
        v.mode = mode;
        v.payee = payee;
        v.narration = narration;
        return v;
    }
};

// Ravi Das's statement with Sunrise Tours joined into it, and Sunrise Tours' own.
AccStatement raviWithSunrise()
{
    AccStatement statement;
    // Ledgers taken in are a list, while joinedInto below names the one ledger they went to.
    statement.joined = { JoinedLedger { .id = u"g2"_s, .name = u"Sunrise Tours"_s, .mobile = u"9433098765"_s } };
    return statement;
}

AccStatement sunriseIntoRavi()
{
    AccStatement statement;
    statement.joinedInto = JoinedLedger { .id = u"g1"_s, .name = u"Ravi Das"_s, .mobile = u"9830012345"_s };
    return statement;
}

// Small books for the tree: groups of all four natures and one of none, empty groups, a removed
// supplier, a settled guest, the profit and loss ledger and a ledger in an unknown group.
AccBooks treeBooks(qint64 settled = 12)
{
    // The last argument decides the order shown: fixed_assets has 6 and current_assets 5, so the
    // tree must put current_assets first although it is listed later. The position in this array
    // matters as well, because a test below asks for a group by number.
    const QJsonArray groups { accGroupJson(u"capital"_s, u"liability"_s, QJsonValue::Null, 1),
        accGroupJson(u"current_liabilities"_s, u"liability"_s, QJsonValue::Null, 2),
        accGroupJson(u"sundry_creditors"_s, u"liability"_s, u"current_liabilities"_s, 3),
        accGroupJson(u"duties_taxes"_s, u"liability"_s, u"current_liabilities"_s, 4),
        accGroupJson(u"fixed_assets"_s, u"asset"_s, QJsonValue::Null, 6),
        accGroupJson(u"current_assets"_s, u"asset"_s, QJsonValue::Null, 5),
        accGroupJson(u"sundry_debtors"_s, u"asset"_s, u"current_assets"_s, 7),
        accGroupJson(u"bank_accounts"_s, u"asset"_s, u"current_assets"_s, 8),
        accGroupJson(u"sales"_s, u"income"_s, QJsonValue::Null, 9),
        accGroupJson(u"indirect_expenses"_s, u"expense"_s, QJsonValue::Null, 10),
        accGroupJson(u"odd"_s, u"other"_s, QJsonValue::Null, 11) };
    // A negative balance is a credit and a positive one a debit. Tests pick g1 by its index, 4, so
    // a new ledger belongs at the end. Ice Plant is put before Digha Fish to show that the tree
    // sorts ledgers by name.
    const QJsonArray ledgers { withKeys(accLedgerJson(u"owner"_s, u"Owner capital"_s, u"capital"_s), { { u"balance"_s, -100000 } }),
        withKeys(accLedgerJson(u"ice"_s, u"Ice Plant"_s, u"sundry_creditors"_s),
            { { u"balance"_s, -500 }, { u"mobile"_s, u"9433011111"_s }, { u"gstin"_s, u"19AAACI1111A1Z5"_s } }),
        withKeys(accLedgerJson(u"fish"_s, u"Digha Fish"_s, u"sundry_creditors"_s),
            { { u"balance"_s, -3200.25 }, { u"mobile"_s, u"9830012345"_s }, { u"nameBn"_s, u"দীঘা মাছ"_s } }),
        withKeys(accLedgerJson(u"gone"_s, u"Old supplier"_s, u"sundry_creditors"_s), { { u"balance"_s, -700 }, { u"removed"_s, true } }),
        withKeys(accLedgerJson(u"g1"_s, u"Ravi Das"_s, u"sundry_debtors"_s),
            { { u"auto"_s, true }, { u"balance"_s, 2600 }, { u"mobile"_s, u"9830098300"_s } }),
        withKeys(accLedgerJson(u"g2"_s, u"Settled Guest"_s, u"sundry_debtors"_s), { { u"auto"_s, true }, { u"mobile"_s, u"9000000001"_s } }),
        withKeys(accLedgerJson(u"sbi"_s, u"SBI"_s, u"bank_accounts"_s), { { u"balance"_s, 50000 } }),
        withKeys(accLedgerJson(u"rent"_s, u"Room rent"_s, u"sales"_s), { { u"system"_s, u"room_rent"_s }, { u"balance"_s, -5000 } }),
        withKeys(accLedgerJson(u"pl"_s, u"Profit & Loss A/c"_s, QString()), { { u"system"_s, u"profit_loss"_s } }),
        withKeys(accLedgerJson(u"stray"_s, u"Stray"_s, u"nowhere"_s), { { u"balance"_s, 10 } }),
        withKeys(accLedgerJson(u"oddly"_s, u"Oddly placed"_s, u"odd"_s), { { u"balance"_s, 10 } }) };
    // The three keys replace those of the default books whole; the other settings stay as the
    // helper gives them.
    return AccBooks::fromJson(withKeys(accBooksJson(),
        { { u"groups"_s, groups }, { u"ledgers"_s, ledgers }, { u"guestsSettled"_s, settled } }));
}

// The rows of every section, "nature:" before each section's keys.
QString treeKeysOf(const GroupWalk &walk, const LedgerTreeAsk &ask)
{
    QStringList words;
    for (const LedgerSectionRows &section : ledgerTree(english, walk, ask)) {
        words << section.nature + u':';
        // A plus marks a closed group, so a test can tell one whose children are hidden from one
        // that is open.
        for (const LedgerRow &row : section.rows)
            words << row.key(walk) + (row.kind == LedgerRow::Kind::group && !row.open ? u"+"_s : QString());
    }
    return words.join(u' ');
}

// The row points into the tree, which must outlive it.
const LedgerRow *treeRowOf(QList<LedgerSectionRows> &&sections, const GroupWalk &walk, const QString &key) = delete;
// The deleted overload above catches temporaries: passing ledgerTree(...) straight in fails to
// compile instead of leaving a pointer into a list that is already gone.
const LedgerRow *treeRowOf(const QList<LedgerSectionRows> &sections, const GroupWalk &walk, const QString &key)
{
    // Both loops go by reference; with a copy, the address returned would be that of a loop
    // variable.
    for (const LedgerSectionRows &section : sections)
        for (const LedgerRow &row : section.rows)
            if (row.key(walk) == key)
                return &row;
    return nullptr;
}

} // namespace

// LedgerEntry is declared inside the unnamed namespace, so its metatype has to wait until that is
// closed.
Q_DECLARE_METATYPE(LedgerEntry)

class LedgerWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row takes a voucher, the ledger it is read from and perhaps that ledger's statement,
    // and gives the two lines expected. The same voucher comes back with another ledger, since the
    // wording depends on which side is looking.
    void statementLineOfEveryCase_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<LedgerEntry>("entry");
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<std::optional<AccStatement>>("statement");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Turns the plain literals into QStrings and keeps the cells in the order of the columns,
        // which is the order they are streamed in.
        const auto row = [](const char *name, const char *language, const LedgerEntry &entry, const char *ledger,
                             std::optional<AccStatement> statement, QString first, QString second) {
            QTest::newRow(name) << QString::fromLatin1(language) << entry << QString::fromLatin1(ledger)
                                << statement << first << second;
        };
        // The number is "0004" while the words say 4, so leading zeros are dropped.
        const LedgerEntry join { .type = u"journal"_s, .lines = { sideLine(u"g1"_s, 900), sideLine(u"g2"_s, 0, 900) },
            .source = u"ledger.join"_s, .number = u"0004"_s, .partyName = u"Sunrise Tours"_s };
        // The statement's joined list holds g2, and its mobile number is what the first line
        // shows. Only this side gets the remark about the lines above.
        row("join on the ledger that stays", "en", join, "g1", raviWithSunrise(), u"94330 98765 joined this ledger"_s,
            u"Journal 4 · its lines are above, marked with its number"_s);
        row("join on the joined ledger", "en", join, "g2", sunriseIntoRavi(), u"Joined into Ravi Das (98300 12345)"_s,
            u"Journal 4"_s);
        // The cash book is neither side of the join and has no statement, so the party's name is
        // used, or a dash when there is none.
        row("join in the cash book", "en", join, "cash", std::nullopt, u"Sunrise Tours"_s, u"Journal 4"_s);
        row("join without a party name", "en", LedgerEntry { .type = u"journal"_s, .source = u"ledger.join"_s, .number = u"4"_s },
            "cash", std::nullopt, u"—"_s, u"Journal 4"_s);
        row("bn join on the ledger that stays", "bn", join, "g1", raviWithSunrise(), u"94330 98765 এই খাতায় জোড়া হল"_s,
            u"জার্নাল ৪ · তার লাইনগুলো ওপরে, নম্বর দিয়ে চিহ্ন করা"_s);
        row("bn join on the joined ledger", "bn", join, "g2", sunriseIntoRavi(), u"Ravi Das (98300 12345)-এ জোড়া হল"_s,
            u"জার্নাল ৪"_s);

        // The party ledger is g2, so the same voucher reads as "moved here" from g2 and as "moved
        // to another ledger" from g1.
        LedgerEntry move { .type = u"journal"_s, .lines = { sideLine(u"g1"_s, 0, 500), sideLine(u"g2"_s, 500) },
            .source = u"booking.account"_s, .number = u"5"_s, .partyName = u"Sunrise Tours"_s,
            .partyLedgerId = u"g2"_s, .bookingNumber = 1041 };
        row("booking money moved here", "en", move, "g2", AccStatement {}, u"Booking 1,041 moved here"_s,
            u"Sunrise Tours · Journal 5"_s);
        // g1 is not the party ledger, but its statement has g2 joined in, so the money counts as
        // arrived here.
        row("booking money moved here, to a joined ledger", "en", move, "g1", raviWithSunrise(),
            u"Booking 1,041 moved here"_s, u"Sunrise Tours · Journal 5"_s);
        row("booking money moved away", "en", move, "g1", AccStatement {}, u"Booking 1,041 moved to another ledger"_s,
            u"Sunrise Tours · Journal 5"_s);
        LedgerEntry unnumbered = move;
        unnumbered.bookingNumber.reset();
        // With no party name the second line begins at the journal, without a separator in front.
        unnumbered.partyName.clear();
        row("booking money moved without a number", "en", unnumbered, "g1", std::nullopt,
            u"Booking 0 moved to another ledger"_s, u"Journal 5"_s);
        row("bn booking money moved here", "bn", move, "g2", std::nullopt, u"বুকিং ১,০৪১ এখানে এল"_s,
            u"Sunrise Tours · জার্নাল ৫"_s);
        row("bn booking money moved away", "bn", unnumbered, "g1", std::nullopt, u"বুকিং ০ অন্য খাতায় গেল"_s,
            u"জার্নাল ৫"_s);

        // Read from the party's own ledger, the first line gives the voucher's type and mode, as
        // the name would say nothing new there. Read from cash, it gives the party.
        const LedgerEntry receipt { .type = u"receipt"_s, .lines = { sideLine(u"cash"_s, 3000), sideLine(u"g1"_s, 0, 3000) },
            .isAuto = true, .partyName = u"Ravi Das"_s, .partyLedgerId = u"g1"_s, .billNumber = u"SG/25-26/0007"_s,
            .mode = u"cash"_s };
        row("auto receipt on the guest's statement", "en", receipt, "g1", AccStatement {}, u"Receipt · Cash"_s,
            u"For bill SG/25-26/0007"_s);
        row("auto receipt in the cash book", "en", receipt, "cash", std::nullopt, u"Ravi Das"_s,
            u"For bill SG/25-26/0007"_s);
        // With no bill the second line turns to the booking. With no party name either, "Ravi Das"
        // is found through partyLedgerId in the books.
        LedgerEntry advance = receipt;
        advance.billNumber.clear();
        advance.partyName.clear();
        advance.bookingNumber = 1234;
        row("auto advance named by its ledger", "en", advance, "cash", std::nullopt, u"Ravi Das"_s,
            u"Advance, booking 1,234"_s);
        row("bn auto receipt on the guest's statement", "bn", receipt, "g1", std::nullopt, u"রিসিপ্ট · নগদ"_s,
            u"বিল SG/25-26/0007-এর জন্য"_s);
        row("bn auto advance", "bn", advance, "cash", std::nullopt, u"Ravi Das"_s, u"অগ্রিম, বুকিং ১,২৩৪"_s);

        // A typed voucher is described by the other ledgers in its lines: read from cash, this one
        // names the fish supplier. The narration goes second.
        const LedgerEntry one { .type = u"payment"_s, .lines = { sideLine(u"fish"_s, 900), sideLine(u"cash"_s, 0, 900) },
            .narration = u"June fish"_s };
        LedgerEntry two = one;
        two.lines = { sideLine(u"fish"_s, 600), sideLine(u"tea"_s, 300), sideLine(u"cash"_s, 0, 900) };
        LedgerEntry three = one;
        // Five lines, but only three other ledgers: cash is the one being read and fish comes
        // twice. Two are named in the order they first appear, and power makes the "1 more".
        // Counting lines instead of ledgers would give 2 more.
        three.lines = { sideLine(u"fish"_s, 500), sideLine(u"cash"_s, 0, 900), sideLine(u"tea"_s, 300), sideLine(u"fish"_s, 50),
            sideLine(u"power"_s, 50) };
        row("typed payment naming one", "en", one, "cash", std::nullopt, u"Digha Fish Supply"_s, u"June fish"_s);
        row("typed payment naming two", "en", two, "cash", std::nullopt, u"Digha Fish Supply, Tea and snacks"_s,
            u"June fish"_s);
        row("typed payment naming three", "en", three, "cash", std::nullopt,
            u"Digha Fish Supply, Tea and snacks and 1 more"_s, u"June fish"_s);
        row("bn typed payment naming three", "bn", three, "cash", std::nullopt,
            u"Digha Fish Supply, Tea and snacks আরও ১টি"_s, u"June fish"_s);
        // Both lines are on the ledger being read, so no other name is left and a dash stands in.
        row("typed payment naming only its own ledger", "en",
            LedgerEntry { .type = u"contra"_s, .lines = { sideLine(u"cash"_s, 10), sideLine(u"cash"_s, 0, 10) } }, "cash",
            std::nullopt, u"—"_s, QString());
        // Although g2 is joined into this statement, it is still named as the other side and not
        // taken for the ledger itself.
        row("typed journal names a joined ledger", "en",
            LedgerEntry { .type = u"journal"_s, .lines = { sideLine(u"g1"_s, 10), sideLine(u"g2"_s, 0, 10) } }, "g1",
            raviWithSunrise(), u"Sunrise Tours"_s, QString());
        // For an expense the payee and the narration share the second line, and the first still
        // names the cost ledger.
        row("desk expense with payee and note", "en",
            LedgerEntry { .type = u"payment"_s, .lines = { sideLine(u"tea"_s, 240), sideLine(u"cash"_s, 0, 240) }, .expense = true,
                .payee = u"Gopal tea stall"_s, .narration = u"Tea for the guests"_s },
            "cash", std::nullopt, u"Tea and snacks"_s, u"Gopal tea stall · Tea for the guests"_s);

        // On the guest's own statement a sale shows the bill and then the booking; on room rent it
        // shows the guest and then the bill number.
        const LedgerEntry sale { .type = u"sales"_s, .lines = { sideLine(u"g1"_s, 5600), sideLine(u"rent"_s, 0, 5600) },
            .isAuto = true, .partyName = u"Ravi Das"_s, .partyLedgerId = u"g1"_s, .billNumber = u"SG/25-26/0007"_s,
            .bookingNumber = 41, .narration = u"Stay of two nights"_s };
        // A reversal says which bill it cancels from either side, and its second line is the
        // narration in place of the booking.
        LedgerEntry reversal = sale;
        reversal.reversal = true;
        // Without a booking the second line stays empty. On room rent a dash takes the place of
        // the missing name, even though partyLedgerId is still g1, unlike the advance above.
        LedgerEntry bare = sale;
        bare.bookingNumber.reset();
        bare.partyName.clear();
        row("sale on the guest's statement", "en", sale, "g1", AccStatement {}, u"Bill SG/25-26/0007"_s, u"Booking 41"_s);
        row("sale without a booking", "en", bare, "g1", std::nullopt, u"Bill SG/25-26/0007"_s, QString());
        row("sale on room rent", "en", sale, "rent", std::nullopt, u"Ravi Das"_s, u"SG/25-26/0007"_s);
        row("sale without a party name elsewhere", "en", bare, "rent", std::nullopt, u"—"_s, u"SG/25-26/0007"_s);
        row("sale reversal", "en", reversal, "g1", std::nullopt, u"Cancels bill SG/25-26/0007"_s, u"Stay of two nights"_s);
        row("bn sale on the guest's statement", "bn", sale, "g1", std::nullopt, u"বিল SG/25-26/0007"_s, u"বুকিং ৪১"_s);
        row("bn sale reversal", "bn", reversal, "rent", std::nullopt, u"বিল SG/25-26/0007 বাতিল"_s,
            u"Stay of two nights"_s);
    }

    void statementLineOfEveryCase()
    {
        QFETCH(QString, language);
        QFETCH(LedgerEntry, entry);
        QFETCH(QString, ledger);
        QFETCH(std::optional<AccStatement>, statement);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Particulars holds both lines, so one comparison covers them together.
        QCOMPARE(statementPart(ledgerCtx(language), lodgeBooks(), entry.voucher(), ledger, statement),
            (Particulars { first, second }));
    }

    void mobileAndTypedDigits()
    {
        QCOMPARE(mobileWords(u"9830012345"_s), u"98300 12345"_s);
        // Only a number of exactly ten digits is split in two. Nine, eleven, a country code or
        // nothing come back unchanged.
        for (const QString &kept : { u"983001234"_s, u"98300123456"_s, u"+919830012345"_s, QString() })
            QCOMPARE(mobileWords(kept), kept);
        QCOMPARE(typedDigits(u"৯৮৩"_s), u"983"_s);
        QCOMPARE(typedDigits(u"98 76-54"_s), u"987654"_s);
        // Bengali and ASCII digits may be mixed; each gives its ASCII digit and everything else is
        // dropped.
        QCOMPARE(typedDigits(u"৯8৩ 0"_s), u"9830"_s);
        QCOMPARE(typedDigits(QString()), QString());
    }

    void secondLineOfALedger()
    {
        // One ledger is changed step by step, so each check builds on the fields set before it and
        // the order matters.
        AccLedger ledger;
        QCOMPARE(ledgerSub(english, ledger), QString());
        ledger.system = u"round_off"_s;
        QCOMPARE(ledgerSub(english, ledger), u"Auto"_s);
        QCOMPARE(ledgerSub(bengali, ledger), u"নিজে থেকে"_s);
        // Cash is a system ledger too, but it doesn't get the "Auto" of round_off. It stays set
        // below, so the GSTIN and mobile checks run on a system ledger.
        ledger.system = u"cash"_s;
        QCOMPARE(ledgerSub(english, ledger), QString());
        ledger.gstin = u"19AAACI1111A1Z5"_s;
        QCOMPARE(ledgerSub(english, ledger), u"GSTIN 19AAACI1111A1Z5"_s);
        ledger.mobile = u"9830012345"_s;
        QCOMPARE(ledgerSub(english, ledger), u"98300 12345 · GSTIN 19AAACI1111A1Z5"_s);
        ledger.gstin.clear();
        // Too short to be split, so it is shown as typed.
        ledger.mobile = u"98300"_s;
        QCOMPARE(ledgerSub(english, ledger), u"98300"_s);
    }

    void treeRows_data()
    {
        QTest::addColumn<LedgerTreeAsk>("ask");
        QTest::addColumn<QString>("keys");
        // The open groups come from the code under test, so the first row pins that starting set
        // as well: capital is closed and current_liabilities open. Groups without ledgers are left
        // out, and so are the removed ledger and the two in a group that is unknown or has no
        // usual nature.
        const QSet<QString> start = ledgerTreeOpenAtStart();
        QTest::newRow("at start") << LedgerTreeAsk { .open = start }
                                  << u"liability: grp-capital+ grp-current_liabilities grp-sundry_creditors led-fish "
                                     "led-ice led-pl asset: grp-current_assets grp-sundry_debtors led-g1 "
                                     "led-settled-sundry_debtors grp-bank_accounts led-sbi income: grp-sales led-rent"_s;
        // The space is trimmed, and letters match anywhere in either case: Ravi Das and Settled
        // Guest are both found by "d". In a search the settled guest is listed by itself, and the
        // row counting settled guests goes away.
        QTest::newRow("one letter, settled guests found")
            << LedgerTreeAsk { .query = u" D"_s, .open = start }
            << u"liability: grp-current_liabilities grp-sundry_creditors led-fish asset: grp-current_assets "
               "grp-sundry_debtors led-g1 led-g2"_s;
        // Two mobiles here begin with 98, yet digits are looked up only from three on, as the next
        // row shows, so that a short number doesn't match half the books.
        QTest::newRow("two digits match no mobile") << LedgerTreeAsk { .query = u"98"_s, .open = start } << QString();
        QTest::newRow("three Bengali digits match mobiles")
            << LedgerTreeAsk { .query = u"৯৮৩"_s, .open = start }
            << u"liability: grp-current_liabilities grp-sundry_creditors led-fish asset: grp-current_assets "
               "grp-sundry_debtors led-g1"_s;
        // The tree is asked for in English, so the Bengali name is searched whatever the language
        // on screen.
        QTest::newRow("the Bengali name as typed")
            << LedgerTreeAsk { .query = u"মাছ"_s, .open = start }
            << u"liability: grp-current_liabilities grp-sundry_creditors led-fish"_s;
        // "old" fits the removed supplier alone, so nothing comes back, not even its group.
        QTest::newRow("the removed ledger is never listed") << LedgerTreeAsk { .query = u"old"_s } << QString();
        QTest::newRow("the profit and loss row alone")
            << LedgerTreeAsk { .query = u"profit"_s, .open = start } << u"liability: led-pl"_s;
        // Show all opens every group with none listed as open, and gives each empty group a
        // "led-none" row. Settled guests are still folded into their one row, and the removed
        // ledger stays out.
        QTest::newRow("show all")
            << LedgerTreeAsk { .showAll = true }
            << u"liability: grp-capital led-owner grp-current_liabilities grp-sundry_creditors led-fish led-ice "
               "grp-duties_taxes led-none-duties_taxes led-pl asset: grp-current_assets grp-sundry_debtors led-g1 "
               "led-settled-sundry_debtors grp-bank_accounts led-sbi grp-fixed_assets led-none-fixed_assets income: "
               "grp-sales led-rent expense: grp-indirect_expenses led-none-indirect_expenses"_s;
        // A closed group hides everything below it. The profit and loss row belongs to no group,
        // so closing groups can't hide it.
        QTest::newRow("a top group closed") << LedgerTreeAsk { .open = { u"sales"_s } }
                                            << u"liability: grp-capital+ grp-current_liabilities+ led-pl asset: "
                                               "grp-current_assets+ income: grp-sales led-rent"_s;
        // No group is open in the request; without this rule a match could sit unseen inside a
        // closed group.
        QTest::newRow("a search opens every group")
            << LedgerTreeAsk { .query = u"owner"_s } << u"liability: grp-capital led-owner"_s;
    }

    void treeRows()
    {
        QFETCH(LedgerTreeAsk, ask);
        QFETCH(QString, keys);
        const GroupWalk walk(treeBooks());
        QCOMPARE(treeKeysOf(walk, ask), keys);
    }

    void treeWordsAndTotals()
    {
        const GroupWalk walk(treeBooks());
        // Show all is needed for the rows of empty groups checked below. The list is kept in a
        // variable because the rows found point into it.
        const QList<LedgerSectionRows> sections = ledgerTree(english, walk, { .showAll = true });
        // The rows are built once and then worded in either language, as the context is passed
        // again here.
        const auto words = [&](const Ctx &ctx, const QString &key) {
            const LedgerRow *row = treeRowOf(sections, walk, key);
            if (!row)
                return QStringList { u"missing"_s };
            const LedgerRowWords said = ledgerRowWords(ctx, walk, *row);
            return QStringList { said.name, said.sub, said.amount };
        };
        // The removed supplier's 700 still counts.
        QCOMPARE(words(english, u"grp-sundry_creditors"_s),
            (QStringList { u"sundry_creditors"_s, u"SUNDRY_CREDITORS"_s, u"4,400.25 Cr"_s }));
        // The parent sums its subgroups: 500 + 3,200.25 + 700 from the suppliers and nothing from
        // the taxes.
        QCOMPARE(words(english, u"grp-current_liabilities"_s)[2], u"4,400.25 Cr"_s);
        // The settled guest at 0 and the found ones count; the guest's own row.
        QCOMPARE(words(english, u"grp-current_assets"_s)[2], u"52,600.00 Dr"_s);
        QCOMPARE(words(english, u"led-fish"_s), (QStringList { u"Digha Fish"_s, u"98300 12345"_s, u"3,200.25 Cr"_s }));
        QCOMPARE(words(bengali, u"led-fish"_s)[0], u"দীঘা মাছ"_s);
        // The name comes from the app's own words and the stored name moves to the second line.
        QCOMPARE(words(english, u"led-pl"_s),
            (QStringList { u"Profit and loss account"_s, u"Profit & Loss A/c"_s, u"0.00"_s }));
        QCOMPARE(words(english, u"led-none-fixed_assets"_s)[0], u"No ledger yet"_s);
        // A zero amount carries neither Dr nor Cr.
        QCOMPARE(words(english, u"grp-fixed_assets"_s)[2], u"0.00"_s);
        // The 12 is the guestsSettled count of the books, not the number of settled ledgers listed
        // in them, which is one.
        QCOMPARE(words(english, u"led-settled-sundry_debtors"_s)[0], u"12 more with nothing due"_s);
        QCOMPARE(words(bengali, u"led-settled-sundry_debtors"_s)[0], u"আরও ১২ জন, কিছু বাকি নেই"_s);

        const GroupWalk one(treeBooks(1));
        const QList<LedgerSectionRows> tree = ledgerTree(english, one, { .showAll = true });
        const LedgerRow *settled = treeRowOf(tree, one, u"led-settled-sundry_debtors"_s);
        // QVERIFY leaves the test when the pointer is null, so the next line can read through it.
        QVERIFY(settled);
        QCOMPARE(ledgerRowWords(english, one, *settled).name, u"1 more with nothing due"_s);
        const GroupWalk none(treeBooks(0));
        // g2 is still in the books with nothing due, but a count of 0 removes the row.
        QVERIFY(!treeKeysOf(none, { .open = ledgerTreeOpenAtStart() }).contains(u"led-settled"_s));
    }

    void foundLedgersJoinTheBooksAndTheTotals()
    {
        // Index 4 is Ravi Das. Copying him gives the new ledger his group, so only the id, name
        // and balance need changing.
        AccLedger found = treeBooks().ledgers[4];
        found.id = u"g9"_s;
        found.name = u"Ravi Sen"_s;
        found.balance = 400;
        // Already in the books under the same id; it must be neither listed nor added up a second
        // time.
        AccLedger known = treeBooks().ledgers[4];
        const GroupWalk walk(treeBooks().withLedgers({ known, found }));
        QCOMPARE(treeKeysOf(walk, { .query = u"ravi"_s }),
            u"asset: grp-current_assets grp-sundry_debtors led-g1 led-g9"_s);
        const QList<LedgerSectionRows> tree = ledgerTree(english, walk, { .query = u"ravi"_s });
        const LedgerRow *group = treeRowOf(tree, walk, u"grp-current_assets"_s);
        // The total is that of the whole group, not of the matches: 2,600 + 400 for the two guests
        // and 50,000 for SBI, which the search hides. Counting the known guest twice would give
        // 55,600.
        QCOMPARE(ledgerRowWords(english, walk, *group).amount, u"53,000.00 Dr"_s);
    }

    void theWalkUnderAGroup()
    {
        const GroupWalk walk(treeBooks());
        const auto ids = [&](bool nonZero) {
            QStringList out;
            // Group 5 is current_assets, by its index as by its order number. The walk goes down
            // into debtors and bank accounts and gives indexes into the ledgers; with nonZero set,
            // the settled guest is left out.
            for (int at : walk.ledgersUnder(5, u"en"_s, nonZero))
                out << walk.books().ledgers[at].id;
            return out.join(u' ');
        };
        QCOMPARE(ids(false), u"g1 g2 sbi"_s);
        QCOMPARE(ids(true), u"g1 sbi"_s);
    }

    void sectionsByWidth()
    {
        // The outer list holds the columns and each inner list the sections from top to bottom:
        // one column of four, or two of two.
        QCOMPARE(ledgerColumns(true), (QList<QStringList> { { u"liability"_s, u"asset"_s, u"income"_s, u"expense"_s } }));
        QCOMPARE(ledgerColumns(false),
            (QList<QStringList> { { u"liability"_s, u"income"_s }, { u"asset"_s, u"expense"_s } }));
        QCOMPARE(ledgerSectionTitle(bengali, u"expense"_s), u"থাকার খরচ · চালানোর খরচ"_s);
    }

    void kindOfEveryGroup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::newRow("supplier") << u"sundry_creditors"_s << u"supplier"_s;
        QTest::newRow("bank") << u"bank_accounts"_s << u"bank"_s;
        QTest::newRow("cost") << u"indirect_expenses"_s << u"cost"_s;
        QTest::newRow("things") << u"fixed_assets"_s << u"things"_s;
        QTest::newRow("secured loan") << u"secured_loans"_s << u"loan"_s;
        QTest::newRow("unsecured loan") << u"unsecured_loans"_s << u"loan"_s;
        QTest::newRow("owner") << u"capital"_s << u"owner"_s;
        QTest::newRow("income") << u"indirect_incomes"_s << u"income"_s;
        // These groups have no kind to pick; the empty expected text stands for "no value".
        for (const char *none : { "sundry_debtors", "loans", "cash_in_hand", "direct_expenses", "" })
            QTest::newRow(none) << QString::fromLatin1(none) << QString();
    }

    void kindOfEveryGroup()
    {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        const std::optional<LedgerKindPick> of = LedgerKindPickGroups::of(code);
        QCOMPARE(of ? LedgerKindPickGroups::name(*of) : QString(), kind);
        // Two groups lead to the kind "loan", but a kind can lead back to only one, which is
        // secured_loans. The unsecured row is left out for that reason.
        if (of && code != u"unsecured_loans")
            QCOMPARE(LedgerKindPickGroups::group(*of), code);
    }

    void whatTheDialogOffers_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("setup");
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("firstMonthOpen");
        QTest::addColumn<bool>("canGroup");
        QTest::addColumn<bool>("showOpening");
        QTest::addColumn<bool>("showParty");
        // use: -1 not arrived, 0 can move, n entries.
        QTest::newRow("add a supplier") << true << true << true << -1 << u"sundry_creditors"_s << true << true << true << true;
        QTest::newRow("add a bank") << true << true << true << -1 << u"bank_accounts"_s << true << true << true << false;
        QTest::newRow("add a cost") << true << true << true << -1 << u"indirect_expenses"_s << true << true << false << false;
        // An opening balance needs the setup right, and the next row shows that it also needs the
        // first month to be open.
        QTest::newRow("add without setup") << true << true << false << -1 << u"bank_accounts"_s << true << true << false << false;
        QTest::newRow("add once the first month closed") << true << true << true << -1 << u"capital"_s << false << true << false << false;
        // When adding, a group can be chosen without the entry right; a change needs it, as the
        // row "no entry right" below shows.
        QTest::newRow("add a loan") << true << false << true << -1 << u"unsecured_loans"_s << true << true << true << true;
        // Until the use of the ledger is known it is treated as not movable, so the group can't be
        // changed too early.
        QTest::newRow("change, use not there") << false << true << true << -1 << u"bank_accounts"_s << true << false << false << true;
        QTest::newRow("change, can move") << false << true << true << 0 << u"bank_accounts"_s << true << true << false << true;
        QTest::newRow("change, can move, no entry right") << false << false << true << 0 << u"capital"_s << true << false << false << true;
        QTest::newRow("change, three entries") << false << true << true << 3 << u"capital"_s << true << false << false << true;
    }

    void whatTheDialogOffers()
    {
        QFETCH(bool, adding);
        QFETCH(bool, entry);
        QFETCH(bool, setup);
        QFETCH(int, use);
        QFETCH(QString, group);
        QFETCH(bool, firstMonthOpen);
        QJsonObject json = accBooksJson();
        // The lodge's books start in April, which is closed; June is open.
        QJsonObject settings = accSettingsJson();
        // The first month is the one the books start in: from June it is still open, from April it
        // is closed.
        settings.insert(u"booksFrom"_s, firstMonthOpen ? u"2025-06-01"_s : u"2025-04-01"_s);
        json.insert(u"settings"_s, settings);
        QJsonArray groups = accGroupsJson();
        // The rows ask for these two groups, so the books must have them.
        for (const char *code : { "capital", "unsecured_loans" })
            groups.append(accGroupJson(QString::fromLatin1(code), u"liability"_s, QJsonValue::Null, 20));
        json.insert(u"groups"_s, groups);
        const AccBooks books = AccBooks::fromJson(json);
        // No ledger in the choice means one is being added; a change sets it just below.
        LedgerChoice choice { .entryRight = entry, .setupRight = setup, .group = group };
        if (!adding)
            choice.ledger = books.ledgers[2];
        // With -1 the use stays unset, which is different from 0: 0 says the answer has come and
        // the ledger can move.
        if (use >= 0)
            choice.use = LedgerUse { .canMove = use == 0, .entries = use };
        // QTEST compares with the named column of the current row, so these three need no QFETCH.
        QTEST(choice.canGroup(), "canGroup");
        QTEST(choice.showOpening(books), "showOpening");
        QTEST(choice.showParty(), "showParty");
    }
};

TOLLORA_TEST_MAIN(LedgerWordsTest)
#include "tst_ledger_words.moc"
