// A ledger's statement: its words and sums by hand, then on the fake service its period, the
// retry, a live tick that keeps the lines until the answer, the lines as screen readers hear and
// press them, and pictures of it.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"

#include "core/live/live_tick.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/error_box.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/ledgers/statement_rules.h"
#include "features/accounts/ledgers/statement_tab.h"

#include <QJsonArray>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The same pattern scripts the answer on the fake service and lists the requests afterwards, so
// the two must stay one string. Since ":id" stands for whichever ledger is asked, one scripted
// answer serves g1, cash and an id with no ledger.
const QString statementPath = u"/api/v1/hotels/h1/accounts/ledgers/:id/statement"_s;

Ctx statementCtx(Language language = Language::En)
{
    Ctx ctx;
    ctx.language = language;
    return ctx;
}

// Sets the three amounts that closingSums is tested on. The rows and the ledger stay the
// fixture's, so these totals need not agree with the lines and the result suits rule checks, not a
// drawn page.
AccStatement statementWith(double opening, double debit, double credit)
{
    AccStatement statement = AccStatement::fromJson(accStatementJson());
    statement.opening = opening;
    statement.debit = debit;
    statement.credit = credit;
    return statement;
}

// Puts a statement page for one ledger on top of BooksDesk. open() prepares the service, builds
// the page and waits for its lines; the lookups below search the page again on each call and give
// null while the part is not there, so tests can poll them.
struct StatementDesk {
    BooksDesk books;

    // `ledgerAt`: the small books' ledger the answer is about, alone (no joins, dues or look-alikes).
    bool open(const QString &ledgerId, int width = 1280, const QStringList &rights = accountsRights(),
        std::optional<int> ledgerAt = std::nullopt)
    {
        if (!books.open(rights, AccTab::stmt))
            return false;
        if (ledgerAt) {
            // Scripted before the page is built, so the first read already gets it. Only the
            // ledger, its closing and the three emptied lists differ from the g1 answer; the rows
            // stay as they are. Without ledgerAt, the answer already on the service is used.
            QJsonObject answer = accStatementJson();
            answer[u"ledger"_s] = accLedgersJson()[*ledgerAt];
            // The summary words are made from the closing, so it has to follow the chosen ledger's
            // balance. With index 8 the page then reads "We owe ₹3,200", with index 2 "50,000.00
            // Dr".
            answer[u"closing"_s] = accLedgersJson()[*ledgerAt].toObject().value(u"balance"_s);
            for (const char *key : { "joined", "lookAlikes", "dues" })
                answer[QLatin1String(key)] = QJsonArray();
            books.desk.service.on("GET", statementPath, FakeAnswer::json(answer));
        }
        books.page = std::make_unique<AccountsPage>(
            books.desk.container, books.router, AccTab::stmt, std::optional(ledgerId), std::nullopt);
        books.show({ .width = width });
        // A wide page draws a table and a narrow one phone rows, so either ends the wait. A read
        // that fails draws neither and open() returns false after the timeout, which is why the
        // failed-read case below builds its page by hand.
        return QTest::qWaitFor([this] { return tab() && (lines() || books.find<PhoneRows>(u"stmt-lines"_s)); });
    }
    StatementTab *tab() { return books.find<StatementTab>(u"StatementTab"_s); }
    TableRows *lines() { return tab() && tab()->table() ? tab()->table()->table() : nullptr; }
    QList<FakeRequest> asked() { return books.desk.service.requestsTo("GET", statementPath); }
    QString lastPeriod()
    {
        const QList<FakeRequest> all = asked();
        // Gives "from..to" of the latest read, such as "2025-06-01..2025-06-14". With no read yet
        // it is an empty string, which differs from the ".." of a request without dates.
        return all.isEmpty() ? QString() : all.last().queryValue(u"from"_s) + u".."_s + all.last().queryValue(u"to"_s);
    }
};

} // namespace

