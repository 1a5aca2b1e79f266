// The expenses, cash and bank and GST sections on the fake service: each query follows its chips
// and bar, a failed month offers "Try again" (the GST month chips stay usable meanwhile), a
// re-read keeps the figures and their print, the photo filter, what screen readers hear, the Tab
// walk, and pictures of the three sections in both themes and languages.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"

#include "core/live/live_tick.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/form/small_controls.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/reports/cash_bank_tab.h"
#include "features/accounts/reports/expenses_tab.h"
#include "features/accounts/reports/gst_tab.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The fake routes and the log lookups below are both built on this prefix, so an answer and the
// request checked against it always name the same path.
const QString monthTabsBase = u"/api/v1/hotels/h1/accounts"_s;

// Reads one query value from the newest GET logged for the path, so earlier months in the log do
// not matter. With nothing logged it gives "none", which makes a comparison fail with a readable
// word instead of calling last() on an empty list.
QString lastMonthQuery(BooksDesk &books, const QString &path, const QString &key)
{
    const QList<FakeRequest> asked = books.desk.service.requestsTo("GET", monthTabsBase + path);
    return asked.isEmpty() ? u"none"_s : asked.last().queryValue(key);
}

// The status, photo and day are laid over a ready voucher. The day goes into both "day" and "at",
// so the two can never disagree.
QJsonObject expenseItem(const QString &id, const QString &status, bool photo, const QString &day)
{
    QJsonObject item = expenseVoucherJson(id);
    item[u"status"_s] = status;
    // An expense without a photo keeps its photoId key with a JSON null; the key is not left out.
    item[u"photoId"_s] = photo ? QJsonValue(u"ph-"_s + id) : QJsonValue();
    item[u"day"_s] = day;
    item[u"at"_s] = day + u"T09:30:00"_s;
    return item;
}

// June with one expense lacking a photo, one cancelled and one with its photo; two heads.
QJsonObject juneExpenses()
{
    QJsonObject month = accExpensesJson();
    // Only e2 may count as lacking a photo: e1 has one, and e3 lacks one but is cancelled. That is
    // where the 1 on the filter chip comes from.
    month[u"items"_s] = QJsonArray { expenseItem(u"e1"_s, u"ok"_s, true, u"2025-06-14"_s),
        expenseItem(u"e2"_s, u"ok"_s, false, u"2025-06-03"_s), expenseItem(u"e3"_s, u"cancelled"_s, false, u"2025-06-02"_s) };
    // Power has an amount but a count of 0, so its line has no number of times to show, and its
    // bar would be almost nothing beside tea's 481.
    month[u"heads"_s] = QJsonArray { QJsonObject { { u"ledgerId"_s, u"tea"_s }, { u"amount"_s, 481 }, { u"count"_s, 2 } },
        QJsonObject { { u"ledgerId"_s, u"power"_s }, { u"amount"_s, 2 }, { u"count"_s, 0 } } };
    // The total matches the heads, 481 + 2 = 483.
    month[u"total"_s] = 483;
    return month;
}

// Money in goes to the debit side and money out to the credit side, as the books see a cash
// ledger. The balance is the one after this line, and the caller has to work it out.
QJsonObject cashLineJson(const QString &id, const QString &day, double in, double out, double balance)
{
    QJsonObject voucher = receiptVoucherJson(id);
    voucher[u"day"_s] = day;
    voucher[u"at"_s] = day + u"T11:40:00"_s;
    return { { u"voucher"_s, voucher }, { u"debit"_s, in }, { u"credit"_s, out }, { u"balance"_s, balance },
        { u"from"_s, QJsonValue::Null } };
}

// The running balance is consistent: 12000 + 3000 = 15000, then 15000 − 240.5 = 14759.5. Both
// lines fall on 12 June, which leaves the period's last day, the 14th, without a line. Change an
// amount and the balances after it, and the day line expected in the test, must change too.
QJsonObject cashStatementJson()
{
    QJsonObject statement = accStatementJson();
    statement[u"ledger"_s] = QJsonValue::Null;
    statement[u"lookAlikes"_s] = QJsonArray();
    statement[u"joined"_s] = QJsonArray();
    statement[u"opening"_s] = 12000;
    statement[u"rows"_s] = QJsonArray { cashLineJson(u"c1"_s, u"2025-06-12"_s, 3000, 0, 15000),
        cashLineJson(u"c2"_s, u"2025-06-12"_s, 0, 240.5, 14759.5) };
    return statement;
}

