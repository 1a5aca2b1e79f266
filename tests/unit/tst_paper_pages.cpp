/*
 * Checks the arithmetic that takes a table from measured boxes to numbered pages. measureTable
 * reads row heights and the places of head, tail and foot from an offscreen layout, pageBreaks
 * cuts heights into half-open row ranges, settleBreaks trims such ranges against a page height
 * given by a callback, and pageSlice says what one page carries. Sheet sizes and the print format
 * made from them are tested beside these. The slots share no state and start from hand-made
 * numbers, so a failure in one step does not spread to the tests of the next.
 */
#include "core/doc/doc_column.h"
#include "core/doc/doc_error.h"
#include "core/doc/doc_picture.h"
#include "core/doc/offscreen.h"
#include "core/paper/page_breaks.h"
#include "core/paper/page_format.h"
#include "core/paper/paper_marks.h"
#include "core/paper/sheet_size.h"
#include "test_main.h"

using namespace Qt::StringLiterals;
using Paper::RowRange;
using Paper::SheetSize;

Q_DECLARE_METATYPE(QList<RowRange>)

namespace QTest {
// QCOMPARE prints a failing list through this, for example as (0, 7) (7, 10). QTest releases the
// returned text with delete[], so it has to be a qstrdup copy; the buffer behind qPrintable is
// gone once the statement ends.
template <> char *toString(const QList<RowRange> &ranges)
{
    QStringList parts;
    for (const RowRange &range : ranges)
        parts.append(u"(%1, %2)"_s.arg(range.from).arg(range.to));
    return qstrdup(qPrintable(parts.join(u' ')));
}
} // namespace QTest

namespace {

// The parentheses choose the count-and-value constructor; braces would ask for a list of the two
// numbers instead.
QList<double> rowsOf(int count, double height) { return QList<double>(count, height); }

} // namespace

class PaperPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageBreaksCutAtRows_data()
    {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("tail");
        QTest::addColumn<QList<RowRange>>("pages");
        // First top 300, next top 60, bottom 1000.
        QTest::newRow("no rows") << QList<double>() << 250.0 << QList<RowRange> { { 0, 0 } };
        // Without rows there is nothing to move to another page, so the result is still one page
        // with an empty range, however tall the tail.
        QTest::newRow("no rows, a tail taller than the page") << QList<double>() << 5000.0 << QList<RowRange> { { 0, 0 } };
        QTest::newRow("one row taller than a page") << QList<double> { 2000 } << 250.0 << QList<RowRange> { { 0, 1 } };
        // The tall row cannot share the first page, where 300 + 100 + 2000 passes 1000, and it
        // overflows a later page too. It is placed alone rather than dropped or retried for ever.
        QTest::newRow("a tall row in the middle keeps a page of its own")
            << QList<double> { 100, 2000, 100 } << 250.0 << QList<RowRange> { { 0, 1 }, { 1, 2 }, { 2, 3 } };
        // The first page has 1000 - 300 = 700 for rows, so seven fit. The other three end at 60 +
        // 300 = 360, and the tail brings that to 610, still within the page.
        QTest::newRow("ten rows of 100") << rowsOf(10, 100) << 250.0 << QList<RowRange> { { 0, 7 }, { 7, 10 } };
        // The rows end at exactly 1000, which leaves no space for a tail of 250. The last row
        // moves along with it, so the tail does not stand on a page without rows.
        QTest::newRow("seven rows fill the page exactly, the tail moves the last")
            << rowsOf(7, 100) << 250.0 << QList<RowRange> { { 0, 6 }, { 6, 7 } };
        QTest::newRow("seven rows fill the page exactly, no tail") << rowsOf(7, 100) << 0.0 << QList<RowRange> { { 0, 7 } };
        // 300 + 500 + 200 is exactly 1000: touching the bottom still counts as fitting.
        QTest::newRow("rows and tail fit exactly") << rowsOf(5, 100) << 200.0 << QList<RowRange> { { 0, 5 } };
        QTest::newRow("a lone last row keeps the tail that does not fit")
            << QList<double> { 900 } << 250.0 << QList<RowRange> { { 0, 1 } };
        // A later page has 1000 - 60 = 940 for rows and takes nine of them, against seven on the
        // first: 7 + 9 + 9 + 5 = 30.
        QTest::newRow("later pages start at the next top")
            << rowsOf(30, 100) << 0.0 << QList<RowRange> { { 0, 7 }, { 7, 16 }, { 16, 25 }, { 25, 30 } };
    }
    void pageBreaksCutAtRows()
    {
        QFETCH(QList<double>, heights);
        QFETCH(double, tail);
        QFETCH(QList<RowRange>, pages);
        QCOMPARE(Paper::pageBreaks(300, 60, heights, 1000, tail), pages);
    }

    void settledPagesGiveTheirLastRowsOnUntilEachFits()
    {
        // Pages of rows 100 high under 50 of head, on paper 400 high: three rows fit a page.
        const auto heightOf = [](const QList<RowRange> &pages, int index) {
            return 50 + 100.0 * (pages[index].to - pages[index].from);
        };
        // Five rows are 550 high and four are 450, so the first page stops at three (350). Rows 3
        // and 4 go to the front of the next page, which then holds three rows and fits as well.
        QCOMPARE(Paper::settleBreaks({ { 0, 5 }, { 5, 6 } }, 400, heightOf),
            (QList<RowRange> { { 0, 3 }, { 3, 6 } }));
        // The overfull page is the last one here, so the rows it gives up need a new page: 2 to 7
        // becomes 2 to 5, and 5 to 7 is added.
        QCOMPARE(Paper::settleBreaks({ { 0, 2 }, { 2, 7 } }, 400, heightOf),
            (QList<RowRange> { { 0, 2 }, { 2, 5 }, { 5, 7 } }));
        // A page of one row too tall for the paper keeps it.
        QCOMPARE(Paper::settleBreaks({ { 0, 1 } }, 100, heightOf), (QList<RowRange> { { 0, 1 } }));
        // An empty page has no row to give away, so it stays even though its head of 50 is taller
        // than the paper.
        QCOMPARE(Paper::settleBreaks({ { 0, 0 } }, 10, heightOf), (QList<RowRange> { { 0, 0 } }));
    }

    void eachPageCarriesTheHeadFirstTheTailLastAndItsNumber()
    {
        const QList<RowRange> pages { { 0, 3 }, { 3, 5 }, { 5, 6 } };
        // The index counts from 0 while the page number in the slice counts from 1.
        QCOMPARE(Paper::pageSlice(pages, 0),
            (Paper::PaperSlice { .withHead = true, .withTail = false, .from = 0, .to = 3, .page = 1, .pages = 3 }));
        QCOMPARE(Paper::pageSlice(pages, 1),
            (Paper::PaperSlice { .withHead = false, .withTail = false, .from = 3, .to = 5, .page = 2, .pages = 3 }));
        QCOMPARE(Paper::pageSlice(pages, 2),
            (Paper::PaperSlice { .withHead = false, .withTail = true, .from = 5, .to = 6, .page = 3, .pages = 3 }));
        // Just one field is set, so a single page has to match the defaults of PaperSlice in the
        // others.
        QCOMPARE(Paper::pageSlice({ { 0, 4 } }, 0), (Paper::PaperSlice { .to = 4 }));
    }

    void pageFormatIsThePaperInPointsWithoutMargins_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<QSizeF>("points");
        // Points are millimetres / 25.4 * 72, so 210 gives 595.2755…. The fraction must survive;
        // rounding to the whole points of a standard paper would fail the 1e-9 tolerance below.
        QTest::newRow("A4") << SheetSize::a4() << QSizeF(595.2755905511812, 841.8897637795277);
        QTest::newRow("A5") << SheetSize::a5() << QSizeF(419.52755905511816, 595.2755905511812);
        QTest::newRow("Letter") << SheetSize::letter() << QSizeF(612, 792);
        QTest::newRow("A5 turned") << SheetSize::a5().landscape() << QSizeF(595.2755905511812, 419.52755905511816);
    }
    void pageFormatIsThePaperInPointsWithoutMargins()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(QSizeF, points);
        const Paper::PageFormat format = Paper::pageFormat(sheet);
        QVERIFY2(qAbs(format.points.width() - points.width()) < 1e-9 && qAbs(format.points.height() - points.height()) < 1e-9,
            qPrintable(u"%1 × %2"_s.arg(format.points.width(), 0, 'f', 9).arg(format.points.height(), 0, 'f', 9)));
        QCOMPARE(format.margins, QMarginsF(0, 0, 0, 0));
        // The print window gets the paper in millimetres, which Qt keeps exactly.
        const QSizeF mm = format.layout().fullRect(QPageLayout::Millimeter).size();
        QVERIFY(qAbs(mm.width() - sheet.width) < 1e-6 && qAbs(mm.height() - sheet.height) < 1e-6);
        QCOMPARE(format.layout().margins(), QMarginsF(0, 0, 0, 0));
    }

    void sheetSizesAreWideOrNarrowByTheirWidth_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<SheetSize>("expected");
        QTest::newRow("A4") << SheetSize::a4() << SheetSize { 210, 297, true, false };
        QTest::newRow("Letter") << SheetSize::letter() << SheetSize { 215.9, 279.4, true, false };
        QTest::newRow("A5") << SheetSize::a5() << SheetSize { 148, 210, false, false };
        QTest::newRow("custom 190 is wide") << SheetSize::custom(190, 250) << SheetSize { 190, 250, true, false };
        QTest::newRow("custom 119.9 is narrow") << SheetSize::custom(119.9, 200) << SheetSize { 119.9, 200, false, true };
        // The narrow limit excludes 120 itself: 119.9 is narrow and 120 is not.
        QTest::newRow("custom 120 is neither") << SheetSize::custom(120, 200) << SheetSize { 120, 200, false, false };
        QTest::newRow("A5 turned is wide") << SheetSize::a5().landscape() << SheetSize { 210, 148, true, false };
        // Turning a sheet swaps its sides and works both flags out anew, so 100 × 150 goes from
        // narrow to wide. With A5 at 148 not being wide, this row also holds the wide limit
        // between 148 and 150.
        QTest::newRow("a narrow paper turned is wide") << SheetSize::custom(100, 150).landscape()
                                                        << SheetSize { 150, 100, true, false };
    }
    void sheetSizesAreWideOrNarrowByTheirWidth()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(SheetSize, expected);
        QCOMPARE(sheet, expected);
    }

    void aSheetInLogicalPixelsIsNinetySixAnInch()
    {
        // 210 mm / 25.4 * 96 is 793.7008 pixels. Scaling by 1000 before rounding compares three
        // decimals without a floating-point tolerance.
        QCOMPARE(qRound(SheetSize::a4().widthPx() * 1000), 793701);
        QCOMPARE(qRound(SheetSize::a5().heightPx() * 1000), 793701);
    }

    void measuredRowsComeInRowOrderWhateverTheOrderTheyWereMarked()
    {
        Paper::PaperMarks marks;
        const QList<double> heights { 30, 55, 12, 70 };
        QList<Doc::BoxPtr> rows;
        for (const double height : heights)
            rows.append(Doc::space(height));
        // Marks are made from the last row to the first, so heights that come back in marking
        // order would be reversed. The result of mark is dropped here and the same boxes go into
        // the column, which means the mark has to hold for the box passed in.
        for (int i = int(rows.size()) - 1; i >= 0; --i)
            marks.mark(Paper::PaperMarks::rowKey(i), rows[i]);
        const Doc::Offscreen layout = Doc::Offscreen::layout(
            Doc::column({ marks.mark(u"tableHead"_s, Doc::space(40)), Doc::column(rows), marks.mark(u"tail"_s, Doc::space(25)),
                marks.mark(u"foot"_s, Doc::space(10)) }),
            300);

        const Paper::MeasuredTable table = Paper::measureTable(layout, marks, int(heights.size()));
        QCOMPARE(table.rowHeights, heights);
        QCOMPARE(table.tableHead, (Doc::Span { 0, 40 }));
        QCOMPARE(table.tableEnd, 40 + 30 + 55 + 12 + 70.0);
        QCOMPARE(table.tail.top, table.tableEnd);
        // The rows end at 40 + 167 = 207, the tail of 25 takes that to 232, and the foot adds its
        // 10.
        QCOMPARE(table.foot, (Doc::Span { 232, 242 }));
    }

    void aTableWithoutRowsEndsAtItsHead()
    {
        Paper::PaperMarks marks;
        const Doc::Offscreen layout = Doc::Offscreen::layout(
            Doc::column({ Doc::space(100), marks.mark(u"tableHead"_s, Doc::space(40)), marks.mark(u"tail"_s, Doc::space(25)),
                marks.mark(u"foot"_s, Doc::space(10)) }),
            300);
        const Paper::MeasuredTable table = Paper::measureTable(layout, marks, 0);
        // The end falls back to the bottom of the head, 100 + 40. The space of 100 above shows
        // that positions count from the top of the layout and not from the head.
        QCOMPARE(table.tableEnd, 140.0);
        QVERIFY(table.rowHeights.isEmpty());
    }

    void aMissingPartFailsTheMeasure()
    {
        Paper::PaperMarks marks;
        const Doc::Offscreen layout = Doc::Offscreen::layout(
            Doc::column({ marks.mark(u"tableHead"_s, Doc::space(40)), marks.mark(u"row0"_s, Doc::space(20)),
                marks.mark(u"tail"_s, Doc::space(25)), marks.mark(u"foot"_s, Doc::space(10)) }),
            300);
        // The row was marked with the literal row0, so this also pins the key that the measure
        // looks up for index 0. Asking for two rows then fails on the second, which was not
        // marked.
        QCOMPARE(Paper::measureTable(layout, marks, 1).rowHeights, QList<double> { 20 });
        QVERIFY_THROWS_EXCEPTION(Doc::DocError, Paper::measureTable(layout, marks, 2));
        // A box marked but left out of the view is missing too.
        marks.mark(u"foot"_s, Doc::space(10));
        // Marking foot again puts a new box under the key. The first foot is still in the layout,
        // but it no longer answers for that name.
        QVERIFY_THROWS_EXCEPTION(Doc::DocError, Paper::measureTable(layout, marks, 1));
    }
};

// The moc file is included after the class because its generated code needs the full definition,
// and a Q_OBJECT class declared in a .cpp file does not link without it.
TOLLORA_TEST_MAIN(PaperPagesTest)
#include "tst_paper_pages.moc"