// The first four tests call the rule functions on fixture data and need no window. The later ones
// build their own StatementDesk, so scripted answers and request counts do not carry over from one
// test to the next.
class StatementTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balanceWordsByGroupAndSide_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("closing");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("accent");
        QTest::newRow("debtor owes") << u"sundry_debtors"_s << 1500.0 << u"Owes us ₹1,500"_s << true;
        // Paise appear in the party words only when there are some: 1500 reads "₹1,500" but 1500.5
        // reads "₹1,500.50". The bank rows below show two decimals even for whole amounts.
        QTest::newRow("debtor owes paise") << u"sundry_debtors"_s << 1500.5 << u"Owes us ₹1,500.50"_s << true;
        QTest::newRow("debtor ahead") << u"sundry_debtors"_s << -800.0 << u"Paid ahead ₹800"_s << false;
        QTest::newRow("debtor nothing") << u"sundry_debtors"_s << 0.0 << u"Nothing due"_s << false;
        // A positive closing is a debit in every group, but its meaning turns with the group: 250
        // in debit is money a supplier was paid ahead, while 1,500 in debit is money a debtor
        // owes.
        QTest::newRow("supplier in debit") << u"sundry_creditors"_s << 250.0 << u"Paid ahead ₹250"_s << false;
        QTest::newRow("supplier owed") << u"sundry_creditors"_s << -3200.25 << u"We owe ₹3,200.25"_s << false;
        QTest::newRow("supplier nothing") << u"sundry_creditors"_s << 0.0 << u"Nothing due"_s << false;
        // Groups that are neither debtors nor creditors get a bare figure with its side. The minus
        // sign becomes "Cr", and zero has no side at all.
        QTest::newRow("bank debit") << u"bank_accounts"_s << 50000.0 << u"50,000.00 Dr"_s << false;
        QTest::newRow("bank credit") << u"bank_accounts"_s << -20.0 << u"20.00 Cr"_s << false;
        QTest::newRow("bank zero") << u"bank_accounts"_s << 0.0 << u"0.00"_s << false;
    }
    void balanceWordsByGroupAndSide()
    {
        QFETCH(QString, group);
        QFETCH(double, closing);
        QFETCH(QString, words);
        QFETCH(bool, accent);
        QCOMPARE(balanceWords(statementCtx(), group, closing), words);
        // The accent belongs to one case only, a debtor with a closing above zero. A supplier or a
        // bank in debit must not get it.
        QCOMPARE(owesUs(group, closing), accent);
    }

    void theOpeningLineSaysWhereItCameFrom()
    {
        const Ctx ctx = statementCtx();
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        AccStatement statement = AccStatement::fromJson(accStatementJson());
        // A copy, so that its opening can be set to zero further down while the books keep theirs.
        AccLedger cash = *books.ledger(u"cash"_s);
        QCOMPARE(openingNote(ctx, books, cash, statement), u"Before the books: Tollora bills and money"_s);
        // "Typed" needs three things at once: an opening that is not from the books, a period
        // starting on 1 April 2025, and a ledger whose own opening is not zero. The checks after
        // it break the date and then the amount, one at a time, and expect an empty note.
        statement.openingFromBooks = false;
        statement.from = QDate(2025, 4, 1);
        QCOMPARE(openingNote(ctx, books, cash, statement), u"Typed"_s);
        QCOMPARE(openingNote(statementCtx(Language::Bn), books, cash, statement), u"লেখা"_s);
        // A period after the books' start never says "Typed".
        statement.from = QDate(2025, 4, 2);
        QCOMPARE(openingNote(ctx, books, cash, statement), QString());
        statement.from = QDate(2025, 4, 1);
        cash.opening = 0;
        QCOMPARE(openingNote(ctx, books, cash, statement), QString());
    }

    // The sums are compared as whole paise, so equality is exact. A negative opening joins the
    // credit side without its sign: -1,000 with 200 Cr gives 120000 paise, and the debit side
    // keeps its 50000.
    void theClosingSumsTakeTheOpeningOnItsSide()
    {
        // A debit opening of 1,000.50 over 500.25 Dr and 200 Cr: 1,500.75 and 200.00.
        QCOMPARE(closingSums(statementWith(1000.5, 500.25, 200)), (ClosingSums { 150075, 20000 }));
        // A credit opening of 1,000: 500.00 and 1,200.00.
        QCOMPARE(closingSums(statementWith(-1000, 500, 200)), (ClosingSums { 50000, 120000 }));
        // A zero opening adds to neither side. 0.1 and 0.2 have no exact binary value, yet must
        // come out as exactly 10 and 20 paise.
        QCOMPARE(closingSums(statementWith(0, 0.1, 0.2)), (ClosingSums { 10, 20 }));
    }

    void aPhoneLineOfNoMoneyShowsNoValueNorType()
    {
        const Ctx ctx = statementCtx();
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        const AccStatement statement = AccStatement::fromJson(accStatementJson());
        const AccLedger guest = *statement.ledger;
        // A copy of the joined receipt line; its credit is cleared below while the statement keeps
        // the original.
        StatementRow line = statement.rows[1];
        const PhoneRowOptions paid = statementPhoneLine(ctx, books, guest, statement, line);
        QCOMPARE(paid.amount, u"3,000.00 Cr"_s);
        // Its joined number, its type and number, its reference and its balance.
        QCOMPARE(paid.sub, u"14-Jun-25 · 98300 12345 · Receipt R-12 · For bill SG/25-26/0007 · Balance 2,600.00 Dr"_s);
        // With the credit gone the line has money on neither side. The amount must then be empty
        // rather than "0.00", and the word "Receipt" must leave the line under it.
        line.credit = 0;
        const PhoneRowOptions none = statementPhoneLine(ctx, books, guest, statement, line);
        QCOMPARE(none.amount, QString());
        QVERIFY(!none.sub.contains(u"Receipt"_s));
        QCOMPARE(statementPhoneLine(ctx, books, guest, statement, statement.rows[0]).amount, u"5,600.00 Dr"_s);
    }

    // Both kinds of period end on 14 June 2025; only the start differs. The guest g1 and the
    // supplier fish start with the year on 1 April, cash with the month on 1 June. An id the books
    // do not know takes the year as well.
    void aPartyOpensOnTheYearAnotherLedgerOnTheMonth()
    {
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        QCOMPARE(statementStart(books, u"g1"_s), (Period { QDate(2025, 4, 1), QDate(2025, 6, 14) }));
        QCOMPARE(statementStart(books, u"fish"_s), (Period { QDate(2025, 4, 1), QDate(2025, 6, 14) }));
        QCOMPARE(statementStart(books, u"unknown"_s), (Period { QDate(2025, 4, 1), QDate(2025, 6, 14) }));
        QCOMPARE(statementStart(books, u"cash"_s), (Period { QDate(2025, 6, 1), QDate(2025, 6, 14) }));

        StatementDesk desk;
        QVERIFY(desk.open(u"g1"_s));
        QCOMPARE(desk.lastPeriod(), u"2025-04-01..2025-06-14"_s);
        // A picked period is asked for, and stays across a live tick.
        QVERIFY(BooksDesk::press(desk.tab()->periodBar()->findChild<QWidget *>(u"per-month"_s)));
        QTRY_COMPARE(desk.lastPeriod(), u"2025-06-01..2025-06-14"_s);
        // The month's lines must be back before the requests are counted, so that the single extra
        // read seen below is the one the tick caused.
        QTRY_VERIFY(desk.lines());
        const qsizetype before = desk.asked().size();
        desk.books.desk.container.notifier(liveTickProvider).bump();
        QTRY_COMPARE(desk.asked().size(), before + 1);
        QCOMPARE(desk.lastPeriod(), u"2025-06-01..2025-06-14"_s);
        QCOMPARE(desk.tab()->period(), (Period { QDate(2025, 6, 1), QDate(2025, 6, 14) }));

        // The service still answers with g1's statement here. That does not matter, because only
        // the period the page asks for is checked.
        StatementDesk cash;
        QVERIFY(cash.open(u"cash"_s));
        QCOMPARE(cash.lastPeriod(), u"2025-06-01..2025-06-14"_s);
    }

    void aTickKeepsTheLinesUntilTheAnswerAndRetryAsksAgain()
    {
        StatementDesk desk;
        QVERIFY(desk.open(u"g1"_s));
        // The pointer is kept to compare later: the same address after a tick shows that the table
        // was updated in place and not built anew.
        TableRows *rows = desk.lines();
        QVERIFY(indexOf(rows, u"stmt-row-v2"_s) >= 0);
        // A held answer freezes the moment between asking and receiving. In it the old lines must
        // still stand and the waiting sign must not appear.
        desk.books.desk.service.on("GET", statementPath, FakeAnswer::hold());
        const qsizetype before = desk.asked().size();
        desk.books.desk.container.notifier(liveTickProvider).bump();
        QTRY_COMPARE(desk.asked().size(), before + 1);
        QCOMPARE(desk.lines(), rows);
        QVERIFY(indexOf(rows, u"stmt-row-v2"_s) >= 0);
        QVERIFY(!desk.books.find(u"acc-wait"_s));
        // A new answer takes the same table in place.
        QJsonObject one = accStatementJson();
        // Only the first row is left, so the disappearance of v2 is the sign that the new answer
        // has reached the table. The tick that brings it comes while the earlier read is still
        // held.
        one[u"rows"_s] = QJsonArray { one[u"rows"_s].toArray()[0] };
        desk.books.desk.service.on("GET", statementPath, FakeAnswer::json(one));
        desk.books.desk.container.notifier(liveTickProvider).bump();
        QTRY_COMPARE(indexOf(rows, u"stmt-row-v2"_s), -1);
        QCOMPARE(desk.lines(), rows);

        // A failed read: the error card; its retry asks again.
        StatementDesk failing;
        failing.books.open(accountsRights(), AccTab::stmt);
        failing.books.desk.service.on("GET", statementPath,
            FakeAnswer::problem(404, u"Not found"_s, u"No such ledger."_s, u"not_found"_s));
        failing.books.page = std::make_unique<AccountsPage>(
            failing.books.desk.container, failing.books.router, AccTab::stmt, std::optional(u"gone"_s), std::nullopt);
        failing.books.show({ .width = 1280 });
        QTRY_VERIFY(failing.books.find(u"acc-wait-failed"_s));
        // The count is taken and the good answer scripted before the click, so the retry accounts
        // for exactly one more request and that request succeeds.
        const qsizetype asked = failing.asked().size();
        failing.books.desk.service.on("GET", statementPath, FakeAnswer::json(accStatementJson()));
        auto *retry = failing.books.page->findChild<ErrorBox *>()->retryButton();
        retry->click();
        QTRY_COMPARE(failing.asked().size(), asked + 1);
        QTRY_VERIFY(failing.lines());
    }

    void theLinesReadAndOpenTheirEntries()
    {
        StatementDesk desk;
        QVERIFY(desk.open(u"g1"_s));
        TableRows *rows = desk.lines();
        // 5,600 of bills less 3,000 received leaves 2,600 in debit, and a debit on a guest's
        // ledger is spoken as owed. The closing line checked below carries the same three figures.
        QTRY_COMPARE(BooksDesk::spoken(desk.books.find(u"stmt-summary"_s)), u"Owes us ₹2,600"_s);
        QVERIFY(desk.books.find(u"stmt-send"_s));
        QVERIFY(desk.books.find(u"stmt-join"_s));
        QVERIFY(desk.books.find(u"stmt-dues"_s));
        // A guest's ledger is the service's: no "Change".
        QVERIFY(!desk.books.find(u"stmt-edit"_s));
        // The endings of these keys are ledger ids: g3 is joined to this guest and can be taken
        // off again, g9 is only offered as a look-alike.
        QVERIFY(desk.books.find(u"stmt-joined-g3"_s));
        QVERIFY(desk.books.find(u"stmt-unjoin-g3"_s));
        QVERIFY(desk.books.find(u"look-alike-g9"_s));
        QVERIFY(itemOf(rows, u"stmt-opening"_s).name.startsWith(u"01-Jun-25, Opening balance, Before the books"_s));
        QCOMPARE(itemOf(rows, u"stmt-row-v1"_s).name,
            u"14-Jun-25, Bill SG/25-26/0007, Booking 41, Sales, 5,600.00, 5,600.00 Dr"_s);
        // The joined ledger's line is marked with its number.
        QCOMPARE(itemOf(rows, u"stmt-mark-v2"_s).name, u"98300 12345"_s);
        QCOMPARE(itemOf(rows, u"stmt-closing"_s).name, u"Closing balance, 5,600.00, 3,000.00, 2,600.00 Dr"_s);
        // One Tab stop; the arrows walk the lines and Enter opens the entry.
        rows->setFocus(Qt::TabFocusReason);
        QVERIFY(pressOnFocus(Qt::Key_Down));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // Enter opens an entry by putting its id in selectedVoucherProvider, so the provider is
        // read instead of looking for a panel.
        QTRY_COMPARE(desk.books.desk.container.read(selectedVoucherProvider), std::optional(u"v2"_s));
        // The faults are joined to one string and compared with an empty one, so a failing run
        // prints what is wrong and not just how many.
        QCOMPARE(accessFaults(desk.books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(desk.tab()).join(u"\n"_s), QString());
    }

    void aSupplierAndABankReadTheirOwnWay()
    {
        StatementDesk supplier;
        // 8 and the bank's 2 are positions in accLedgersJson(). Reordering that fixture would put
        // another ledger behind these pages and change the words expected here.
        QVERIFY(supplier.open(u"fish"_s, 1280, accountsRights(), 8));
        QTRY_COMPARE(BooksDesk::spoken(supplier.books.find(u"stmt-summary"_s)), u"We owe ₹3,200"_s);
        QVERIFY(supplier.books.find(u"stmt-edit"_s));
        QVERIFY(!supplier.books.find(u"stmt-send"_s));
        QVERIFY(!supplier.books.find(u"stmt-join"_s));
        QVERIFY(!supplier.books.find(u"stmt-joined-foot"_s));
        supplier.books.shoot(u"statement-supplier"_s, { .width = 1280 });
        StatementDesk bank;
        QVERIFY(bank.open(u"sbi"_s, 1280, accountsRights(), 2));
        QTRY_COMPARE(BooksDesk::spoken(bank.books.find(u"stmt-summary"_s)), u"50,000.00 Dr"_s);
        QVERIFY(!bank.books.find(u"stmt-dues"_s));
        // Shot after the checks, since this picture is in Bengali and the words above are compared
        // in English.
        bank.books.shoot(u"statement-bank"_s, { .width = 1280, .dark = true, .language = Language::Bn });
        // Without the entry right: no join, no change, no undo, no look-alike.
        StatementDesk viewer;
        QVERIFY(viewer.open(u"g1"_s, 1280, { u"accounts.view"_s }));
        // Sending needs no more than the right to view. Waiting for its button first also makes
        // sure the page is built, as the absence checks below would pass on an empty page.
        QTRY_VERIFY(viewer.books.find(u"stmt-send"_s));
        for (const char *key : { "stmt-join", "stmt-edit", "stmt-unjoin-g3", "look-alike-g9" })
            QVERIFY2(!viewer.books.find(QLatin1String(key)), key);
    }

    // Two widths, two themes and two languages give eight pictures, each from a desk of its own.
    void pictures()
    {
        for (const int width : { 1280, 390 }) {
            for (const bool dark : { false, true }) {
                for (const Language language : { Language::En, Language::Bn }) {
                    StatementDesk desk;
                    QVERIFY(desk.open(u"g1"_s, width));
                    desk.books.shoot(u"statement-guest"_s, { .width = width, .dark = dark, .language = language });
                }
            }
        }
    }
};

// Q_OBJECT stands in a source file here, so the generated .moc has to be included below the class,
// or the test's meta-object is missing at link time.
TOLLORA_TEST_MAIN(StatementTabTest)
#include "tst_statement_tab.moc"
