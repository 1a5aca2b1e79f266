/*
 * Checks how a bill is cut into pages, drawn as images, put into a PDF and printed. The layout
 * tests build BillPaperView off the screen and measure its marked parts, so a page plan is held
 * against the real height of the rows and not only against a page count. The image tests run the
 * page tasks to their end and read the PNGs back. The two PDF tests go on from there with outside
 * command-line readers, skip where those are not installed, and share one temporary folder in
 * which each uses its own file names.
 */
#include "features/bills/bill_pages.h"
#include "features/bills/bill_paper_view.h"
#include "features/bills/print_choice.h"
#include "core/doc/offscreen.h"
#include "core/paper/page_format.h"
#include "core/paper/page_pdf.h"
#include "core/platform/platform_registry.h"
#include "core/platform/printing.h"
#include "pdf_readers.h"
#include "sample_bill.h"
#include "shoot.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Paper::SheetSize;

// Both types are columns in the tables below, which addColumn allows only for declared types.
Q_DECLARE_METATYPE(Paper::SheetSize)
Q_DECLARE_METATYPE(PrintChoice)

extern "C" void tollora_register_printing(PluginRegistrar *registrar);

namespace {

// Image pixels for each pixel of the layout: a page laid out 500 wide becomes an image 1300 wide.
constexpr qreal pagePixels = 2.6;

// Gives null until a print dialog is on screen, so the caller can ask again and again while the
// event loop runs. Hidden dialogs are passed over, as one may exist before it is shown.
QPrintDialog *printWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QPrintDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// What a task of the bill's pages or picture made; the test stops when it did not end or failed.
template <typename T> T madeBy(QCoro::Task<T> task)
{
    // The value is read only from a task that has ended. QVERIFY cannot be used here because it
    // leaves with a plain return, and this function has to return a T; so a failure stops the
    // whole program.
    std::optional<T> made = finishes(task) ? valueOf(task) : std::nullopt;
    if (!made)
        qFatal("the bill's pages were not made");
    return *std::move(made);
}

// The most rows of the sample bill that fit one page of `sheet` as they are.
int rowsFillingOnePage(const SheetSize &sheet, const QString &language)
{
    // Measures the bill with one row more than the count so far and stops when that is too high.
    // If 9 rows fit and 10 do not, the loop ends with rows at 9. A single row is taken to fit
    // without being measured.
    int rows = 1;
    while (Doc::Offscreen::layout(BillPaperView { sampleBill({ .rows = rows + 1, .language = language }), sheet }.build(),
               sheet.widthPx())
               .size()
               .height()
        <= sheet.heightPx())
        ++rows;
    return rows;
}

// How high a planned page is laid out, on its paper scaled as planned.
qreal laidOutHeight(const BillDoc &doc, const SheetSize &sheet, const Paper::PaperSlice &slice, qreal scale = 1)
{
    // A scale above 1 enlarges the paper, not the type, so the bill looks smaller once that paper
    // is brought back to the real sheet. Callers must compare the height with the sheet's height
    // times the same scale.
    const SheetSize paper = sheet.scaledBy(scale);
    return Doc::Offscreen::layout(BillPaperView { doc, paper, slice }.build(), paper.widthPx()).size().height();
}

// Writes a plan for failure messages: rows 0 up to 14 at full size read "0-14@1". An end of -1
// means the slice names no last row.
QString planText(const QList<BillPage> &plan)
{
    QStringList pages;
    for (const BillPage &page : plan)
        pages.append(u"%1-%2@%3"_s.arg(page.slice.from).arg(page.slice.to.value_or(-1)).arg(page.scale));
    return pages.join(u' ');
}

// Counts strongly red pixels, looking at every fourth one across and down. That is one pixel in
// sixteen, so a count of 500 stands for about 8000 on the page.
int reddish(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 180 && c.green() < 150 && c.blue() < 150;
        }
    return count;
}

} // namespace

class BillPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void aPaperRecordsEveryPartPagesAreCutBy()
    {
        const BillDoc doc = sampleBill({ .rows = 5 });
        Paper::PaperMarks marks;
        // The view gets a pointer to marks and notes its parts there; span then finds each noted
        // part in the finished layout. So marks can be read only after this line.
        const Doc::Offscreen layout
            = Doc::Offscreen::layout(BillPaperView { doc, SheetSize::a5(), {}, false, &marks }.build(), SheetSize::a5().widthPx());
        // Sorted, so the comparison does not hang on the order in which the container gives its
        // keys.
        QStringList keys = marks.boxes.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList { u"foot"_s, u"head"_s, u"row0"_s, u"row1"_s, u"row2"_s, u"row3"_s, u"row4"_s,
                           u"tableHead"_s, u"tail"_s }));
        for (const QString &key : keys)
            QVERIFY2(layout.span(marks.boxes.value(key)), qPrintable(key));
        // From here on the order down the page is checked: table head, rows, tail, foot. Parts may
        // touch but not overlap where ">=" is used.
        QVERIFY(layout.span(marks.row(0))->top >= layout.span(marks.tableHead())->bottom);
        QVERIFY(layout.span(marks.tail())->top > layout.span(marks.row(4))->bottom);
        QVERIFY(layout.span(marks.foot())->top >= layout.span(marks.tail())->bottom);
    }

    void aLaterPageStartsWithTheContinuationAndCarriesNoTail()
    {
        const BillDoc doc = sampleBill({ .rows = 6 });
        Paper::PaperMarks marks;
        // The end of a slice is not part of it: from 2 to 4 holds rows 2 and 3, as the keys below
        // show.
        const Paper::PaperSlice middle { .withHead = false, .withTail = false, .from = 2, .to = 4, .page = 2, .pages = 3 };
        const Doc::Offscreen layout
            = Doc::Offscreen::layout(BillPaperView { doc, SheetSize::a5(), middle, false, &marks }.build(), SheetSize::a5().widthPx());
        QStringList keys = marks.boxes.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList { u"foot"_s, u"row2"_s, u"row3"_s, u"tableHead"_s }));
        // The continuation line alone stands above the table head.
        Paper::PaperMarks first;
        const Doc::Offscreen whole
            = Doc::Offscreen::layout(BillPaperView { doc, SheetSize::a5(), {}, false, &first }.build(), SheetSize::a5().widthPx());
        // On a first page the head of the bill stands above the table. A table head that starts in
        // less than a quarter of that depth leaves no room for it.
        QVERIFY(layout.span(marks.tableHead())->top < whole.span(first.tableHead())->top / 4);
        // Two rows without head and tail against all six rows with both: less than half the
        // height.
        QVERIFY(laidOutHeight(doc, SheetSize::a5(), middle) < laidOutHeight(doc, SheetSize::a5(), {}) / 2);
    }

    void aPrintedPageIsOneSheetHighWithTheFooterAtItsBottom()
    {
        const SheetSize a5 = SheetSize::a5();
        Paper::PaperMarks marks;
        // One row is far too little to fill the sheet, so the full height must come from the
        // height asked for here, with the footer pushed to the bottom.
        const Doc::Offscreen layout
            = Doc::Offscreen::layout(BillPaperView { sampleBill({ .rows = 1 }), a5, {}, true, &marks }.build(), a5.widthPx(), a5.heightPx());
        QCOMPARE(layout.size(), QSizeF(a5.widthPx(), a5.heightPx()));
        // The bottom margin of A5 paper is 20.
        QVERIFY(qAbs(layout.span(marks.foot())->bottom - (a5.heightPx() - 20)) < 0.01);
    }

    // Forty rows are more than one page of any of these sheets holds, even drawn smaller, so each
    // row of the table has at least one page break to check.
    void pagesBreakWhereTheRowsStopFitting_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("rows");
        QTest::newRow("A5, 40 rows") << SheetSize::a5() << u"en"_s << 40;
        QTest::newRow("A5, 40 rows, Bengali") << SheetSize::a5() << u"bn"_s << 40;
        QTest::newRow("A4, 40 rows") << SheetSize::a4() << u"en"_s << 40;
        QTest::newRow("Letter, 40 rows") << SheetSize::letter() << u"en"_s << 40;
        QTest::newRow("A5 turned, 40 rows") << SheetSize::a5().landscape() << u"en"_s << 40;
        QTest::newRow("own narrow size, 40 rows") << SheetSize::custom(100, 180) << u"bn"_s << 40;
    }
    // Walks through the plan page by page. The slices must join without a gap or a repeated row,
    // only the first carries the head and only the last the tail, and the measured height must
    // bear out each break.
    void pagesBreakWhereTheRowsStopFitting()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(QString, language);
        QFETCH(int, rows);
        const BillDoc doc = sampleBill({ .rows = rows, .language = language });
        const QList<BillPage> plan = billPagePlan(doc, sheet);
        QVERIFY2(plan.size() >= 2, qPrintable(planText(plan)));
        // The row the next page has to start with. It moves to the end of each slice and must come
        // to the full number of rows after the last page.
        int next = 0;
        for (int k = 0; k < plan.size(); ++k) {
            const Paper::PaperSlice &slice = plan[k].slice;
            QCOMPARE(slice.withHead, k == 0);
            QCOMPARE(slice.withTail, k == plan.size() - 1);
            QCOMPARE(slice.page, k + 1);
            QCOMPARE(slice.pages, int(plan.size()));
            QCOMPARE(slice.from, next);
            // Each page must hold at least one row, so a plan can have no page with only a head or
            // a tail.
            QVERIFY(slice.to && *slice.to > slice.from);
            next = *slice.to;
            // Ordinary rows fit their pages as they are, and each page holds as many as it can,
            // but for the one before the last, which may give the tail's page a row.
            QCOMPARE(plan[k].scale, 1.0);
            QVERIFY2(laidOutHeight(doc, sheet, slice) <= sheet.heightPx(), qPrintable(planText(plan)));
            // Leaves out the last two pages. For the others one row more must overflow the sheet;
            // with three pages that is the first page alone, with two pages none.
            if (k + 2 < plan.size()) {
                Paper::PaperSlice longer = slice;
                longer.to = *slice.to + 1;
                QVERIFY2(laidOutHeight(doc, sheet, longer) > sheet.heightPx(), qPrintable(planText(plan)));
            }
        }
        QCOMPARE(next, rows);
    }

    void aFortyRowA5BillTakesThreePages()
    {
        // Fixed counts, unlike the test above: a change in row height or margins that moves a page
        // count shows up here.
        QCOMPARE(billPagePlan(sampleBill({ .rows = 40 }), SheetSize::a5()).size(), 3);
        QCOMPARE(billPagePlan(sampleBill({ .rows = 40 }), SheetSize::a4()).size(), 2);
    }

    void aBillAFewRowsTooLongIsDrawnSmallerOnOnePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Bengali") << u"bn"_s;
    }
    void aBillAFewRowsTooLongIsDrawnSmallerOnOnePage()
    {
        QFETCH(QString, language);
        const SheetSize a5 = SheetSize::a5();
        // A short bill is one whole slice at scale 1: it is neither cut nor enlarged to fill the
        // sheet.
        QCOMPARE(billPagePlan(sampleBill({ .rows = 1, .language = language }), a5), (QList<BillPage> { { {}, 1.0 } }));
        // Found by measuring, as the number of rows that fit differs with the language and would
        // change with the type.
        const int filling = rowsFillingOnePage(a5, language);
        QCOMPARE(billPagePlan(sampleBill({ .rows = filling, .language = language }), a5), (QList<BillPage> { { {}, 1.0 } }));
        // One row too many must not cost a second sheet: the bill stays whole and is drawn on
        // paper up to 1.5 times as large.
        const QList<BillPage> over = billPagePlan(sampleBill({ .rows = filling + 1, .language = language }), a5);
        QCOMPARE(over.size(), 1);
        QVERIFY2(over[0].scale > 1.0 && over[0].scale <= 1.5, qPrintable(planText(over)));
        // The first scale it fits at.
        const BillDoc doc = sampleBill({ .rows = filling + 1, .language = language });
        // The chosen scale must fit and the one 0.1 below must not. With 1.2, say, the bill still
        // has to overflow at 1.1, so it is not drawn smaller than needed.
        QVERIFY(laidOutHeight(doc, a5, {}, over[0].scale) <= a5.heightPx() * over[0].scale);
        QVERIFY(laidOutHeight(doc, a5, {}, over[0].scale - 0.1) > a5.heightPx() * (over[0].scale - 0.1));
    }

    void everyPageImageIsTheSheetAtPagePixels_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // The row names also go into the names of the saved pictures, so they are written without
        // blanks.
        QTest::newRow("a5-en-short") << SheetSize::a5() << u"en"_s << 3 << 1;
        QTest::newRow("a5-bn-short") << SheetSize::a5() << u"bn"_s << 3 << 1;
        QTest::newRow("a5-en-40") << SheetSize::a5() << u"en"_s << 40 << 3;
        QTest::newRow("a5-bn-40") << SheetSize::a5() << u"bn"_s << 40 << 3;
        QTest::newRow("a4-en-short") << SheetSize::a4() << u"en"_s << 3 << 1;
        // Turned A5 is large paper only 148 mm high: even a short bill goes on to a second page.
        QTest::newRow("a5-turned-en-short") << SheetSize::a5().landscape() << u"en"_s << 3 << 2;
        QTest::newRow("narrow-bn-short") << SheetSize::custom(100, 200) << u"bn"_s << 3 << 1;
    }
    void everyPageImageIsTheSheetAtPagePixels()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(QString, language);
        QFETCH(int, rows);
        QFETCH(int, pages);
        const QList<QByteArray> pngs = madeBy(billPages(sampleBill({ .rows = rows, .language = language }), sheet));
        QCOMPARE(pngs.size(), pages);
        for (int k = 0; k < pngs.size(); ++k) {
            const QImage page = QImage::fromData(pngs[k]);
            // Part pixels are rounded up. The tiny amount taken off keeps a product that should be
            // whole, but comes out a hair above, from gaining a pixel: 1300.0000000001 gives 1300,
            // not 1301.
            QCOMPARE(page.width(), int(std::ceil(sheet.widthPx() * pagePixels - 1e-6)));
            QCOMPARE(page.height(), int(std::ceil(sheet.heightPx() * pagePixels - 1e-6)));
            // A page with see-through parts could come out differently on another background.
            QVERIFY(!page.hasAlphaChannel());
            saveShot(page, u"bill-page-%1-%2"_s.arg(QString::fromLatin1(QTest::currentDataTag())).arg(k + 1));
        }
    }

    void theWholeBillPictureIsTheSheetWideAndTheBillTall()
    {
        const BillDoc doc = sampleBill({ .rows = 12, .language = u"bn"_s });
        const QImage picture = QImage::fromData(madeBy(billPicture(doc, SheetSize::a5())));
        QCOMPARE(picture.width(), int(std::ceil(SheetSize::a5().widthPx() * 2.2 - 1e-6)));
        // The height follows the bill and not the sheet, so the picture has neither page breaks
        // nor empty paper below. Its scale is 2.2, less than that of the printed pages.
        QCOMPARE(picture.height(), int(std::ceil(laidOutHeight(doc, SheetSize::a5(), {}) * 2.2 - 1e-6)));
        saveShot(picture, u"bill-picture-bn-12"_s);
    }

    void aCancelledBillCarriesItsStamp_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("standing") << false;
    }
    void aCancelledBillCarriesItsStamp()
    {
        QFETCH(bool, cancelled);
        const QImage page = QImage::fromData(madeBy(billPages(sampleBill({ .cancelled = cancelled }), SheetSize::a5())).first());
        saveShot(page, cancelled ? u"bill-page-cancelled"_s : u"bill-page-standing"_s);
        // The limit works both ways: the stamp must bring more than 500 red samples, and a
        // standing bill with all its other parts must stay at or under that.
        QCOMPARE(reddish(page) > 500, cancelled);
    }

    void aLogoThatIsNoPictureIsLeftOff()
    {
        BillDoc doc = sampleBill();
        const BillDoc without = sampleBill({ .logo = false });
        doc.logo = QByteArray("not a picture");
        // Equal heights show that no gap is left where the logo would have been. The pages must
        // still be made, and on one sheet.
        QCOMPARE(laidOutHeight(doc, SheetSize::a5(), {}), laidOutHeight(without, SheetSize::a5(), {}));
        QCOMPARE(madeBy(billPages(doc, SheetSize::a5())).size(), 1);
    }

    void thePdfOfAThreePageBillReadsBackAsItsPages()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        const QList<QByteArray> pngs = madeBy(billPages(sampleBill({ .rows = 40 }), SheetSize::a5()));
        QCOMPARE(pngs.size(), 3);
        // Three pages in two copies: the PDF must have six pages, which the next checks count.
        const QString path = checkedPdf(dir, Paper::billPdf(pngs, SheetSize::a5(), u"SG/25-26/0007"_s, 2), u"bill.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"6"_s, path }).out;
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +6\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Title: +SG/25-26/0007\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Creator: +Tollora\\n"_s)), qPrintable(info));
        // A5 in points: 148 / 25.4 * 72 = 419.528 and 210 / 25.4 * 72 = 595.276.
        for (const QSizeF &size : pdfPageSizes(info))
            QVERIFY2(nearSize(size, { 419.528, 595.276 }), qPrintable(info));
        // pdfimages puts two heading lines above its list; without dropping them the count would
        // be 8. Six entries mean one image for each page.
        const QStringList images = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 6);

        // Draws only the first three pages, the first copy. 249.6 dots an inch is 96 * 2.6, which
        // gives the PDF page the same size in pixels as the image it was made from.
        QVERIFY(runReader(u"pdftoppm"_s, { u"-r"_s, u"249.6"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"3"_s, path,
                              dir.filePath(u"bill"_s) })
                    .exitCode
            == 0);
        for (int k = 0; k < 3; ++k) {
            const QImage shown(dir.filePath(u"bill-%1.png"_s.arg(k + 1)));
            const QImage page = QImage::fromData(pngs[k]);
            // The reader and the page maker may round a part pixel differently, so one pixel of
            // difference is allowed each way.
            QVERIFY(qAbs(shown.width() - page.width()) <= 1 && qAbs(shown.height() - page.height()) <= 1);
            QVERIFY2(meanGreyDifference(shown, page) < 6, qPrintable(u"page %1 differs from its picture"_s.arg(k + 1)));
        }
    }

    // A Bengali bill printed through the print window to its PDF printer of A4 paper comes out on
    // its own A5 pages, each as its picture.
    void aBengaliBillPrintedOnAnotherPaperReadsAsItsPages()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        // No application sets up the registry here, so the test registers the printing part itself
        // before it can ask for it.
        PlatformRegistry registry;
        tollora_register_printing(registry.registrarFor(u"printing"_s).get());
        Printing *printing = registry.get<Printing>();
        const QList<QByteArray> pngs = madeBy(billPages(sampleBill({ .rows = 40, .language = u"bn"_s }), SheetSize::a5()));
        QList<QImage> pages;
        for (const QByteArray &png : pngs)
            pages << QImage::fromData(png);
        const QString path = dir.filePath(u"printed-bn.pdf"_s);
        // The task is started but not waited for: it ends only after the print window is answered,
        // and that is done by the lines below. Waiting here would never end.
        auto task = printing->printPages(pages, Paper::pageFormat(SheetSize::a5()).layout(), u"Bill"_s);
        QPrintDialog *window = nullptr;
        // Keeps the event loop running until the window shows. The inner brackets mark the
        // assignment as meant; the pointer is used afterwards.
        QTRY_VERIFY((window = printWindow()));
        window->printer()->setOutputFormat(QPrinter::PdfFormat);
        window->printer()->setOutputFileName(path);
        // The printer is set to A4 on purpose, while the pages were handed over with an A5 layout.
        // The sizes checked below must be A5, so the bill's own paper has to win over the
        // window's.
        window->printer()->setPageSize(QPageSize(QPageSize::A4));
        // Closes the window as accepted, so everything on its printer has to be set before this
        // line.
        window->done(QDialog::Accepted);
        QVERIFY(finishes(task));
        QCOMPARE(valueOf(task)->outcome, PrintOutcome::Printed);
        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out;
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +%1\n"_s.arg(pages.size()))), qPrintable(info));
        // Qt gives A5 in whole points, 420 by 595, and not the exact size used for the PDF made
        // directly.
        for (const QSizeF &size : pdfPageSizes(info))
            QVERIFY2(nearSize(size, { 420, 595 }), qPrintable(info));
        // Same resolution as for the direct PDF, so each drawn page can be laid over its picture.
        QVERIFY(runReader(u"pdftoppm"_s, { u"-r"_s, u"249.6"_s, u"-png"_s, path, dir.filePath(u"printed-bn"_s) }).exitCode == 0);
        for (qsizetype k = 0; k < pages.size(); ++k) {
            const QImage shown(dir.filePath(u"printed-bn-%1.png"_s.arg(k + 1)));
            QVERIFY2(meanGreyDifference(shown, pages[k]) < 6, qPrintable(u"page %1 differs from its picture"_s.arg(k + 1)));
        }
        QVERIFY(!saveShot(QImage(dir.filePath(u"printed-bn-1.png"_s)), u"bill-printed-a5-bn-1"_s).isEmpty());
    }

    void thePrintChoiceGivesThePaper_data()
    {
        QTest::addColumn<PrintChoice>("choice");
        QTest::addColumn<SheetSize>("sheet");
        QTest::newRow("a5") << PrintChoice { .paper = u"a5"_s } << SheetSize::a5();
        // Turning swaps the sides: 148 by 210 becomes 210 by 148.
        QTest::newRow("a5 turned") << PrintChoice { .paper = u"a5"_s, .landscape = true } << SheetSize { 210, 148, true, false };
        QTest::newRow("a4") << PrintChoice { .paper = u"a4"_s } << SheetSize::a4();
        QTest::newRow("letter turned") << PrintChoice { .paper = u"letter"_s, .landscape = true } << SheetSize::letter().landscape();
        // A size out of range is moved to the nearest limit, not refused: width 30 goes up to 50
        // and height 800 down to 600.
        QTest::newRow("own size held") << PrintChoice { .paper = u"custom"_s, .width = 30, .height = 800 }
                                       << SheetSize { 50, 600, false, true };
        // For an own size the turn is ignored, since width and height were already given the way
        // they are wanted: 190 by 250 stays so.
        QTest::newRow("own size never turned") << PrintChoice { .paper = u"custom"_s, .landscape = true, .width = 190, .height = 250 }
                                               << SheetSize { 190, 250, true, false };
        // A roll has no sheet of its own, so size() falls back to A5, the same as for a code it
        // does not know.
        QTest::newRow("roll") << PrintChoice { .paper = u"r80"_s } << SheetSize::a5();
        QTest::newRow("unknown") << PrintChoice { .paper = u"b5"_s } << SheetSize::a5();
    }
    void thePrintChoiceGivesThePaper()
    {
        QFETCH(PrintChoice, choice);
        QFETCH(SheetSize, sheet);
        QCOMPARE(choice.size(), sheet);
    }

    void rollsAreTheRollCodesAndA58mmRollHas32Letters()
    {
        QVERIFY(BillPaper::isRoll(u"r80"_s));
        QVERIFY(BillPaper::isRoll(u"r58"_s));
        QVERIFY(!BillPaper::isRoll(u"a5"_s));
        QVERIFY(!BillPaper::isRoll(u"custom"_s));
        QVERIFY((PrintChoice { .paper = u"r58"_s, .rollLetters = 48 }).roll());
        // The 58 mm roll is held at 32 letters even when 48 is set, while the 80 mm roll below
        // takes the number it is given.
        QCOMPARE((PrintChoice { .paper = u"r58"_s, .rollLetters = 48 }).rollWidth(), 32);
        QCOMPARE((PrintChoice { .paper = u"r80"_s, .rollLetters = 42 }).rollWidth(), 42);
    }
};


TOLLORA_TEST_MAIN(BillPagesTest)
#include "tst_bill_pages.moc"
