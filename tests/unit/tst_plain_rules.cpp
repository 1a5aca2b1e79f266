// The rules of the everyday entries: which ledgers each form offers, which sides it debits and
// credits, the voucher's lines (a loan's interest apart), the proposed narration, what is left on
// the loan and the first check that stops a save. Amounts are checked against hand sums in paise.

#include "accounts_json.h"
#include "test_main.h"

#include "core/theme/ctx.h"
#include "features/accounts/plain_entry/plain_kinds.h"
#include "features/accounts/typed_amount.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// Test columns carry their values through Qt's meta types. The macro specialises a template, so it
// has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(PlainChoices)
Q_DECLARE_METATYPE(std::optional<PlainProblem>)

namespace {

AccBooks plainBooks() { return AccBooks::fromJson(plainBooksJson()); }

// The books without one system ledger.
AccBooks booksWithout(const QString &system)
{
    QJsonObject json = plainBooksJson();
    QJsonArray ledgers;
    // A ledger with no system mark reads as an empty text here and is kept. An empty argument
    // would therefore drop all the ordinary ledgers, which is why the caller below takes
    // plainBooks() when no name is given.
    for (const QJsonValue &one : json.value(u"ledgers"_s).toArray())
        if (one[u"system"_s].toString() != system)
            ledgers.append(one);
    json.insert(u"ledgers"_s, ledgers);
    return AccBooks::fromJson(json);
}

// Keeps the order of the list, so comparing the ids also checks the order in which a form offers
// its ledgers.
QStringList idsOf(const QList<AccLedger> &ledgers)
{
    QStringList ids;
    for (const AccLedger &ledger : ledgers)
        ids << ledger.id;
    return ids;
}

// "Dr loan 800.00" per line, in order; "none" for no plan.
QString linesText(const std::optional<PlainPlan> &plan)
{
    if (!plan)
        return u"none"_s;
    // The voucher type comes first, then one part per line, joined by " | ". Amounts are printed
    // as bare paise, so 800 rupees read 80000. A line without a debit is printed as a credit, so a
    // line with neither would show as "Cr" with 0.
    QStringList lines { plan->type };
    for (const VLine &line : plan->lines)
        lines << (line.debitPaise() > 0 ? u"Dr "_s + line.ledgerId + u' ' + QString::number(line.debitPaise())
                                        : u"Cr "_s + line.ledgerId + u' ' + QString::number(line.creditPaise()));
    return lines.join(u" | "_s);
}

// Builds the choices of a form as typed. Whatever is not set here keeps the default of
// PlainChoices, which is how the rows below test an unchosen bank, loan or supplier. The callback
// runs last, so it may also replace the kind or the amount.
PlainChoices of(PlainKind kind, const QString &amount, const std::function<void(PlainChoices &)> &more = {})
{
    PlainChoices choices;
    choices.kind = kind;
    choices.amount = amount;
    // Calling an empty std::function throws, so the default argument must be skipped.
    if (more)
        more(choices);
    return choices;
}

Ctx plainCtx(Language language)
{
    Ctx ctx;
    ctx.language = language;
    return ctx;
}

} // namespace

