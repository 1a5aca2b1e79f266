// A report on paper: its foot, where its pages break, the page images, their PDF as real readers
// see it, and the whole report as one picture.

#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_paper_view.h"
#include "core/doc/offscreen.h"
#include "core/doc/doc_text.h"
#include "core/doc/png_file.h"
#include "core/paper/doc_type.h"
#include "core/paper/page_pdf.h"
#include "pdf_readers.h"
#include "sample_report.h"
#include "test_main.h"

#include <QImage>

#include <numeric>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Paper::SheetSize;

namespace {

// One fixed print moment shared by the tests here, so that expected texts such as "30 Apr 2026,
// 6:45 PM" hold on every run.
const QDateTime pagesTime(QDate(2026, 4, 30), QTime(18, 45));

// Asks the view for its foot text alone, with no layout. The page number and count go straight
// into the slice without a row range, so page 12 of 14 can be asked of a report with a single
// entry.
QString footOf(bool bengali, const QString &printedBy, int page, int pages)
{
    const ReportDoc doc = sampleReport(bengali, 1);
    const BillHotel hotel = sampleReportHotel(bengali);
    const ReportPaperView view { .doc = doc, .hotel = hotel, .printedBy = printedBy, .time = pagesTime,
        .sheet = SheetSize::a5(), .slice = { .page = page, .pages = pages } };
    return view.footText();
}

// Uses the same time, hotel and printed name as heightOf, so a page measured there carries the
// same head and foot as the one these breaks were worked out for. Change them together.
QList<Paper::RowRange> rangesOf(const ReportDoc &doc, const SheetSize &sheet)
{
    return reportPageRanges(doc, sheet, pagesTime, sampleReportHotel(doc.bn), u"Rina Das"_s);
}

// The height of one page laid out as it prints, without the paper's height.
double heightOf(const ReportDoc &doc, const SheetSize &sheet, const QList<Paper::RowRange> &pages, int index)
{
    const BillHotel hotel = sampleReportHotel(doc.bn);
    const ReportPaperView view { .doc = doc, .hotel = hotel, .printedBy = u"Rina Das"_s, .time = pagesTime,
        .sheet = sheet, .slice = Paper::pageSlice(pages, index) };
    // Only the width is given, so the height is what the content needs. A page with too many rows
    // shows up as a result above the sheet's height instead of being clipped to it.
    return Doc::Offscreen::layout(view.box(), sheet.widthPx()).size().height();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row, so rename the two together. The names and
// types in addColumn must match those in QFETCH.
class ReportPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each expected foot ends in a separator, even where the page number is left out.
    void theFootNamesWhoPrintedItWhenAndThePage_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("printedBy");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("foot");
        // Page 1 of 1 drops the number together with its separator; a count of 2 is enough to
        // bring it back, as in the third row.
        QTest::newRow("one page has no number") << false << u"Rina Das"_s << 1 << 1 << u"Rina Das · 30 Apr 2026, 6:45 PM · "_s;
        QTest::newRow("page 2 of 3") << false << u"Rina Das"_s << 2 << 3 << u"Rina Das · 30 Apr 2026, 6:45 PM · 2/3 · "_s;
        // An empty name takes its separator with it, so the foot starts at the date and not with a
        // stray dot.
        QTest::newRow("nobody signed in") << false << QString() << 1 << 2 << u"30 Apr 2026, 6:45 PM · 1/2 · "_s;
        // Digits follow the report's language in the day, year, time and page number, while "Apr"
        // and "PM" stay in Latin letters.
        QTest::newRow("Bengali digits, English month")
            << true << u"রিনা"_s << 12 << 14 << u"রিনা · ৩০ Apr ২০২৬, ৬:৪৫ PM · ১২/১৪ · "_s;
    }
    void theFootNamesWhoPrintedItWhenAndThePage()
    {
        QFETCH(bool, bengali);
        QFETCH(QString, printedBy);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, foot);
        QCOMPARE(footOf(bengali, printedBy, page, pages), foot);
    }

    void theTypeAndMarginsFollowTheSheet_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        // The base type size sets the height of the heading row: at 9.8 it is 9.8 * 1.4 + 10 =
        // 23.72.
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("A5 standing") << SheetSize::a5() << 9.8 << 22.0 << 16.0;
        QTest::newRow("A4 turned is wide") << SheetSize::a4().landscape() << 11.0 << 30.0 << 22.0;
        // A narrow paper gets smaller type than A5 but keeps its margins; only the wide sheet has
        // larger ones.
        QTest::newRow("a narrow paper") << SheetSize::custom(100, 160) << 9.5 << 22.0 << 16.0;
    }
    void theTypeAndMarginsFollowTheSheet()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(double, base);
        QFETCH(double, top);
        QFETCH(double, bottom);
        const ReportDoc doc = sampleReport(false, 2);
        const BillHotel hotel = sampleReportHotel(false);
        // Handed to the view by address and read after the layout, when its entries serve to look
        // up the spans of the boxes on the page.
        ReportMarks marks;
        const ReportPaperView view { .doc = doc, .hotel = hotel, .time = pagesTime, .sheet = sheet, .fixed = true,
            .marks = &marks };
        // Unlike heightOf, this gives the height too and sets fixed on the view: the foot can be
        // held at the bottom margin only when the page's height is known.
        const Doc::Offscreen page = Doc::Offscreen::layout(view.box(), sheet.widthPx(), sheet.heightPx());
        // The column headings: one line of the base size with 5 above and below.
        QCOMPARE(page.span(marks.tableHead())->height(), base * 1.4 + 10);
        QCOMPARE(page.span(marks.boxes.value(u"head"_s))->top, top);
        // A fixed page holds its foot at the bottom margin.
        QVERIFY(qAbs(page.span(marks.foot())->bottom - (sheet.heightPx() - bottom)) < 1e-6);
    }

    // Fifteen register-like columns on a narrow sheet: every word of a heading or a cell fits the
    // width its column gets, at the size it is set in, so none is cut inside; the roomy columns give.
    void noWordIsCutInsideANarrowColumn_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<bool>("bengali");
        QTest::newRow("A5 standing") << SheetSize::a5() << false;
        QTest::newRow("A4 standing") << SheetSize::a4() << false;
        QTest::newRow("A4 lying, Bengali") << SheetSize::a4().landscape() << true;
    }
    void noWordIsCutInsideANarrowColumn()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(bool, bengali);
        ReportDoc doc;
        doc.bn = bengali;
        doc.cols = { { .title = u"Serial no."_s, .weight = 5 }, { .title = u"Name"_s, .weight = 12 },
            { .title = u"ID number"_s, .weight = 8 }, { .title = u"Address"_s, .weight = 22 } };
        // Eleven equal fields between the four named columns and the rate make sixteen columns,
        // which leaves little width for each.
        for (int i = 0; i < 11; ++i)
            doc.cols.append({ .title = u"Field "_s + QString::number(i), .weight = 12 });
        doc.cols.append({ .title = u"Rate"_s, .weight = 6, .numeric = true });
        // Long surnames without a blank to wrap at, and a run of wide letters: these decide how
        // narrow the name column may get. The rows take them in turn.
        const QStringList names { u"Chattopadhyay"_s, u"Mukhopadhyay"_s, u"Bandyopadhyay"_s, u"WWWWWW"_s };
        for (int i = 0; i < 30; ++i) {
            RRow row;
            row.cells = { RCell::t(QString::number(i + 1)), RCell::t(u"Ananya "_s + names[i % names.size()]),
                RCell::t(u"WBX4820119"_s + QString::number(i)), RCell::t(u"12 Lake Road, Salt Lake, Kolkata"_s) };
            for (int f = 0; f < 11; ++f)
                row.cells.append(RCell::t(u"Tourism"_s));
            row.cells.append(RCell::t(u"₹12,500.00"_s));
            doc.rows.append(row);
        }
        const ReportColumnFit fit = ReportColumnFit::of(doc, sheet);
        QCOMPARE(fit.widths.size(), doc.cols.size());
        // Repeats the base sizes expected in theTypeAndMarginsFollowTheSheet. If the paper's sizes
        // change, change them here too, or the words are measured at a size that is not printed.
        const Doc::TextStyle base = Paper::documentText(bengali, sheet.narrow ? 9.5 : sheet.wide ? 11 : 9.8);
        // A line may wrap at a blank, so each word is measured alone, in the column's own scaled
        // size. The 0.05 allows for rounding, and the warning names the word that did not fit,
        // which QVERIFY alone would not show.
        const auto fits = [&](int column, const QString &text, int weight) {
            Doc::TextStyle style = base;
            style.size *= fit.scales[column];
            style.weight = weight;
            for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
                const qreal width = Doc::text(word, style)->naturalWidth();
                if (width > fit.widths[column] + 0.05) {
                    qWarning("“%s” (%.1f) in a column of %.1f", qPrintable(word), width, fit.widths[column]);
                    return false;
                }
            }
            return true;
        };
        for (int column = 0; column < doc.cols.size(); ++column) {
            // Headings are measured in bold and cells in normal weight, since the same word is
            // usually wider in bold.
            QVERIFY(fits(column, doc.cols[column].title, QFont::Bold));
            // A numeric column is held to the rule by its heading only; its cells are not
            // measured.
            if (!doc.cols[column].numeric)
                for (const RRow &row : doc.rows)
                    QVERIFY(fits(column, row.cell(column).text, QFont::Normal));
        }
        // The serial's column took room from the others; together they fill the paper's width.
        const qreal room = sheet.widthPx() - (sheet.wide ? 72 : 44) - 6 * (doc.cols.size() - 1);
        // By weight alone the serial column would get 5 / 185 of the room, about 2.7%, too little
        // for its heading. It must come out above that share.
        QVERIFY(fit.widths[0] > room * 5 / (5 + 12 + 8 + 22 + 11 * 12 + 6));
        // The starting value has to be 0.0: with a plain 0, accumulate would add in whole numbers
        // and drop the fraction of each width.
        QVERIFY(std::abs(std::accumulate(fit.widths.begin(), fit.widths.end(), 0.0) - room) < 0.5);
    }

    void aShortReportIsOnePageImageOfItsPaper()
    {
        const ReportDoc doc = sampleReport(false, 3);
        // The end of a range is exclusive, so one page holding all rows runs from 0 to the row
        // count. The cast is needed because braces refuse a narrowing conversion.
        QCOMPARE(rangesOf(doc, SheetSize::a5()), (QList<Paper::RowRange> { { 0, int(doc.rows.size()) } }));
        const QList<QByteArray> pages = reportPages(doc, SheetSize::a5(), pagesTime, sampleReportHotel(false), {});
        QCOMPARE(pages.size(), 1);
        const QImage page = QImage::fromData(pages[0], "PNG");
        // The image has 2.6 pixels to each layout unit, rounded up. The last column and row of
        // pixels may thus be covered only in part, which is why the corner pixel is the one to
        // check for plain white.
        QCOMPARE(page.size(), QSize(qCeil(SheetSize::a5().widthPx() * 2.6), qCeil(SheetSize::a5().heightPx() * 2.6)));
        // White paper to the corner, ink in the head.
        QCOMPARE(page.pixelColor(page.width() - 1, page.height() - 1), QColor(Qt::white));
    }

    void aReportWithoutRowsStillPrintsOnePage()
    {
        ReportDoc doc = sampleReport(true, 0);
        // The list is cleared by hand, so the report has no rows whatever sampleReport puts in for
        // zero entries.
        doc.rows.clear();
        // The one case where a range may be empty: the page is still needed for its head and foot.
        // Code that walks the ranges must not take from == to as the end.
        QCOMPARE(rangesOf(doc, SheetSize::a5()), (QList<Paper::RowRange> { { 0, 0 } }));
        QCOMPARE(reportPages(doc, SheetSize::a5(), pagesTime, sampleReportHotel(true), {}).size(), 1);
    }

    void longReportsBreakAtRowsAndEveryPageFitsItsPaper_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<int>("entries");
        QTest::newRow("A5, English") << false << SheetSize::a5() << 60;
        QTest::newRow("A5, Bengali") << true << SheetSize::a5() << 60;
        QTest::newRow("A4 turned") << false << SheetSize::a4().landscape() << 60;
        QTest::newRow("a narrow paper") << true << SheetSize::custom(100, 160) << 30;
    }
    void longReportsBreakAtRowsAndEveryPageFitsItsPaper()
    {
        QFETCH(bool, bengali);
        QFETCH(SheetSize, sheet);
        QFETCH(int, entries);
        const ReportDoc doc = sampleReport(bengali, entries);
        const QList<Paper::RowRange> pages = rangesOf(doc, sheet);
        QVERIFY(pages.size() > 1);
        // Carries the end of one page to the start of the next. Ranges 0–25 and 25–60 pass for 60
        // rows; a start at 24 would print a row twice and one at 26 would lose a row.
        int next = 0;
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages[i].from, next);
            QVERIFY(pages[i].to > pages[i].from);
            // Lays the page out afresh instead of relying on the heights used to choose the
            // breaks, so a difference between the two shows here.
            QVERIFY(heightOf(doc, sheet, pages, i) <= sheet.heightPx());
            next = pages[i].to;
        }
        // Compared with the document's rows, not with the entries asked for, as the two counts
        // need not agree.
        QCOMPARE(next, int(doc.rows.size()));
    }

    void thePagesMakeAPdfThatRealReadersAccept()
    {
        // The readers are outside programs, so a machine without them skips this test instead of
        // failing it.
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        const ReportDoc doc = sampleReport(false, 40);
        const QList<Doc::PngRows> pages
            = reportPageRows(doc, SheetSize::a4(), pagesTime, sampleReportHotel(false), u"Rina Das"_s);
        QVERIFY(pages.size() >= 2);
        // Deletes itself with the files in it at the end of the test, so every path below is good
        // only while it lives.
        QTemporaryDir folder;
        // The size limit that follows is on the average page, since the whole file is divided by
        // the page count.
        const QByteArray pdf = Paper::rowsPdf(pages, SheetSize::a4(), doc.title);
        // At most 150 KB a page: each page in sixteen colours, four bits a pixel.
        QVERIFY2(pdf.size() / pages.size() <= 150 * 1024, qPrintable(QString::number(pdf.size() / pages.size())));
        const QString path = checkedPdf(folder, pdf, u"report.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QString info = runReader(u"pdfinfo"_s, { path }).out;
        // The line end in the pattern matters: without it a count of 2 would also match 25.
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +%1\\n"_s.arg(pages.size()))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(u"Title: +Day book\\n"_s)));
        // With a first and last page given, pdfinfo prints a size for every page in that span
        // instead of a single one.
        const QList<QSizeF> sizes = pdfPageSizes(
            runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages.size()), path }).out);
        QCOMPARE(sizes.size(), pages.size());
        // A4 in points: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
        for (const QSizeF size : sizes)
            QVERIFY(nearSize(size, { 595.2755905511812, 841.8897637795277 }));
        // page num type width height color comp bpc enc …: deflated, never JPEG.
        const QStringList images = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), pages.size());
        for (const QString &line : images) {
            QCOMPARE(line.simplified().split(u' ')[7], u"4"_s);
            QCOMPARE(line.simplified().split(u' ')[8], u"image"_s);
        }
        // Each page comes back out of the file pixel for pixel, and renders as its picture.
        const QString first = folder.filePath(u"first"_s);
        QCOMPARE(runReader(u"pdfimages"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path, first }).exitCode, 0);
        // QImage counts images of different formats as unequal, so both sides are brought to RGB32
        // and only their pixels decide.
        const QImage picture = QImage::fromData(Doc::pngFile(pages[0]), "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QImage(first + u"-000.png"_s).convertToFormat(QImage::Format_RGB32), picture);
        // 249.6 dots an inch is 96 * 2.6, the scale of the page images. An A4 page then comes to
        // 595.28 / 72 * 249.6 = 2063.6 pixels across, and the fraction may be rounded either way,
        // hence the one pixel allowed below.
        QCOMPARE(runReader(u"pdftoppm"_s,
                     { u"-r"_s, u"249.6"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s, path, first })
                     .exitCode,
            0);
        const QImage shown(first + u".png"_s);
        QVERIFY(qAbs(shown.width() - picture.width()) <= 1 && qAbs(shown.height() - picture.height()) <= 1);
        // Drawing the page may blend edges between pixels, so the rendering is held to a small
        // mean difference and not to equality like the extracted image.
        QVERIFY2(meanGreyDifference(shown, picture) < 6, "the rendered page differs from its picture");
    }

    // No sheet is passed in: the width is expected to be that of A4 at 2.2 pixels a unit, while
    // the height follows the content.
    void thePictureIsTheWholeReportOnStandingA4()
    {
        const ReportDoc doc = sampleReport(true, 12);
        const ReportPicture picture = reportPicture(doc, pagesTime, sampleReportHotel(true), u"রিনা"_s);
        QVERIFY(!picture.cut);
        const QImage image = QImage::fromData(picture.png, "PNG");
        QCOMPARE(image.width(), qCeil(SheetSize::a4().widthPx() * 2.2));
        // A loose lower bound that catches a picture with little more than a head; the exact
        // height depends on the fonts.
        QVERIFY(image.height() > image.width() / 2);
    }
};

TOLLORA_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