// The second bill is a copy of the first with its own id and number and no guest state, so a row
// is also tried with that value null. toArray() gives a copy, which is why the list is written
// back into the month.
QJsonObject gstMonthWithTwo()
{
    QJsonObject month = gstMonthJson();
    QJsonArray b2b = month[u"b2b"_s].toArray();
    QJsonObject second = b2b.first().toObject();
    second[u"id"_s] = u"bl3"_s;
    second[u"number"_s] = u"SG/25-26/0010"_s;
    second[u"guestState"_s] = QJsonValue::Null;
    b2b.append(second);
    month[u"b2b"_s] = b2b;
    return month;
}

// The names are sorted so that a comparison does not depend on the order of the widgets. Only
// chips below the given root are seen, so one group can be checked apart from the page's other
// chips. The root must not be null.
QStringList pickedChips(QWidget *root)
{
    QStringList on;
    for (PickChip *chip : root->findChildren<PickChip *>())
        if (chip->look() == PickLook::on)
            on << chip->objectName();
    on.sort();
    return on;
}

} // namespace

// Each test builds its own BooksDesk, so no answer or logged request passes from one to the next.
// The answers are registered after open() and before show(), and the first check after show()
// waits, because the figures arrive later.
class AccMonthTabsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theExpensesFollowTheirMonthAndThePhotoFilter()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::exp));
        books.desk.service.on("GET", monthTabsBase + u"/expenses"_s, FakeAnswer::json(juneExpenses()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"exp-bars"_s));
        // No month chip has been pressed yet, so this is the month the section asks for by itself.
        QCOMPARE(lastMonthQuery(books, u"/expenses"_s, u"month"_s), u"2025-06"_s);
        // The heads: a count, the group at 0, a sliver of bar.
        auto *tea = books.find<ExpenseHeadLine>(u"exp-head-tea"_s);
        QCOMPARE(tea->words().sub, u"2 times"_s);
        // The largest head fills the bar: 481 / 481 = 1.
        QCOMPARE(tea->words().share, 1.0);
        auto *power = books.find<ExpenseHeadLine>(u"exp-head-power"_s);
        QCOMPARE(power->words().sub, u"indirect_expenses"_s);
        // The true share would be 2 / 481, about 0.004; the expected 0.02 is a least width that
        // keeps a small head visible.
        QCOMPARE(power->words().share, 0.02);
        QCOMPARE(BooksDesk::spoken(tea), u"Tea and snacks, 2 times, ₹481"_s);
        // One stands without a photo; the cancelled one never counts.
        auto *chip = books.find<PickChip>(u"exp-no-photo"_s);
        QVERIFY(chip);
        // The first 19 characters are exactly "Without a photo · 1"; whatever the chip says after
        // the count is not checked here.
        QCOMPARE(BooksDesk::spoken(chip).left(19), u"Without a photo · 1"_s);
        QTRY_VERIFY(books.find(u"acc-print"_s));
        QVERIFY(BooksDesk::press(chip));
        // The chip is looked up by name on every poll, and for null first, so the wait does not
        // lean on the pointer taken before the press.
        QTRY_VERIFY(books.find<PickChip>(u"exp-no-photo"_s) && books.find<PickChip>(u"exp-no-photo"_s)->look() == PickLook::on);
        QVERIFY(books.find(u"expense-e2"_s));
        QVERIFY(!books.find(u"expense-e1"_s));
        auto *rows = books.find<TableCard>(u"exp-table"_s)->table();
        // indexOf gives -1 for a row that is not there. The cancelled e3 lacks a photo too, yet
        // the filter leaves it out.
        QCOMPARE(indexOf(rows, u"exp-row-e3"_s), -1);
        QVERIFY(indexOf(rows, u"exp-row-e2"_s) >= 0);
        // Off again: the whole month, the cancelled one muted.
        QVERIFY(books.press(u"exp-no-photo"_s));
        QTRY_VERIFY(indexOf(books.find<TableCard>(u"exp-table"_s)->table(), u"exp-row-e3"_s) >= 0);
        // The row is taken by its position, so rows added above it in the table would move this
        // index.
        QVERIFY(books.find<TableCard>(u"exp-table"_s)->table()->row(3).muted);
        // Another month is read; the filter stays off.
        QVERIFY(books.press(u"month-2025-05-01"_s));
        // The fake sends the June figures for any month, so only the logged query can show that
        // May was asked for.
        QTRY_COMPARE(lastMonthQuery(books, u"/expenses"_s, u"month"_s), u"2025-05"_s);
        QTRY_VERIFY(books.find(u"exp-bars"_s));
        QCOMPARE(pickedChips(books.find(u"month-chips"_s)), QStringList { u"month-2025-05-01"_s });
        // The faults are joined and compared with an empty text, so a failure prints the whole
        // list and not just a count. The Tab walk is checked in the same way.
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(books.find(u"ExpensesTab"_s)).join(u"\n"_s), QString());
    }

    void aFailedMonthOffersTryAgain()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::exp));
        books.desk.service.on("GET", monthTabsBase + u"/expenses"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"The books are busy"_s, u"busy"_s));
        books.show({ .width = 390 });
        QTRY_VERIFY(books.find(u"acc-wait-failed"_s));
        // The whole body waits, the month chips too.
        QVERIFY(!books.find(u"month-chips"_s));
        // Registering the route again replaces the refusal, so the next read succeeds. The retry
        // button is then what has to start that read.
        books.desk.service.on("GET", monthTabsBase + u"/expenses"_s, FakeAnswer::json(juneExpenses()));
        QVERIFY(BooksDesk::press(books.page->findChild<ErrorBox *>()->retryButton()));
        QTRY_VERIFY(books.find(u"exp-today"_s));
        // On a phone today comes first.
        QVERIFY(books.find(u"exp-today"_s)->y() < books.find(u"exp-bars"_s)->y());
        // At 390 wide the table of the wide layout is not built at all; it is not merely hidden.
        QVERIFY(!books.find(u"exp-table"_s));
    }

    void theCashBookFollowsItsLedgerAndPeriod()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::cb));
        // The :id in the route makes one answer serve every ledger. Which ledger was asked for can
        // be told only from the request log.
        books.desk.service.on("GET", monthTabsBase + u"/ledgers/:id/statement"_s, FakeAnswer::json(cashStatementJson()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"cb-days"_s));
        auto *tab = books.find<CashBankTab>(u"CashBankTab"_s);
        // Both ends are 14 June, so the period before any press is a single day.
        QCOMPARE(books.sent("GET", u"/ledgers/cash/statement"_s).last().queryValue(u"from"_s), u"2025-06-14"_s);
        QCOMPARE(books.sent("GET", u"/ledgers/cash/statement"_s).last().queryValue(u"to"_s), u"2025-06-14"_s);
        // Cash first; its chip chosen, with the books' balance.
        QStringList order;
        // Unlike in pickedChips the names stay unsorted here, because the order itself is under
        // test.
        for (PickChip *chip : books.find(u"cb-ledgers"_s)->findChildren<PickChip *>())
            order << chip->objectName();
        QCOMPARE(order.first(), u"cb-cash"_s);
        QCOMPARE(pickedChips(books.find(u"cb-ledgers"_s)), QStringList { u"cb-cash"_s });
        QVERIFY(BooksDesk::spoken(books.find(u"cb-cash"_s)).contains(u"₹14,760"_s));
        // The period's last day with nothing, then the 12th.
        CashDayList *list = tab->dayList();
        // The statement has lines on one day only; the second entry is the empty last day of the
        // period.
        QCOMPARE(list->days().size(), 2);
        QVERIFY(list->dayLine({ QDate(2025, 6, 14), 0, 0 }).endsWith(u"Nothing in this period."_s));
        // The numbers beside the date pick the statement's two lines; for the 14th they picked
        // none. The line then adds up as 12,000 + 3,000 − 240.50 = 14,759.50.
        QCOMPARE(list->dayLine({ QDate(2025, 6, 12), 0, 2 }),
            u"Start of day ₹12,000 · In +₹3,000 · Out −₹240.50 · End of day ₹14,759.50"_s);
        QVERIFY(itemOf(list, u"cb-row-c2"_s).pressable);
        QVERIFY(itemOf(list, u"cb-row-c2"_s).name.contains(u"240.50"_s));
        // Another ledger, another period.
        QVERIFY(books.press(u"cb-sbi"_s));
        // This wait also makes last() below safe, since the list of sbi requests is then not
        // empty.
        QTRY_VERIFY(!books.sent("GET", u"/ledgers/sbi/statement"_s).isEmpty());
        QTRY_VERIFY(books.find(u"cb-days"_s));
        QVERIFY(books.press(u"per-month"_s));
        // An sbi request for the old period is already logged, so the check has to wait until a
        // newer one becomes the last.
        QTRY_COMPARE(books.sent("GET", u"/ledgers/sbi/statement"_s).last().queryValue(u"from"_s), u"2025-06-01"_s);
        // Changing the period must not throw the choice back to cash.
        QTRY_COMPARE(tab->ledgerInUse(), u"sbi"_s);
        QCOMPARE(pickedChips(books.find(u"cb-ledgers"_s)), QStringList { u"cb-sbi"_s });
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        // While a statement fails the chips and the bar stay.
        books.desk.service.on("GET", monthTabsBase + u"/ledgers/:id/statement"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"The books are busy"_s, u"busy"_s));
        // UPI has not been opened before in this test, so there is no earlier statement of it to
        // show, and the failure takes the place of the days.
        QVERIFY(books.press(u"cb-upi"_s));
        QTRY_VERIFY(books.find(u"acc-wait-failed"_s));
        QVERIFY(books.find(u"cb-cash"_s));
        QVERIFY(books.find(u"per-month"_s));
    }

    void theGstMonthFollowsItsChipsAndKeepsItsFigures()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::gst));
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::json(gstMonthWithTwo()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"gst-tiles"_s));
        QCOMPARE(lastMonthQuery(books, u"/gst"_s, u"month"_s), u"2025-06"_s);
        QCOMPARE(BooksDesk::spoken(books.find(u"gst-tile-1"_s)), u"Bills, 5, —"_s);
        // The tax agrees with the taxable value in the next check: 5% of ₹29,200 is ₹1,460, split
        // into two halves of ₹730.
        QCOMPARE(BooksDesk::spoken(books.find(u"gst-tile-3"_s)), u"CGST + SGST, ₹1,460, ₹730 + ₹730"_s);
        QCOMPARE(BooksDesk::spoken(books.find(u"gst-tile-2"_s)), u"Taxable value, ₹29,200, 5% · SAC 996311, 996331"_s);
        auto *b2b = books.find<TableCard>(u"gst-b2b"_s)->table();
        // This is the added bill with no guest state; its row must still open.
        QVERIFY(itemOf(b2b, u"gst-b2b-bl3"_s).pressable);
        QTRY_VERIFY(books.find(u"acc-print"_s));
        // Print or send is offered with the answer.
        QVERIFY(books.find(u"gst-export"_s));
        // A failed month: the chips stay usable.
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"The books are busy"_s, u"busy"_s));
        QVERIFY(books.press(u"month-2025-05-01"_s));
        QTRY_VERIFY(books.find(u"acc-wait-failed"_s));
        QCOMPARE(lastMonthQuery(books, u"/gst"_s, u"month"_s), u"2025-05"_s);
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::json(gstMonthWithTwo()));
        // The way back is the June chip and not the retry button, which proves that the chips work
        // while the month has failed.
        QVERIFY(books.press(u"month-2025-06-01"_s));
        QTRY_VERIFY(books.find(u"gst-tiles"_s));
        // A re-read keeps the figures on screen.
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::hold());
        // The widget itself is remembered. The comparison after the re-read is by address, so
        // tiles rebuilt with equal figures would fail it.
        QWidget *tiles = books.find(u"gst-tiles"_s);
        const qsizetype before = books.desk.service.requestsTo("GET", monthTabsBase + u"/gst"_s).size();
        books.desk.container.notifier(liveTickProvider).bump();
        // The held answer leaves the read unfinished. Waiting until it is logged matters: without
        // that, the checks below could pass before any re-read had begun. One tick must cause
        // exactly one read.
        QTRY_COMPARE(books.desk.service.requestsTo("GET", monthTabsBase + u"/gst"_s).size(), before + 1);
        QCOMPARE(books.find(u"gst-tiles"_s), tiles);
        // A first read may show the waiting view, but a re-read with figures on screen must not.
        QVERIFY(!books.find(u"acc-wait"_s));
        // Its print is made from the figures on screen.
        QVERIFY(books.find(u"acc-print"_s));
        QVERIFY(books.find(u"gst-export"_s));
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(books.find(u"GstTab"_s)).join(u"\n"_s), QString());
    }

    void aHotelWithoutAGstinIsToldSo()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::gst));
        QJsonObject month = gstMonthJson();
        month[u"hasGstin"_s] = false;
        // The month still carries its other figures, so it is the missing GSTIN that takes away
        // the tiles, the export and the print, not an empty month.
        month[u"plainBills"_s] = 7;
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::json(month));
        books.show({ .width = 390 });
        QTRY_VERIFY(books.find(u"gst-no-gstin"_s));
        QVERIFY(!books.find(u"gst-export"_s));
        QVERIFY(!books.find(u"gst-tiles"_s));
        QVERIFY(!books.find(u"acc-print"_s));
        books.shoot(u"acc-gst-no-gstin"_s, { .width = 390, .language = Language::Bn });
    }

    void theGstTilesStandFourARowFrom900()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::gst));
        books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::json(gstMonthWithTwo()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find<GstTiles>(u"gst-tiles"_s));
        auto *tiles = books.find<GstTiles>(u"gst-tiles"_s);
        // The tiles are resized directly because their own width decides the layout, not the
        // page's. This tries the last width below the limit and then the limit itself.
        tiles->resize(899, tiles->heightForWidth(899));
        QCOMPARE(tiles->perRow(), 2);
        // Four tiles at two a row make two rows, with one gap between them.
        QCOMPARE(tiles->heightForWidth(899), 2 * GstTile::height + GstTiles::gap);
        tiles->resize(900, tiles->heightForWidth(900));
        QCOMPARE(tiles->perRow(), 4);
        // The fourth tile at the top edge shows that all four share the first row.
        QCOMPARE(books.find(u"gst-tile-4"_s)->y(), 0);
    }

    void picturesOfTheThreeTabs()
    {
        // The three answers are registered whichever section is open, and the wait accepts the
        // mark of any of them, so one body serves all three sections.
        for (const AccTab tab : { AccTab::exp, AccTab::cb, AccTab::gst }) {
            BooksDesk books;
            QVERIFY(books.open(accountsRights(), tab));
            books.desk.service.on("GET", monthTabsBase + u"/expenses"_s, FakeAnswer::json(juneExpenses()));
            books.desk.service.on(
                "GET", monthTabsBase + u"/ledgers/:id/statement"_s, FakeAnswer::json(cashStatementJson()));
            books.desk.service.on("GET", monthTabsBase + u"/gst"_s, FakeAnswer::json(gstMonthWithTwo()));
            books.show({ .width = 1280 });
            QTRY_VERIFY(books.find(u"exp-bars"_s) || books.find(u"cb-days"_s) || books.find(u"gst-tiles"_s));
            const QString name = tab == AccTab::exp ? u"acc-exp"_s : tab == AccTab::cb ? u"acc-cb"_s : u"acc-gst"_s;
            QList<int> widths { 390, 1280 };
            // The GST section gets two more widths, one on each side of 900. With two themes and
            // two languages that makes 16 pictures for it and 8 for each of the others.
            if (tab == AccTab::gst)
                widths << 899 << 900;
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn })
                    for (const int width : widths)
                        books.shoot(name, { .width = width, .height = 1400, .dark = dark, .language = language });
        }
    }
};

// The class has Q_OBJECT and is declared in a .cpp, so its moc output must be included after it
// for the test to link.
TOLLORA_TEST_MAIN(AccMonthTabsTest)
#include "tst_acc_month_tabs.moc"