// The tests share no state: the books are parsed afresh wherever they are needed, so a test may
// change its JSON without touching the next one.
class PlainRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFormsOfferTheLiveLedgersOfEachList()
    {
        const PlainLists lists = plainLists(plainBooks());
        // The money list is the bank list with cash in front. Both are compared in order, since a
        // form shows them in this order.
        QCOMPARE(idsOf(lists.money), QStringList({ u"cash"_s, u"upi"_s, u"sbi"_s, u"card"_s, u"hdfc"_s }));
        QCOMPARE(idsOf(lists.banks), QStringList({ u"upi"_s, u"sbi"_s, u"card"_s, u"hdfc"_s }));
        // A loan two groups below "loans" is still a loan.
        QCOMPARE(idsOf(lists.loans), QStringList({ u"loan"_s }));
        // The service's own creditor is no supplier.
        QCOMPARE(idsOf(lists.suppliers), QStringList({ u"fish"_s, u"milk"_s }));
        // Fixed assets first; the removed fan and the books' own heads never.
        QCOMPARE(idsOf(lists.bought),
            QStringList({ u"ac"_s, u"beds"_s, u"tea"_s, u"power"_s, u"interest"_s, u"charges"_s, u"salary"_s, u"linen"_s,
                u"rice"_s }));
        QCOMPARE(plainSystem(plainBooks(), u"drawings"_s)->id, u"drawings"_s);
        // A missing system ledger gives a result that tests false, so it must be checked before it
        // is dereferenced as in the line above.
        QVERIFY(!plainSystem(booksWithout(u"salary"_s), u"salary"_s));
    }

    void eachKindWritesItsLines_data()
    {
        QTest::addColumn<PlainChoices>("choices");
        // Names the system ledger to take out of the books. Empty means the full books.
        QTest::addColumn<QString>("books");
        QTest::addColumn<QString>("lines");
        // With nothing chosen under "from", the money comes out of cash. 500 rupees are 50000
        // paise on both sides.
        QTest::newRow("draw from cash") << of(PlainKind::draw, u"500"_s) << QString()
                                        << u"payment | Dr drawings 50000 | Cr cash 50000"_s;
        QTest::newRow("draw from the bank")
            << of(PlainKind::draw, u"500"_s, [](PlainChoices &c) { c.from = u"hdfc"_s; }) << QString()
            << u"payment | Dr drawings 50000 | Cr hdfc 50000"_s;
        // The interest is split off the instalment: 100000 - 20000 = 80000 goes against the loan,
        // while the bank is credited with the whole 100000. The comma in the typed amount is
        // ignored.
        QTest::newRow("loan with interest")
            << of(PlainKind::loan, u"1,000"_s, [](PlainChoices &c) { c.loan = u"loan"_s; c.interest = u"200"_s; }) << QString()
            << u"payment | Dr loan 80000 | Dr interest 20000 | Cr sbi 100000"_s;
        // Nothing is left for the loan (100000 - 100000 = 0), and the plan leaves that line out
        // instead of writing a zero debit.
        QTest::newRow("loan all interest")
            << of(PlainKind::loan, u"1000"_s, [](PlainChoices &c) { c.loan = u"loan"_s; c.interest = u"1000"_s; }) << QString()
            << u"payment | Dr interest 100000 | Cr sbi 100000"_s;
        // Without an interest ledger the entry is still made: the 200 stays in the loan's debit,
        // so the two sides balance at 100000.
        QTest::newRow("loan without an interest ledger")
            << of(PlainKind::loan, u"1000"_s, [](PlainChoices &c) { c.loan = u"loan"_s; c.interest = u"200"_s; })
            << u"interest"_s << u"payment | Dr loan 100000 | Cr sbi 100000"_s;
        QTest::newRow("loan without a loan") << of(PlainKind::loan, u"1000"_s) << QString() << u"none"_s;
        // Buying on credit moves no money, so it is a journal: what was bought is debited and the
        // supplier credited. 2,450.50 gives 245050 paise.
        QTest::newRow("credit")
            << of(PlainKind::credit, u"2,450.50"_s, [](PlainChoices &c) { c.supplier = u"fish"_s; c.bought = u"rice"_s; })
            << QString() << u"journal | Dr rice 245050 | Cr fish 245050"_s;
        // A side with no ledger means no plan at all, never a voucher with one side.
        QTest::newRow("credit with nothing bought")
            << of(PlainKind::credit, u"100"_s, [](PlainChoices &c) { c.supplier = u"fish"_s; }) << QString() << u"none"_s;
        QTest::newRow("pay a supplier")
            << of(PlainKind::paySup, u"3200"_s, [](PlainChoices &c) { c.supplier = u"fish"_s; }) << QString()
            << u"payment | Dr fish 320000 | Cr cash 320000"_s;
        QTest::newRow("cash into the bank") << of(PlainKind::contra, u"5000"_s) << QString()
                                            << u"contra | Dr sbi 500000 | Cr cash 500000"_s;
        // Taking cash out swaps the sides: cash is debited and the bank credited. The chosen bank
        // replaces sbi, which stands in the row above where none is chosen.
        QTest::newRow("cash out of another bank")
            << of(PlainKind::contra, u"5000"_s, [](PlainChoices &c) { c.cashOut = true; c.bank = u"hdfc"_s; }) << QString()
            << u"contra | Dr cash 500000 | Cr hdfc 500000"_s;
        QTest::newRow("bank charges") << of(PlainKind::charges, u"118"_s) << QString()
                                      << u"payment | Dr charges 11800 | Cr sbi 11800"_s;
        // Unlike the interest ledger, this one holds the whole debit, so its absence stops the
        // plan.
        QTest::newRow("bank charges without their ledger") << of(PlainKind::charges, u"118"_s) << u"bank_charges"_s
                                                           << u"none"_s;
        QTest::newRow("salary") << of(PlainKind::salary, u"42000"_s) << QString()
                                << u"payment | Dr salary 4200000 | Cr sbi 4200000"_s;
        QTest::newRow("drawings without their ledger") << of(PlainKind::draw, u"5"_s) << u"drawings"_s << u"none"_s;
    }
    void eachKindWritesItsLines()
    {
        QFETCH(PlainChoices, choices);
        QFETCH(QString, books);
        QFETCH(QString, lines);
        QCOMPARE(linesText(plainPlan(books.isEmpty() ? plainBooks() : booksWithout(books), choices)), lines);
    }

    void anUnsetBankStandsAsItsEmptyId()
    {
        QJsonObject json = plainBooksJson();
        QJsonObject settings = json.value(u"settings"_s).toObject();
        // The settings object is a copy, so it has to be put back into the books before they are
        // parsed.
        settings.insert(u"bankLedgerId"_s, QString());
        json.insert(u"settings"_s, settings);
        const PlainSides sides = plainSides(AccBooks::fromJson(json), of(PlainKind::charges, u"10"_s));
        // An optional holding an empty text is not the same as an empty optional: the side counts
        // as present, so the plan is still made. In the printed line the empty id leaves two
        // spaces between "Cr" and 1000.
        QCOMPARE(sides.credit, std::optional(QString()));
        QCOMPARE(linesText(plainPlan(AccBooks::fromJson(json), of(PlainKind::charges, u"10"_s))),
            u"payment | Dr charges 1000 | Cr  1000"_s);
    }

    void theFirstLoanAndSupplierAreTakenWhileNoneIsChosen()
    {
        PlainChoices choices;
        // Fills the unset choices from the head of each list: "loan" is the first loan and "fish"
        // the first supplier.
        takeFirsts(choices, plainLists(plainBooks()));
        QCOMPARE(choices.loan, std::optional(u"loan"_s));
        QCOMPARE(choices.supplier, std::optional(u"fish"_s));
        choices.supplier = u"milk"_s;
        // The second call must leave "milk" alone, or filling in the defaults again would undo
        // what the user chose.
        takeFirsts(choices, plainLists(plainBooks()));
        QCOMPARE(choices.supplier, std::optional(u"milk"_s));
    }

    void typedAmountsReadAsPaise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("paise");
        // The outer spaces and the comma are dropped and the Bengali digits read as 1200, which
        // times 100 is 120000 paise.
        QTest::newRow("Bengali digits with a comma") << u" ১,২০০ "_s << qint64(120000);
        // An unreadable text and a negative one both give 0, the same as no amount, so a caller
        // cannot tell them apart by the result.
        QTest::newRow("two points") << u"1.2.3"_s << qint64(0);
        QTest::newRow("a minus") << u"-50"_s << qint64(0);
        // A single digit after the point counts tens of paise: 9900 + 50 = 9950.
        QTest::newRow("paise") << u"99.5"_s << qint64(9950);
    }
    void typedAmountsReadAsPaise()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, paise);
        QCOMPARE(amountPaise(typed), paise);
    }

    void theNoteFollowsTheKind_data()
    {
        QTest::addColumn<PlainChoices>("choices");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("draw") << of(PlainKind::draw, {}) << u"For home"_s << u"বাড়ির জন্য"_s;
        QTest::newRow("loan") << of(PlainKind::loan, {}) << u"Loan instalment"_s << u"লোনের কিস্তি"_s;
        // A bill number of nothing but spaces counts as none, so the note does not start with an
        // empty "Bill".
        QTest::newRow("credit") << of(PlainKind::credit, {}, [](PlainChoices &c) { c.billNo = u"  "_s; }) << u"On credit"_s
                                << u"ধারে"_s;
        // The number is trimmed before it goes into the sentence.
        QTest::newRow("credit with a bill")
            << of(PlainKind::credit, {}, [](PlainChoices &c) { c.billNo = u" F-118 "_s; }) << u"Bill F-118, on credit"_s
            << u"বিল F-118, ধারে"_s;
        // The choice holds the id "fish", and the note looks up the ledger's name in the books.
        // The name stays as written in both languages.
        QTest::newRow("pay a supplier") << of(PlainKind::paySup, {}, [](PlainChoices &c) { c.supplier = u"fish"_s; })
                                        << u"Paid Digha Fish Supply"_s << u"Digha Fish Supply-কে দেওয়া"_s;
        // With no supplier chosen a dash takes the place of the name, so the proposed note still
        // reads as a sentence.
        QTest::newRow("pay nobody") << of(PlainKind::paySup, {}) << u"Paid —"_s << u"—-কে দেওয়া"_s;
        QTest::newRow("cash in") << of(PlainKind::contra, {}) << u"Cash deposited"_s << u"নগদ জমা"_s;
        QTest::newRow("cash out") << of(PlainKind::contra, {}, [](PlainChoices &c) { c.cashOut = true; })
                                  << u"Cash withdrawn"_s << u"নগদ তোলা"_s;
        QTest::newRow("charges") << of(PlainKind::charges, {}) << u"Bank charges"_s << u"ব্যাংক চার্জ"_s;
        // No month is chosen here, yet a fixed one is expected, so the default must not follow the
        // clock of the machine running the test.
        QTest::newRow("salary this month") << of(PlainKind::salary, {}) << u"Salary for June 2025"_s
                                           << u"জুন ২০২৫-এর বেতন"_s;
        QTest::newRow("salary last month")
            << of(PlainKind::salary, {}, [](PlainChoices &c) { c.month = QDate(2025, 5, 1); }) << u"Salary for May 2025"_s
            << u"মে ২০২৫-এর বেতন"_s;
    }
    void theNoteFollowsTheKind()
    {
        QFETCH(PlainChoices, choices);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        // The same choices go through both languages, so a row fails if either wording drifts.
        QCOMPARE(plainNote(plainCtx(Language::En), plainBooks(), choices), english);
        QCOMPARE(plainNote(plainCtx(Language::Bn), plainBooks(), choices), bengali);
    }

    void aJanuarySalaryOffersDecemberOfTheYearBefore()
    {
        // Gives the month before the date and the date's own month, the older first, each as its
        // first day. The day of the month plays no part: 20 January 2026 gives 1 December 2025 and
        // 1 January 2026.
        QCOMPARE(salaryMonths(QDate(2026, 1, 20)), QList<QDate>({ QDate(2025, 12, 1), QDate(2026, 1, 1) }));
        QCOMPARE(salaryMonths(QDate(2025, 6, 14)), QList<QDate>({ QDate(2025, 5, 1), QDate(2025, 6, 1) }));
    }

    void whatIsLeftOnTheLoan_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<qint64>("left");
        // Owed 2,50,000.50: the instalment's part above the interest comes off.
        QTest::newRow("with interest") << u"1000"_s << u"200"_s << qint64(25000050 - 80000);
        // An empty interest counts as zero, so the whole 1000025 paise come off and 24000025 are
        // left.
        QTest::newRow("no interest") << u"10,000.25"_s << QString() << qint64(25000050 - 1000025);
        QTest::newRow("all interest") << u"1000"_s << u"1000"_s << qint64(25000050);
        // The loan's part would be 1000 - 1200 = -200. It is held at zero, so the debt does not
        // grow while the user is still typing.
        QTest::newRow("interest above") << u"1000"_s << u"1200"_s << qint64(25000050);
        // Before an amount is typed the full balance is shown.
        QTest::newRow("nothing typed") << QString() << QString() << qint64(25000050);
    }
    void whatIsLeftOnTheLoan()
    {
        QFETCH(QString, amount);
        QFETCH(QString, interest);
        QFETCH(qint64, left);
        PlainChoices choices = of(PlainKind::loan, amount, [&](PlainChoices &c) { c.interest = interest; c.loan = u"loan"_s; });
        QCOMPARE(loanLeftAfterPaise(plainBooks(), choices), left);
        choices.loan = u"gone"_s;
        // An unknown loan counts as owing nothing, but the instalment's part still comes off and
        // the result is not held at zero. The first row gives 0 - 80000 = -80000.
        QCOMPARE(loanLeftAfterPaise(plainBooks(), choices), left - 25000050);
    }

    void theChecksStopAtTheFirstFailure_data()
    {
        QTest::addColumn<PlainChoices>("choices");
        QTest::addColumn<std::optional<PlainProblem>>("problem");
        // Both the amount and the ledgers are missing here, and the amount is reported because it
        // is checked first.
        QTest::newRow("no amount and no ledger") << of(PlainKind::credit, u"0"_s)
                                                 << std::optional(PlainProblem::noAmount);
        // "1.2.3" reads as 0 paise, so it is reported as a missing amount and has no problem value
        // of its own.
        QTest::newRow("unreadable amount") << of(PlainKind::draw, u"1.2.3"_s) << std::optional(PlainProblem::noAmount);
        // No loan is chosen either, so this row also fixes the order: the interest is checked
        // before the ledgers.
        QTest::newRow("interest above the instalment")
            << of(PlainKind::loan, u"1,000"_s, [](PlainChoices &c) { c.interest = u"1,200"_s; })
            << std::optional(PlainProblem::interestAbove);
        // A purchase on credit needs both ledgers, so a chosen supplier alone does not pass.
        QTest::newRow("nothing bought")
            << of(PlainKind::credit, u"100"_s, [](PlainChoices &c) { c.supplier = u"fish"_s; })
            << std::optional(PlainProblem::noLedger);
        QTest::newRow("no loan chosen") << of(PlainKind::loan, u"100"_s) << std::optional(PlainProblem::noLedger);
        // Interest equal to the instalment is allowed; only more than the instalment is stopped.
        // An empty optional means that nothing holds the save back.
        QTest::newRow("may be sent")
            << of(PlainKind::loan, u"1000"_s, [](PlainChoices &c) { c.loan = u"loan"_s; c.interest = u"1000"_s; })
            << std::optional<PlainProblem>();
    }
    void theChecksStopAtTheFirstFailure()
    {
        QFETCH(PlainChoices, choices);
        QFETCH(std::optional<PlainProblem>, problem);
        QCOMPARE(plainProblem(plainBooks(), choices), problem);
    }

    void theWordsOfEachKind()
    {
        // One entry for each kind used above: draw, loan, credit, paySup, contra, charges and
        // salary. A new kind has to change this number, and it needs its own rows in the tables
        // above.
        QCOMPARE(plainKinds().size(), 7);
        QCOMPARE(PlainWords::title(plainCtx(Language::En), PlainKind::draw), u"I took money out"_s);
        QCOMPARE(PlainWords::title(plainCtx(Language::Bn), PlainKind::paySup), u"সাপ্লায়ারকে টাকা দিলাম"_s);
        QCOMPARE(PlainWords::sub(plainCtx(Language::En), PlainKind::salary), u"A month’s staff salary, by bank"_s);
        // The name matches the enumerator's spelling and, unlike the title, takes no language.
        QCOMPARE(plainName(PlainKind::paySup), u"paySup"_s);
        QCOMPARE(plainProblemWords(plainCtx(Language::Bn), PlainProblem::noLedger), u"খাতা বাছুন"_s);
    }
};

TOLLORA_TEST_MAIN(PlainRulesTest)
#include "tst_plain_rules.moc"
