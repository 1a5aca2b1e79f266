/*
 * Checks the words, figures and date spans that the account books show in English and Bengali.
 * Most tests run from tables: a slot fills rows with input and expected words, and its partner
 * fetches them, turns the language code into a context and compares one call's result. Vouchers
 * are described briefly as Entry values and converted before they enter a table, while ledger
 * names come from one set of sample books shared by the tests. Dates and amounts are also compared
 * with ICU, which gives expected values that don't depend on the functions under test.
 */
#include "core/format/booking_words.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/period.h"
#include "accounts_json.h"
#include "test_languages.h"
#include "test_main.h"

#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

using namespace Qt::StringLiterals;

// A table column stores its values by meta-type, and Voucher is one of the column types below. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Voucher)

namespace {

// Both classes hold UTF-16, so the code units are copied with no conversion. The length is passed
// along because the buffer ICU returns need not end in a zero; QString makes its own copy, so the
// result outlives the ICU string.
QString qtTextOfIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The way back copies UTF-16 units too. The length counts code units, not characters, which is
// what ICU's constructor expects.
icu::UnicodeString icuTextOfQt(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// ICU's own words for a local wall-clock moment, with the plain space before AM/PM.
QString icuDateWords(const char *locale, const QDateTime &moment, const QString &pattern, bool skeleton)
{
    // ICU reports errors through this variable, which must start as U_ZERO_ERROR: its functions do
    // nothing when handed a status that already holds a failure.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString written = icuTextOfQt(pattern);
    if (skeleton) {
        // A skeleton only names the wanted fields, and the generator picks their order, separators
        // and 12 or 24 hour clock for the locale. "jm" thus becomes an hour and minute pattern
        // with a day period in English, while "MMMM y" with skeleton false is used exactly as
        // written.
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icu::Locale(locale), status));
        written = generator->getBestPattern(written, status);
    }
    icu::SimpleDateFormat format(written, icu::Locale(locale), status);
    // The wall-clock time is labelled as UTC below and written out in GMT, so the two cancel:
    // 21:40 stays 21:40 whatever the zone or daylight saving of the machine running the test.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    format.format(UDate(QDateTime(moment.date(), moment.time(), Qt::UTC).toMSecsSinceEpoch()), out);
    // A failure comes back as text that matches no expected words, so the comparison in the
    // calling test fails and shows the reason.
    if (U_FAILURE(status))
        return u"ICU failed"_s;
    // These are the narrow no-break space and the no-break space. ICU's locale data may put either
    // before the day period, and a plain space from the code under test would not compare equal to
    // them.
    return qtTextOfIcu(out).replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

// The pattern groups the last three digits and then pairs, so 100000 becomes 1,00,000.00. It is
// fixed here for both languages; the locale supplies the digits and separators, which gives
// Bengali numerals for "bn".
QString icuTwoDecimals(const char *locale, double amount)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormat format(u"#,##,##0.00", icu::DecimalFormatSymbols(icu::Locale(locale), status), status);
    // ICU rounds halves to the even neighbour unless told otherwise: 0.125 would give 0.12, and
    // with this mode it gives 0.13.
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    icu::UnicodeString out;
    format.format(amount, out);
    return U_FAILURE(status) ? u"ICU failed"_s : qtTextOfIcu(out);
}

// Anything other than "bn" gives the English context, so a misspelt code in a row runs as English
// instead of stopping the test.
const Ctx &contextIn(const QString &language) { return language == u"bn" ? bengali : english; }

// Only the debit side is set; the credit keeps the default of VLine. Passing a payment id marks
// the line as belonging to a payment, which changes the particulars of automatic entries.
VLine debitOf(const QString &ledger, double amount, std::optional<QString> payment = std::nullopt)
{
    return { .ledgerId = ledger, .debit = amount, .paymentId = std::move(payment) };
}

VLine creditOf(const QString &ledger, double amount, std::optional<QString> payment = std::nullopt)
{
    return { .ledgerId = ledger, .credit = amount, .paymentId = std::move(payment) };
}

// Lets a row name only the fields that matter to it. Designated initialisers must follow the order
// of declaration, so moving a field here breaks rows that use it together with its neighbours.
// Fields left out mean false, zero, empty or absent.
struct Entry {
    QString type;
    QList<VLine> lines;
    bool reversal = false;
    bool isAuto = false;
    bool expense = false;
    QString partyName;
    std::optional<QString> partyLedgerId;
    QString billNumber;
    std::optional<qint64> bookingNumber;
    QString payee;
    double amount = 0;

    // Copies field by field, so a field added to Entry has to be added here as well, or the value
    // a row gives it is lost without any error. Members of Voucher that Entry lacks, such as its
    // number, keep their defaults and are set afterwards where needed.
    Voucher voucher() const
    {
        Voucher v;
        v.type = type;
        v.lines = lines;
        v.reversal = reversal;
        v.isAuto = isAuto;
        v.expense = expense;
        v.partyName = partyName;
        v.partyLedgerId = partyLedgerId;
        v.billNumber = billNumber;
        v.bookingNumber = bookingNumber;
        v.payee = payee;
        v.amount = amount;
        return v;
    }
};

