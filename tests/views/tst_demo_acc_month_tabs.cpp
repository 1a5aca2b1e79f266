// The expenses, cash and bank and GST sections on the demo service as the owner: today's and this
// month's cash book, the month's expenses with the photo filter, last month's GST for the CA
// printed and its workbook saved and read by openpyxl with its six sheets, and the resort's
// card for a hotel without a GSTIN.

#include "accessible.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "pdf_readers.h"
#include "shoot.h"
#include "test_main.h"

#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/widgets/controls/painted_control.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/reports/book_months.h"
#include "features/accounts/reports/cash_bank_tab.h"
#include "features/accounts/reports/expenses_tab.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// In milliseconds. The QTRY macros return as soon as their condition holds, so a long limit costs
// time only when a check fails.
constexpr int sheetWait = 20000;

// Member order matters: desk is built from demo.baseUrl, so demo comes first, and page is declared
// last so that it is destroyed before the router and the desk whose container it was given.
struct MonthTabsDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    // The single route builds an empty widget, because opened() constructs the accounts page
    // itself and only hands it this router.
    Router router { { Route::page(u"/app/accounts"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts"_s) };
    std::unique_ptr<AccountsPage> page;

    // Signs in, opens the hotel, then builds and shows the page, stopping at the first step that
    // fails. It returns a bool because QVERIFY cannot be used in a function that returns a value;
    // callers wrap the call in QVERIFY instead.
    bool opened(const QString &hotelId, AccTab tab, const QString &email = demoOwnerEmail,
        const QString &name = u"Ananya Sen"_s)
    {
        if (!demo.baseUrl.isValid() || !desk.signedIn(email, name) || !desk.openHotel(hotelId))
            return false;
        page = std::make_unique<AccountsPage>(desk.container, router, tab, std::nullopt, std::nullopt);
        showWithContext(page.get(), { .width = 1280, .height = 1000 });
        QApplication::setActiveWindow(page->window());
        return true;
    }
    // Searches below the page only and gives null when nothing matches, so tests use it for both
    // presence and absence. Sheets are looked up from page->window() instead.
    template <typename T = QWidget> T *find(const QString &key) { return page->findChild<T *>(key); }
    // Pressed as a screen reader presses: the control found by its key anywhere in the window.
    bool press(const QString &key)
    {
        auto *control = page->window()->findChild<PaintedControl *>(key);
        if (!control)
            return false;
        control->tap();
        return true;
    }
};

} // namespace

// Each test builds its own MonthTabsDemo, so no sign-in, chosen period or open sheet carries over
// from one test to the next.
class TestDemoAccMonthTabs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theOwnerReadsTodaysAndThisMonthsCashBook()
    {
        MonthTabsDemo demo;
        QVERIFY(demo.opened(lodgeId, AccTab::cb));
        QTRY_VERIFY_WITH_TIMEOUT(demo.find(u"cb-days"_s), sheetWait);
        // This pointer is kept across the period and ledger changes below, while dayList() is
        // asked for afresh each time.
        auto *tab = demo.find<CashBankTab>(u"CashBankTab"_s);
        QCOMPARE(tab->ledgerInUse(), u"l-cash"_s);
        // Today's block comes first, whatever today holds.
        const QList<CashDay> today = tab->dayList()->days();
        QVERIFY(!today.isEmpty());
        QCOMPARE(today.first().day, tab->period().to);
        QVERIFY(demo.find(u"cb-l-od"_s));
        QVERIFY(demo.press(u"per-month"_s));
        QTRY_VERIFY_WITH_TIMEOUT(tab->period().from.day() == 1 && demo.find(u"cb-days"_s), sheetWait);
        // A cb-days widget alone does not prove the month has loaded, so this also waits for more
        // than one day, testing dayList() for null before reading it.
        QTRY_VERIFY_WITH_TIMEOUT(tab->dayList() && tab->dayList()->days().size() > 1, sheetWait);
        // Each day ends where the next newer one starts.
        const QList<CashDay> days = tab->dayList()->days();
        // Days run newest first, so with three days d takes 0 and 1: days[0].start must equal
        // days[1].end, then days[1].start must equal days[2].end. Writing d + 1 < size keeps the
        // last day from looking past the end.
        for (int d = 0; d + 1 < days.size(); ++d)
            QCOMPARE(days[d].start, days[d + 1].end);
        // The overdrawn OD account: its end of day below zero.
        QVERIFY(demo.press(u"cb-l-od"_s));
        QTRY_VERIFY_WITH_TIMEOUT(tab->ledgerInUse() == u"l-od"_s && tab->dayList(), sheetWait);
        QVERIFY(tab->dayList()->days().first().end < 0);
        // The sign before the rupee symbol is the Unicode minus, not a hyphen, and the match is
        // exact.
        QVERIFY(tab->dayList()->dayLine({ tab->dayList()->days().first().day, 0, 0 }).contains(u"End of day −₹"_s));
        settle();
        saveShot(picture(demo.page.get()), u"acc-demo-cb-od"_s);
    }

    void theOwnerFiltersTheMonthsExpensesWithoutAPhoto()
    {
        MonthTabsDemo demo;
        QVERIFY(demo.opened(lodgeId, AccTab::exp));
        QTRY_VERIFY_WITH_TIMEOUT(demo.find(u"exp-bars"_s), sheetWait);
        // Today's mosquito coils and courier stand without a photo.
        QTRY_VERIFY(demo.find(u"exp-no-photo"_s));
        QVERIFY(demo.find(u"expense-v-e-11"_s));
        QVERIFY(demo.press(u"exp-no-photo"_s));
        QTRY_VERIFY(demo.find<ExpensesTab>(u"ExpensesTab"_s)->photoFilter());
        QTRY_VERIFY(demo.find(u"expense-v-e-13"_s));
        // A plain QVERIFY does not retry, so this absence is checked only after the waits for the
        // filter and the remaining row.
        QVERIFY(!demo.find(u"expense-v-e-27"_s));
        settle();
        saveShot(picture(demo.page.get()), u"acc-demo-exp-no-photo"_s);
    }

    void lastMonthsGstIsPrintedAndSavedForTheCa()
    {
        // An empty result skips only the reading of the workbook at the end; printing and saving
        // are still checked.
        const QString python = pythonWith(u"openpyxl"_s);
        MonthTabsDemo demo;
        QVERIFY(demo.opened(lodgeId, AccTab::gst));
        QTRY_VERIFY_WITH_TIMEOUT(demo.find(u"gst-tiles"_s), sheetWait);
        const AccBooks books = demo.desk.container.read(accBooksProvider).value();
        // Index 1 is the month before the newest. With fewer than two months, value(1) gives an
        // invalid date instead of failing, and the next line catches it.
        const QDate last = bookMonths(books).value(1);
        QVERIFY(last.isValid());
        // The key carries the date in ISO form, so 1 May 2025 would give month-2025-05-01.
        QVERIFY(demo.press(u"month-"_s + last.toString(u"yyyy-MM-dd"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(demo.find(u"gst-tiles"_s) && demo.find(u"acc-print"_s), sheetWait);
        settle();
        saveShot(picture(demo.page.get()), u"acc-demo-gst-last-month"_s);
        QVERIFY(demo.press(u"acc-print"_s));
        QTRY_VERIFY_WITH_TIMEOUT(demo.page->window()->findChild<QWidget *>(u"rp-preview"_s), sheetWait);
        QVERIFY(demo.press(u"rp-paper-a4"_s));
        QVERIFY(demo.press(u"rp-print"_s));
        QTRY_COMPARE_WITH_TIMEOUT(demo.desk.platform.printing->jobs.size(), 1, sheetWait);
        Overlay::close(demo.page->window()->findChild<QWidget *>(u"report-sheet"_s));
        // Waits until the print sheet is really gone, so that the export steps below cannot find
        // controls belonging to it.
        QTRY_VERIFY_WITH_TIMEOUT(!demo.page->window()->findChild<QWidget *>(u"report-sheet"_s), sheetWait);
        // Export for the CA: the workbook.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"gst.xlsx"_s);
        // The answer is set before the export is pressed, so it is in place when the save asks for
        // a path.
        demo.desk.platform.files->answer = path;
        QVERIFY(demo.press(u"gst-export"_s));
        QTRY_VERIFY_WITH_TIMEOUT(demo.page->window()->findChild<QWidget *>(u"rp-save-xlsx"_s), sheetWait);
        QVERIFY(demo.press(u"rp-save-xlsx"_s));
        // A file can exist before its bytes are written, hence the size check as well.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path) && QFileInfo(path).size() > 0, sheetWait);
        if (python.isEmpty())
            QSKIP("openpyxl is not installed");
        const ReaderRun read = runReader(python,
            { u"-c"_s, u"import openpyxl,sys; w=openpyxl.load_workbook(sys.argv[1]); print(len(w.sheetnames)); print('|'.join(w.sheetnames))"_s,
                path });
        QCOMPARE(read.exitCode, 0);
        // The script prints the sheet count on the first line and the names joined by | on the
        // second. Section 0 takes the first line, and trimmed() drops any carriage return.
        QCOMPARE(read.out.section(u'\n', 0, 0).trimmed(), u"6"_s);
        QVERIFY2(read.out.contains(u"GSTR-1 4A"_s), qPrintable(read.out));
    }

    void theResortWithoutAGstinIsToldSo()
    {
        MonthTabsDemo demo;
        QVERIFY(demo.opened(u"mandarmani-grand"_s, AccTab::gst, u"sourav.pal@mandarmanigrand.in"_s, u"Sourav Pal"_s));
        // The notice is awaited first, since before the tab has loaded the two buttons checked
        // below could be absent merely because nothing is drawn yet.
        QTRY_VERIFY_WITH_TIMEOUT(demo.find(u"gst-no-gstin"_s), sheetWait);
        QVERIFY(!demo.find(u"gst-export"_s));
        QVERIFY(!demo.find(u"acc-print"_s));
        settle();
        saveShot(picture(demo.page.get()), u"acc-demo-gst-resort"_s);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file, not in a header.
TOLLORA_TEST_MAIN(TestDemoAccMonthTabs)
#include "tst_demo_acc_month_tabs.moc"
