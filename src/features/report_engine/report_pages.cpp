#include "report_pages.h"

#include "report_paper_view.h"

#include "core/async/worker.h"
#include "core/doc/doc_error.h"
#include "core/doc/offscreen.h"
#include "core/doc/page_pool.h"
#include "core/doc/png_file.h"
#include "core/paper/page_breaks.h"
#include "core/paper/page_pdf.h"
#include "features/bills/bill_hotel.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr qreal pageRatio = 2.6;
constexpr qreal pictureRatio = 2.2;

// One report's paper on one sheet; each call lays a slice of it out.
class ReportPaper {
public:
    ReportPaper(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time, const BillHotel &hotel,
        const QString &printedBy)
        : doc(doc), sheet(sheet), time(time), hotel(hotel), printedBy(printedBy), columns(ReportColumnFit::of(doc, sheet))
    { }

    ReportPaperView view(const ReportSlice &slice, bool fixed = false, ReportMarks *marks = nullptr) const
    {
        return { doc, hotel, printedBy, time, sheet, slice, fixed, marks, &columns };
    }
    Doc::Offscreen layout(const ReportSlice &slice, ReportMarks *marks = nullptr) const
    {
        return Doc::Offscreen::layout(view(slice, false, marks).box(), sheet.widthPx());
    }
    Doc::PngRows page(const ReportSlice &slice) const
    {
        const Doc::Offscreen page = Doc::Offscreen::layout(view(slice, true).box(), sheet.widthPx(), sheet.heightPx());
        std::optional<Doc::PngRows> rows = Doc::pageRows(page.image(pageRatio));
        if (!rows)
            throw Doc::DocError("a page is not painted all over");
        return std::move(*rows);
    }

    const ReportDoc &doc;
    const Paper::SheetSize sheet;
    const QDateTime time;
    const BillHotel &hotel;
    const QString printedBy;
    // Worked out once for every page.
    const ReportColumnFit columns;
};

// Where the rows of a report longer than a page break, before each page is checked. What lies
// from the foot's top to the page's end is read off an empty continuation page, which is never
// cut: a whole report past the layout's height cap would make the first pages far too long, and
// the check would then move their rows on one at a time, laying each page out again per row.
QList<Paper::RowRange> firstBreaks(const ReportPaper &paper, const Doc::Offscreen &whole, const ReportMarks &marks)
{
    const Paper::MeasuredTable table = Paper::measureTable(whole, marks, int(paper.doc.rows.size()));
    ReportMarks probeMarks;
    const Doc::Offscreen probe
        = paper.layout({ .withHead = false, .withTail = false, .from = 0, .to = 0, .page = 2, .pages = 2 }, &probeMarks);
    const std::optional<Doc::Span> probeHead = probe.span(probeMarks.tableHead());
    const std::optional<Doc::Span> probeFoot = probe.span(probeMarks.foot());
    if (!probeHead || !probeFoot)
        throw Doc::DocError("the continuation page has no table head or foot");
    // Everything from the foot's top down to the page's end must fit under the rows.
    const double bottom = paper.sheet.heightPx() - (probe.size().height() - probeFoot->top);
    return Paper::pageBreaks(table.tableHead.bottom, probeHead->bottom, table.rowHeights, bottom,
        table.tail.bottom - table.tableEnd);
}

using HeightOf = std::function<double(const QList<Paper::RowRange> &, int)>;

// Every page of the first cut checked at once on the page threads: most fit as cut, and only
// from the first that does not are the pages settled one after another.
int firstTooTall(const QList<Paper::RowRange> &pages, double pageHeight, const HeightOf &heightOf)
{
    std::vector<char> tooTall(pages.size(), 0);
    Doc::onPageThreads(int(pages.size()), [&](int i) {
        tooTall[i] = pages[i].to - pages[i].from > 1 && heightOf(pages, i) > pageHeight;
    });
    return int(std::find(tooTall.begin(), tooTall.end(), 1) - tooTall.begin());
}

QList<Paper::RowRange> breaksOf(const ReportPaper &paper)
{
    const int rows = int(paper.doc.rows.size());
    ReportMarks marks;
    const Doc::Offscreen whole = paper.layout(ReportSlice::whole(), &marks);
    if (whole.size().height() <= paper.sheet.heightPx())
        return { { 0, rows } };
    const QList<Paper::RowRange> cut = firstBreaks(paper, whole, marks);
    const HeightOf heightOf = [&](const QList<Paper::RowRange> &pages, int index) {
        return paper.layout(Paper::pageSlice(pages, index)).size().height();
    };
    const double pageHeight = paper.sheet.heightPx();
    return Paper::settleBreaks(cut, pageHeight, heightOf, firstTooTall(cut, pageHeight, heightOf));
}

} // namespace

QList<Paper::RowRange> reportPageRanges(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy)
{
    return breaksOf(ReportPaper(doc, sheet, time, hotel, printedBy));
}

QList<Doc::PngRows> reportPageRows(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy)
{
    const ReportPaper paper(doc, sheet, time, hotel, printedBy);
    const QList<Paper::RowRange> pages = breaksOf(paper);
    QList<Doc::PngRows> images(pages.size());
    Doc::onPageThreads(int(pages.size()), [&](int i) { images[i] = paper.page(Paper::pageSlice(pages, i)); });
    return images;
}

QList<QByteArray> reportPages(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy)
{
    QList<QByteArray> files;
    for (const Doc::PngRows &rows : reportPageRows(doc, sheet, time, hotel, printedBy))
        files.append(Doc::pngFile(rows));
    return files;
}

ReportPicture reportPicture(const ReportDoc &doc, const QDateTime &time, const BillHotel &hotel,
    const QString &printedBy)
{
    const ReportPaper paper(doc, Paper::SheetSize::a4(), time, hotel, printedBy);
    const Doc::Offscreen whole = paper.layout(ReportSlice::whole());
    return { Doc::pngBytes(whole.image(pictureRatio)), whole.cut() };
}

QCoro::Task<QList<QByteArray>> reportPagesOnWorker(
    ReportDoc doc, Paper::SheetSize sheet, QDateTime time, BillHotel hotel, QString printedBy)
{
    return onWorker([doc = std::move(doc), sheet, time, hotel = std::move(hotel), printedBy = std::move(printedBy)] {
        return reportPages(doc, sheet, time, hotel, printedBy);
    });
}

QCoro::Task<QByteArray> reportPdfOnWorker(
    ReportDoc doc, Paper::SheetSize sheet, QDateTime time, BillHotel hotel, QString printedBy)
{
    return onWorker([doc = std::move(doc), sheet, time, hotel = std::move(hotel), printedBy = std::move(printedBy)] {
        return Paper::rowsPdf(reportPageRows(doc, sheet, time, hotel, printedBy), sheet, doc.title);
    });
}

QCoro::Task<ReportPicture> reportPictureOnWorker(ReportDoc doc, QDateTime time, BillHotel hotel, QString printedBy)
{
    return onWorker([doc = std::move(doc), time, hotel = std::move(hotel), printedBy = std::move(printedBy)] {
        return reportPicture(doc, time, hotel, printedBy);
    });
}