// Parsed on the first call and kept for the rest of the run, so references into it stay valid. It
// is const: a test that needs other books copies it or parses changed JSON.
const AccBooks &sampleBooks()
{
    static const AccBooks books = AccBooks::fromJson(accBooksJson());
    return books;
}

} // namespace

// Qt Test runs the private slots through the meta-object, in the order they are declared. A slot
// ending in _data is not a test itself; it runs before the slot of the same name, which is then
// repeated for each row. The names must match exactly, or the test finds no columns to fetch.
class AccWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row expects two texts: whom or what the entry is about, and the detail beside it.
    // Columns are matched by order when a row is filled and by name when it is fetched, so both
    // slots must agree on names and types.
    void particularsOfEveryKindOfEntry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Voucher>("voucher");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // A balanced sale: the guest owes 5,600, made up of 5,000 rent and 600 food.
        const QList<VLine> sale { debitOf(u"g1"_s, 5600), creditOf(u"rent"_s, 5000), creditOf(u"food"_s, 600) };
        // Converts the Entry to a Voucher here, so the table holds the type that the function
        // under test takes.
        const auto row = [](const char *name, const char *language, const Entry &entry, QString first, QString second) {
            QTest::newRow(name) << QString::fromLatin1(language) << entry.voucher() << first << second;
        };
        row("sale of a booking", "en", { .type = u"sales"_s, .lines = sale, .partyName = u"Ravi Das"_s, .bookingNumber = 1234 },
            u"Ravi Das"_s, u"Booking 1,234"_s);
        // Both a bill and a booking number are given, and the bill wins: a cancelled sale is
        // described by the bill it cancels, not by booking 1,234.
        row("sale reversal with a booking", "en",
            { .type = u"sales"_s, .reversal = true, .partyName = u"Ravi Das"_s, .billNumber = u"B-0012"_s, .bookingNumber = 1234 },
            u"Ravi Das"_s, u"Cancels bill B-0012"_s);
        // With no party name, the name comes from the books through the party's ledger id. Without
        // that id either, the next row expects a dash.
        row("sale named by its ledger", "en", { .type = u"sales"_s, .partyLedgerId = u"g2"_s }, u"Sunrise Tours"_s, QString());
        row("sale without a party", "en", { .type = u"sales"_s }, u"—"_s, QString());
        // A desk expense is headed by the debited ledger, what the money went on, and the detail
        // joins the payee with the credited ledger it was paid from.
        row("desk expense", "en",
            { .type = u"payment"_s, .lines = { debitOf(u"tea"_s, 120), creditOf(u"cash"_s, 120) }, .expense = true, .payee = u"Gopal"_s },
            u"Tea and snacks"_s, u"Gopal · Cash"_s);
        row("expense without lines or payee", "en", { .type = u"payment"_s, .expense = true }, u"—"_s, QString());
        // The two parts are found separately: a missing debit line turns the heading into a dash,
        // yet the credit line still names the cash.
        row("expense without a debit line", "en",
            { .type = u"payment"_s, .lines = { creditOf(u"cash"_s, 120) }, .expense = true }, u"—"_s, u"Cash"_s);
        // For an automatic receipt the detail lists the debited money ledgers and then the
        // purpose. The bill number again goes before the booking number, which is present but not
        // shown.
        row("auto receipt for a bill", "en",
            { .type = u"receipt"_s, .lines = { debitOf(u"cash"_s, 500), debitOf(u"upi"_s, 300), creditOf(u"g1"_s, 800) },
                .isAuto = true, .partyName = u"Ravi Das"_s, .billNumber = u"B-7"_s, .bookingNumber = 1234 },
            u"Ravi Das"_s, u"Cash, UPI · For bill B-7"_s);
        // The same kind of receipt without a bill number counts as an advance on the booking.
        row("auto advance of a booking", "en",
            { .type = u"receipt"_s, .lines = { debitOf(u"cash"_s, 500), creditOf(u"g1"_s, 500) }, .isAuto = true,
                .partyName = u"Ravi Das"_s, .bookingNumber = 1234 },
            u"Ravi Das"_s, u"Cash · Advance, booking 1,234"_s);
        // Money lines that carry a payment id are left out of the detail. Both have one here and
        // there is no bill or booking, so nothing remains.
        row("auto receipt whose money lines carry payments", "en",
            { .type = u"receipt"_s, .lines = { debitOf(u"cash"_s, 500, u"p1"_s), debitOf(u"upi"_s, 300, u"p2"_s), creditOf(u"g1"_s, 800) },
                .isAuto = true, .partyName = u"Ravi Das"_s },
            u"Ravi Das"_s, QString());
        // Cancelling a refund puts the cash on the debit side, where a refund itself would credit
        // it. The money ledger must therefore be looked for among the debits when the entry is a
        // reversal.
        row("auto refund reversed takes its debit lines", "en",
            { .type = u"payment"_s, .lines = { debitOf(u"cash"_s, 200), creditOf(u"g1"_s, 200) }, .reversal = true,
                .isAuto = true, .partyLedgerId = u"g1"_s },
            u"Ravi Das"_s, u"Cash"_s);
        // Ledger g1 is credited twice, with 100 and 30, but named once, and the names keep the
        // order in which they first appear.
        row("receipt naming a ledger twice", "en",
            { .type = u"receipt"_s, .lines = { creditOf(u"g1"_s, 100), creditOf(u"g2"_s, 50), creditOf(u"g1"_s, 30), debitOf(u"cash"_s, 180) } },
            u"Ravi Das, Sunrise Tours"_s, u"Into Cash"_s);
        // Without a debit line the lead word stays, trailing space included, so the expected text
        // is exact to the last character.
        row("receipt into nothing", "en", { .type = u"receipt"_s, .lines = { creditOf(u"g1"_s, 100) } }, u"Ravi Das"_s, u"Into "_s);
        row("payment", "en",
            { .type = u"payment"_s, .lines = { debitOf(u"fish"_s, 900), creditOf(u"cash"_s, 400), creditOf(u"sbi"_s, 500) } },
            u"Digha Fish Supply"_s, u"From Cash, SBI Current"_s);
        // A contra moves money between own accounts: the debited ledger that receives it comes
        // first and the credited source second.
        row("contra", "en", { .type = u"contra"_s, .lines = { debitOf(u"sbi"_s, 900), creditOf(u"cash"_s, 900) } },
            u"SBI Current"_s, u"From Cash"_s);
        row("journal", "en", { .type = u"journal"_s, .lines = { debitOf(u"g2"_s, 900), creditOf(u"g1"_s, 900) } },
            u"Sunrise Tours"_s, u"Ravi Das"_s);
        // Two fallbacks meet here: a type with no wording of its own is treated as a journal, and
        // a ledger id not found in the books is written as a dash. There is no credit line, so the
        // detail is empty.
        row("unknown type reads as a journal", "en", { .type = u"opening"_s, .lines = { debitOf(u"gone"_s, 900) } }, u"—"_s, QString());
        // Party names stay as typed in Bengali; only the words around them and the digits of the
        // booking number change.
        row("bn sale", "bn", { .type = u"sales"_s, .partyName = u"Ravi Das"_s, .bookingNumber = 1234 }, u"Ravi Das"_s, u"বুকিং ১,২৩৪"_s);
        row("bn sale reversal", "bn", { .type = u"sales"_s, .reversal = true, .partyName = u"Ravi Das"_s, .billNumber = u"B-0012"_s },
            u"Ravi Das"_s, u"বিল B-0012 বাতিল"_s);
        row("bn auto receipt for a bill", "bn",
            { .type = u"receipt"_s, .lines = { debitOf(u"cash"_s, 500) }, .isAuto = true, .partyName = u"Ravi Das"_s, .billNumber = u"B-7"_s },
            u"Ravi Das"_s, u"নগদ · বিল B-7-এর জন্য"_s);
        row("bn auto advance", "bn",
            { .type = u"receipt"_s, .lines = { debitOf(u"cash"_s, 500) }, .isAuto = true, .partyName = u"Ravi Das"_s, .bookingNumber = 1234 },
            u"Ravi Das"_s, u"নগদ · অগ্রিম, বুকিং ১,২৩৪"_s);
        row("bn receipt", "bn", { .type = u"receipt"_s, .lines = { creditOf(u"g1"_s, 100), debitOf(u"cash"_s, 100) } },
            u"Ravi Das"_s, u"নগদ-এ জমা"_s);
        row("bn payment", "bn", { .type = u"payment"_s, .lines = { debitOf(u"fish"_s, 100), creditOf(u"cash"_s, 100) } },
            u"Digha Fish Supply"_s, u"নগদ থেকে"_s);
    }

    void particularsOfEveryKindOfEntry()
    {
        QFETCH(QString, language);
        QFETCH(Voucher, voucher);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The parentheses around the braced value are needed because the preprocessor would
        // otherwise split the macro's arguments at the comma inside the braces.
        QCOMPARE(particulars(contextIn(language), sampleBooks(), voucher), (Particulars { first, second }));
    }

    // A reversal swaps the side for sales, receipts and payments. Contra and journal entries stay
    // on the debit side either way, and so does the unknown type, which is tried as a reversal.
    void dayBookSideOfEveryTypeBothWays_data()
    {
        // The figures are written as 5600.0 and 0.0 because a row's values must have exactly the
        // type of their column; a plain 0 would be an int and stop the test.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("reversal");
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        // The sale's worth is its first line (5,600 of 5,650 here); every other entry its amount.
        QTest::newRow("sales") << u"sales"_s << false << 5600.0 << 0.0;
        QTest::newRow("sales reversed") << u"sales"_s << true << 0.0 << 5600.0;
        QTest::newRow("receipt") << u"receipt"_s << false << 0.0 << 5650.0;
        QTest::newRow("receipt reversed") << u"receipt"_s << true << 5650.0 << 0.0;
        QTest::newRow("payment") << u"payment"_s << false << 5650.0 << 0.0;
        QTest::newRow("payment reversed") << u"payment"_s << true << 0.0 << 5650.0;
        QTest::newRow("contra") << u"contra"_s << false << 5650.0 << 0.0;
        QTest::newRow("contra reversed") << u"contra"_s << true << 5650.0 << 0.0;
        QTest::newRow("journal") << u"journal"_s << false << 5650.0 << 0.0;
        QTest::newRow("journal reversed") << u"journal"_s << true << 5650.0 << 0.0;
        QTest::newRow("unknown") << u"opening"_s << true << 5650.0 << 0.0;
    }

    void dayBookSideOfEveryTypeBothWays()
    {
        QFETCH(QString, type);
        QFETCH(bool, reversal);
        QFETCH(double, debit);
        QFETCH(double, credit);
        // A reversal's first line stands on the other side.
        const QList<VLine> lines = reversal ? QList { creditOf(u"g1"_s, 5600), debitOf(u"rent"_s, 5600) }
                                            : QList { debitOf(u"g1"_s, 5600), creditOf(u"rent"_s, 5600) };
        // The amount is 5,650 while the lines carry 5,600, so using the wrong figure for a type
        // shows up in the result.
        const Voucher voucher = Entry { .type = type, .lines = lines, .reversal = reversal, .amount = 5650 }.voucher();
        QCOMPARE(dayBookSide(voucher), (DayBookSides { debit, credit }));
    }

    // Covers what a reader sees when a name can't be found, which differs between ledgers, group
    // names and the groups' Tally names.
    void ledgerAndGroupNames()
    {
        const AccBooks &books = sampleBooks();
        QCOMPARE(AccWordsX::ledgerName(english, books, u"cash"_s), u"Cash"_s);
        QCOMPARE(AccWordsX::ledgerName(bengali, books, u"cash"_s), u"নগদ"_s);
        // This ledger reads in English even on a Bengali screen, unlike cash above it.
        QCOMPARE(AccWordsX::ledgerName(bengali, books, u"rent"_s), u"Room rent"_s);
        // An absent id and an id that the books don't know are written alike, as a dash.
        QCOMPARE(AccWordsX::ledgerName(english, books, std::nullopt), u"—"_s);
        QCOMPARE(AccWordsX::ledgerName(english, books, u"gone"_s), u"—"_s);
        // The empty code stands for the profit and loss account. Its Tally name is the same in
        // both languages, whereas its everyday name below is translated.
        QCOMPARE(AccWordsX::groupTally(english, books, QString()), u"Profit & Loss A/c"_s);
        QCOMPARE(AccWordsX::groupTally(bengali, books, QString()), u"Profit & Loss A/c"_s);
        QCOMPARE(AccWordsX::groupTally(english, books, u"cash_in_hand"_s), u"CASH_IN_HAND"_s);
        // An unknown group has an empty Tally name, but groupName returns the code itself, as the
        // check on the same code further down shows.
        QCOMPARE(AccWordsX::groupTally(english, books, u"gone"_s), QString());
        QCOMPARE(AccWordsX::groupName(english, books, QString()), u"Profit and loss account"_s);
        QCOMPARE(AccWordsX::groupName(bengali, books, QString()), u"লাভ-ক্ষতি হিসাব"_s);
        QCOMPARE(AccWordsX::groupName(english, books, u"gone"_s), u"gone"_s);
        QCOMPARE(AccWordsX::groupName(english, books, u"cash_in_hand"_s), u"cash_in_hand"_s);
        QCOMPARE(AccWordsX::groupName(bengali, books, u"cash_in_hand"_s), u"cash_in_hand (bn)"_s);
        // Sales, purchases, capital and loans are found by either of their codes, so a report's
        // head never shows a code.
        AccBooks twins = books;
        // Works on a copy with its groups replaced, since the shared books must not change. Each
        // pair of codes is present under one code only and then asked for by the other: "sales"
        // has to find sales_accounts, and "purchase_accounts" has to find purchases.
        twins.groups = { AccGroup { .code = u"sales_accounts"_s, .tally = u"Sales Accounts"_s, .en = u"Sales"_s,
                             .bn = u"বিক্রি"_s, .nature = u"income"_s },
            AccGroup { .code = u"purchases"_s, .tally = u"Purchase Accounts"_s, .en = u"Purchases"_s,
                .bn = u"কেনাকাটা"_s, .nature = u"expense"_s } };
        QCOMPARE(AccWordsX::groupName(english, twins, u"sales"_s), u"Sales"_s);
        QCOMPARE(AccWordsX::groupName(bengali, twins, u"sales"_s), u"বিক্রি"_s);
        QCOMPARE(AccWordsX::groupTally(english, twins, u"sales"_s), u"Sales Accounts"_s);
        QCOMPARE(AccWordsX::groupName(english, twins, u"purchase_accounts"_s), u"Purchases"_s);
        // Capital has a second code too, but neither is among these two groups, so the search ends
        // with the code that was asked for.
        QCOMPARE(AccWordsX::groupName(english, twins, u"capital"_s), u"capital"_s);
        QCOMPARE(AccWordsX::groupTwin(u"capital_account"_s), u"capital"_s);
        // A code without a second form gives an empty string, which callers must tell apart from a
        // real code.
        QCOMPARE(AccWordsX::groupTwin(u"cash_in_hand"_s), QString());
        const Voucher journal = Entry { .type = u"journal"_s }.voucher();
        Voucher numbered = journal;
        // Entry has no number, so it is set on the finished Voucher. The overload taking a Voucher
        // must use its type as well: a journal's 0012 is read as a number and loses its zeros.
        numbered.number = u"0012"_s;
        QCOMPARE(AccWordsX::vNo(bengali, numbered), u"১২"_s);
    }

    // A ledger counts as under a group when its own group is that group or lies anywhere below it.
    void ledgersUnderAGroupFollowItsTree()
    {
        QStringList ids;
        for (const AccLedger &ledger : ledgersUnder(sampleBooks(), u"current_assets"_s))
            ids << ledger.id;
        // The order is part of the check, not just the membership: lists of ledgers are compared
        // position by position.
        QCOMPARE(ids, (QStringList { u"cash"_s, u"upi"_s, u"sbi"_s, u"card"_s, u"g1"_s, u"g2"_s }));
        QCOMPARE(ledgersUnder(sampleBooks(), u"bank_accounts"_s).toList().size(), 3);
        // The profit and loss ledger has no group: it lies under nothing.
        QVERIFY(ledgersUnder(sampleBooks(), QString()).toList().isEmpty());
        QVERIFY(ledgersUnder(sampleBooks(), u"gone"_s).toList().isEmpty());
        // Relies on cash being the first ledger of the sample books. The reference is valid
        // because those books live until the program ends.
        const AccLedger &cash = sampleBooks().ledgers.first();
        QCOMPARE(cash.nameIn(u"bn"_s), u"নগদ"_s);
        QCOMPARE(cash.nameIn(u"en"_s), u"Cash"_s);
    }

    // Tests the form of periodOf that takes today and the first day of the books from the books
    // themselves; the form with explicit dates is tested further down.
    void periodsOfTheBooks()
    {
        QJsonObject json = accBooksJson();
        json[u"today"_s] = u"2025-06-20"_s;
        QJsonObject settings = json[u"settings"_s].toObject();
        settings[u"booksFrom"_s] = u"2025-06-10"_s;
        // toObject() returned a copy, so the changed settings must be written back or the parsed
        // books would not see the new start.
        json[u"settings"_s] = settings;
        const AccBooks started = AccBooks::fromJson(json);
        // Both periods are cut to the day the books began: the year would start on 1 April and the
        // month on 1 June, but the books start on 10 June.
        QCOMPARE(periodOf(PerKind::year, started), (Period { QDate(2025, 6, 10), QDate(2025, 6, 20) }));
        QCOMPARE(periodOf(PerKind::month, started), (Period { QDate(2025, 6, 10), QDate(2025, 6, 20) }));
        // Without settings there is no first day, and even a whole year shrinks to today alone.
        json.remove(u"settings"_s);
        const AccBooks unstarted = AccBooks::fromJson(json);
        QCOMPARE(booksStart(unstarted), std::nullopt);
        QCOMPARE(periodOf(PerKind::year, unstarted), (Period { QDate(2025, 6, 20), QDate(2025, 6, 20) }));
    }

    // Four ways to write one number: rupees rounds to whole rupees, rupees2 shows paise only when
    // there are some, drcr marks the side, and amt always writes two decimals and no sign.
    void amountsAndBalances_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        // The double parameter converts literals such as 1500 before they reach the table, where a
        // value's type must equal that of its column.
        const auto row = [](const char *name, const char *language, const char *kind, double value, QString words) {
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(kind) << value << words;
        };
        row("rupees 0", "en", "rupees", 0, u"₹0"_s);
        // The sign is taken from the value before rounding, so an amount that rounds to zero still
        // shows its minus. That sign is the true minus character, not a hyphen.
        row("rupees -0.4", "en", "rupees", -0.4, u"−₹0"_s);
        // A half rounds away from zero: 1,234.5 becomes 1,235, also below zero.
        row("rupees -1234.5", "en", "rupees", -1234.5, u"−₹1,235"_s);
        row("rupees 1234567 bn", "bn", "rupees", 1234567, u"₹১২,৩৪,৫৬৭"_s);
        // Rounding comes before the choice about paise: 99.999 becomes 100, which is whole, so no
        // ".00" is written.
        row("rupees2 99.999", "en", "rupees2", 99.999, u"₹100"_s);
        row("rupees2 -0.1", "en", "rupees2", -0.1, u"−₹0.10"_s);
        row("rupees2 0.1", "en", "rupees2", 0.1, u"₹0.10"_s);
        row("rupees2 1500", "en", "rupees2", 1500, u"₹1,500"_s);
        row("rupees2 -1500", "en", "rupees2", -1500, u"−₹1,500"_s);
        row("rupees2 1234567.891", "en", "rupees2", 1234567.891, u"₹12,34,567.89"_s);
        row("rupees2 -0.5 bn", "bn", "rupees2", -0.5, u"−₹০.৫০"_s);
        row("rupees2 1234.5 bn", "bn", "rupees2", 1234.5, u"₹১,২৩৪.৫০"_s);
        // An exact zero belongs to neither side. The next row shows that a value which merely
        // rounds to zero keeps its side.
        row("drcr 0", "en", "drcr", 0, u"0.00"_s);
        row("drcr -0.001", "en", "drcr", -0.001, u"0.00 Cr"_s);
        row("drcr 1500", "en", "drcr", 1500, u"1,500.00 Dr"_s);
        row("drcr -20", "en", "drcr", -20, u"20.00 Cr"_s);
        row("drcr 1500 bn", "bn", "drcr", 1500, u"১,৫০০.০০ Dr"_s);
        row("drcr 0 bn", "bn", "drcr", 0, u"০.০০"_s);
        row("amt 0", "en", "amt", 0, u"0.00"_s);
        // The sign is dropped, so a caller that needs it must show the side in another way.
        row("amt -1234.5", "en", "amt", -1234.5, u"1,234.50"_s);
        row("amt 100000", "en", "amt", 100000, u"1,00,000.00"_s);
        row("amt 1234567.5", "en", "amt", 1234567.5, u"12,34,567.50"_s);
        row("amt 100000 bn", "bn", "amt", 100000, u"১,০০,০০০.০০"_s);
    }

    void amountsAndBalances()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, words);
        const Ctx &ctx = contextIn(language);
        // The last branch takes any kind not named before it, so a misspelt kind in a row is
        // written by amt.
        const QString written = kind == u"rupees" ? AccWordsX::rupees(ctx, value)
            : kind == u"rupees2"                  ? AccWordsX::rupees2(ctx, value)
            : kind == u"drcr"                     ? AccWordsX::drcr(ctx, value)
                                                  : AccWordsX::amt(ctx, value);
        QCOMPARE(written, words);
    }

    // A number made of digits is written as a number, with its zeros dropped, grouped and in the
    // language's digits. Text that is no number stays as it is, and a sale's number is never
    // touched, since it has to match the printed bill.
    void voucherNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("words");
        QTest::newRow("journal 12 bn") << u"bn"_s << u"journal"_s << u"12"_s << u"১২"_s;
        QTest::newRow("journal 1234") << u"en"_s << u"journal"_s << u"1234"_s << u"1,234"_s;
        QTest::newRow("journal 0012") << u"en"_s << u"journal"_s << u"0012"_s << u"12"_s;
        QTest::newRow("not a number") << u"en"_s << u"receipt"_s << u"R-7/A"_s << u"R-7/A"_s;
        QTest::newRow("sales keeps the bill number") << u"bn"_s << u"sales"_s << u"0012"_s << u"0012"_s;
    }

    void voucherNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QString, words);
        QCOMPARE(AccWordsX::vNo(contextIn(language), type, number), words);
    }

    void typesModesAndReasons()
    {
        QCOMPARE(AccWordsX::vType(english, u"journal"_s, true), u"Journal Cancel"_s);
        QCOMPARE(AccWordsX::vType(bengali, u"receipt"_s), u"রিসিপ্ট"_s);
        QCOMPARE(AccWordsX::vType(bengali, u"sales"_s, true), u"সেলস বাতিল"_s);
        // An unknown type is shown by its code, and the cancel word is still added to it in the
        // next check.
        QCOMPARE(AccWordsX::vType(english, u"opening"_s), u"opening"_s);
        QCOMPARE(AccWordsX::vType(english, u"opening"_s, true), u"opening Cancel"_s);
        // No mode at all gives a dash, while a mode without words of its own, such as cheque, is
        // shown by its code.
        QCOMPARE(AccWordsX::modeWord(english, QString()), u"—"_s);
        QCOMPARE(AccWordsX::modeWord(english, u"bank"_s), u"Bank transfer"_s);
        QCOMPARE(AccWordsX::modeWord(english, u"cheque"_s), u"cheque"_s);
        QCOMPARE(AccWordsX::lang(bengali), u"bn"_s);
        QCOMPARE(AccWordsX::lang(english), u"en"_s);
    }

    void entryReasons_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("wrong") << u"wrong"_s << QString() << u"Typed wrong"_s << u"ভুল লেখা হয়েছিল"_s;
        QTest::newRow("twice") << u"twice"_s << QString() << u"Entered twice"_s << u"দুবার লেখা হয়েছিল"_s;
        QTest::newRow("bill") << u"bill"_s << QString() << u"The paper bill says so"_s << u"কাগজের বিলে তাই আছে"_s;
        QTest::newRow("asked") << u"asked"_s << QString() << u"The guest asked"_s << u"অতিথি চাইলেন"_s;
        QTest::newRow("guest") << u"guest"_s << QString() << u"Guest name, address or GSTIN"_s
                               << u"অতিথির নাম, ঠিকানা বা GSTIN"_s;
        // The note does not replace the words of this reason.
        QTest::newRow("moved with a note") << u"moved"_s << u"rent"_s << u"Moved to a new head"_s << u"নতুন ঘরে সরানো"_s;
        QTest::newRow("other") << u"other"_s << QString() << u"Other"_s << u"অন্য কারণ"_s;
        // For "other" a note takes the place of the fixed words and is the same in both languages,
        // because it is what someone typed.
        QTest::newRow("other with a note") << u"other"_s << u"Late entry"_s << u"Late entry"_s << u"Late entry"_s;
    }

    void entryReasons()
    {
        QFETCH(QString, reason);
        QFETCH(QString, note);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(AccWordsX::entryReason(english, reason, note), en);
        QCOMPARE(AccWordsX::entryReason(bengali, reason, note), bn);
    }

    void datesOfTheBooks()
    {
        QCOMPARE(AccWordsX::tallyDate(english, QDate(2025, 4, 5)), u"05-Apr-25"_s);
        QCOMPARE(AccWordsX::tallyDate(english, QDate(2026, 1, 1)), u"01-Jan-26"_s);
        QCOMPARE(AccWordsX::tallyDay(english, QDate(2025, 4, 5)), u"05-Apr-25, Saturday"_s);
        // Only the start is checked here: the day has a Bengali digit and no leading zero. The
        // month is compared with ICU in the next test.
        QCOMPARE(AccWordsX::tallyDate(bengali, QDate(2025, 4, 5)).left(2), u"৫ "_s);
        QCOMPARE(AccWordsX::monthName(english, QDate(2025, 4, 30)), u"April 2025"_s);
        QCOMPARE(AccWordsX::hm(english, QDateTime(QDate(2025, 4, 5), QTime(21, 5))), u"9:05 PM"_s);
        QCOMPARE(monthStart(QDate(2025, 3, 31)), QDate(2025, 3, 1));
        // The financial year starts on 1 April, so the last day of March 2025 still belongs to the
        // year that began in 2024, and the day after opens a new one.
        QCOMPARE(fyStart(QDate(2025, 3, 31)), QDate(2024, 4, 1));
        QCOMPARE(fyStart(QDate(2025, 4, 1)), QDate(2025, 4, 1));
        QCOMPARE(fyStart(QDate(2025, 1, 1)), QDate(2024, 4, 1));
        QCOMPARE(fyStart(QDate(2025, 12, 31)), QDate(2025, 4, 1));
    }

    // Every date of a year, a morning and an evening, and amounts of every size, against ICU.
    void datesAndAmountsAgreeWithIcu()
    {
        // Takes one date a week, from 3 January to 26 December, so every month is met at least
        // four times.
        for (QDate day(2025, 1, 3); day.year() == 2025; day = day.addDays(7)) {
            const QDateTime morning(day, QTime(9, 5));
            const QDateTime evening(day, QTime(21, 40));
            // English screens write their clock times in "en" ("9:05 AM"); en_IN differs only in
            // writing "am" and "pm" in lower case.
            QCOMPARE(AccWordsX::hm(english, morning), icuDateWords("en", morning, u"jm"_s, true));
            QCOMPARE(AccWordsX::hm(english, evening), icuDateWords("en", evening, u"jm"_s, true));
            QCOMPARE(AccWordsX::hm(english, evening).toLower(), icuDateWords("en_IN", evening, u"jm"_s, true));
            QCOMPARE(AccWordsX::hm(bengali, evening), icuDateWords("bn", evening, u"jm"_s, true));
            QCOMPARE(AccWordsX::monthName(english, day), icuDateWords("en_IN", morning, u"MMMM y"_s, false));
            QCOMPARE(AccWordsX::monthName(bengali, day), icuDateWords("bn", morning, u"MMMM y"_s, false));
            // The books write their dates in "en" as the Part asks: en_IN writes "Sept".
            QCOMPARE(AccWordsX::tallyDate(english, day), icuDateWords("en", morning, u"dd-MMM-yy"_s, false));
            if (day.month() != 9)
                QCOMPARE(AccWordsX::tallyDate(english, day), icuDateWords("en_IN", morning, u"dd-MMM-yy"_s, false));
            QCOMPARE(AccWordsX::tallyDate(bengali, day), icuDateWords("bn", morning, u"d MMM yy"_s, false));
            // The date part was compared with ICU just above, so here it is reused and only the
            // weekday is new.
            QCOMPARE(AccWordsX::tallyDay(english, day),
                AccWordsX::tallyDate(english, day) + u", "_s + icuDateWords("en_IN", morning, u"EEEE"_s, false));
            QCOMPARE(AccWordsX::tallyDay(bengali, day),
                AccWordsX::tallyDate(bengali, day) + u", "_s + icuDateWords("bn", morning, u"EEEE"_s, false));
        }
        // The period bar's long dates, in this year (another year's carry it after the month).
        for (QDate day(QDate::currentDate().year(), 1, 5); day.month() < 12; day = day.addDays(29)) {
            // The helper wants a time as well, though none is printed. Steps of 29 days move the
            // weekday on by one, so all seven come up, and the loop ends on reaching December,
            // before a step could leave the current year.
            const QDateTime noon(day, QTime(12, 0));
            QCOMPARE(BookingWordsX::longDate(english, day), icuDateWords("en_IN", noon, u"EEEE, d MMMM"_s, false));
            QCOMPARE(BookingWordsX::longDate(bengali, day), icuDateWords("bn", noon, u"EEEE, d MMMM"_s, false));
        }
        // The values cover zero, a fraction below one, rounding up to a new digit (99.999 gives
        // 100.00) and several groups (9,87,65,432.10). ICU gets the absolute value because amt
        // writes no sign.
        for (const double amount : { 0.0, 0.5, 7.25, 99.999, 1234.5, 100000.0, 1234567.891, 98765432.1, -250.0 }) {
            QCOMPARE(AccWordsX::amt(english, amount), icuTwoDecimals("en_IN", std::abs(amount)));
            QCOMPARE(AccWordsX::amt(bengali, amount), icuTwoDecimals("bn", std::abs(amount)));
        }
    }

    // periodOf turns a quick choice into dates, and chosenKind goes the other way to tell which
    // choice to mark for given dates. Several choices can give the same dates, so the order in
    // which they are tried matters.
    void periodsOfTheQuickChoices()
    {
        const QDate today(2025, 6, 20);
        const std::optional<QDate> start = QDate(2025, 6, 10);
        QCOMPARE(periodOf(PerKind::month, today, start), (Period { start.value(), today }));
        QCOMPARE(periodOf(PerKind::year, today, start), (Period { start.value(), today }));
        // Month and year are the same ten-odd days here, since both are cut to 10 June, and the
        // month is the one marked.
        QCOMPARE(chosenKind({ start.value(), today }, false, today, start), PerKind::month);
        QCOMPARE(periodOf(PerKind::month, today, std::nullopt), (Period { today, today }));
        QCOMPARE(periodOf(PerKind::year, today, std::nullopt), (Period { today, today }));
        // Without a first day each choice is today alone, and today is marked ahead of month and
        // year.
        QCOMPARE(chosenKind({ today, today }, false, today, std::nullopt), PerKind::today);
        // A picked period has no dates of its own, so asking for them gives today.
        QCOMPARE(periodOf(PerKind::pick, today, start), (Period { today, today }));
        const std::optional<QDate> old = QDate(2020, 1, 1);
        // On 1 April the financial year is one day long; on 15 March it still reaches back to 1
        // April of the year before.
        QCOMPARE(periodOf(PerKind::year, QDate(2025, 4, 1), old), (Period { QDate(2025, 4, 1), QDate(2025, 4, 1) }));
        QCOMPARE(periodOf(PerKind::year, QDate(2025, 3, 15), old), (Period { QDate(2024, 4, 1), QDate(2025, 3, 15) }));
        QCOMPARE(chosenKind({ QDate(2025, 6, 1), today }, false, today, old), PerKind::month);
        // One day off the start of the month is enough for the dates to count as picked.
        QCOMPARE(chosenKind({ QDate(2025, 6, 2), today }, false, today, old), PerKind::pick);
        // With the flag set, a span that ends today is marked as today although it starts on 2
        // June, while 19 June alone is a picked day.
        QCOMPARE(chosenKind({ QDate(2025, 6, 2), today }, true, today, old), PerKind::today);
        QCOMPARE(chosenKind({ QDate(2025, 6, 19), QDate(2025, 6, 19) }, true, today, old), PerKind::pick);
        QVERIFY((Period { QDate(2025, 3, 5), QDate(2025, 3, 5) }).oneDay());
        QCOMPARE(QString::fromLatin1(perKindName(PerKind::year)), u"year"_s);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc file must be included
// after it, or the meta-object's definitions are missing when linking.
TOLLORA_TEST_MAIN(AccWordsTest)
#include "tst_acc_words.moc"
