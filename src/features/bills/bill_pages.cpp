#include "bill_pages.h"

#include "core/async/worker.h"
#include "core/doc/doc_error.h"
#include "core/doc/offscreen.h"
#include "core/doc/png_file.h"
#include "core/paper/page_breaks.h"

namespace {

constexpr qreal pageRatio = 2.6;
constexpr qreal pictureRatio = 2.2;
// A bill a little too long for one page is drawn up to this much smaller to stay on it.
constexpr int largestWholeBillTenths = 15;
// A page whose rows still overflow is drawn up to 2.4 times smaller, then at 2.5 and cut.
constexpr int largestPageTenths = 25;

// Lays out bills of one document on one sheet, each layout let go of as soon as it is read.
class PageMaker {
public:
    PageMaker(const BillDoc &doc, const Paper::SheetSize &sheet)
        : doc(doc)
        , sheet(sheet)
        , logo(decodedLogo(doc.logo))
    {
    }

    Doc::Offscreen layout(const Paper::PaperSlice &slice, qreal scale = 1, bool forPrint = false,
        Paper::PaperMarks *marks = nullptr) const
    {
        const Paper::SheetSize paper = sheet.scaledBy(scale);
        // A logo that did not decode is left off rather than decoded again for every layout.
        const BillPaperView view { doc, paper, slice, forPrint, marks, logo.value_or(QImage()) };
        return Doc::Offscreen::layout(view.build(), paper.widthPx(), forPrint ? std::optional(paper.heightPx()) : std::nullopt);
    }

    bool fits(const Paper::PaperSlice &slice, qreal scale = 1) const
    {
        return layout(slice, scale).size().height() <= sheet.heightPx() * scale;
    }

    // The page laid out on paper `scale` times as large and painted that much finer, so its
    // picture keeps the page's pixels while everything on it is drawn smaller.
    QByteArray page(const Paper::PaperSlice &slice, qreal scale) const
    {
        return Doc::pngBytes(layout(slice, scale, true).image(pageRatio / scale));
    }

    std::optional<qreal> onePageScale() const
    {
        // A larger scale only gives the bill more room, so a bill that does not fit at the largest
        // fits at none: a long bill is not laid out whole at every scale in between.
        const Paper::PaperSlice whole = Paper::PaperSlice::whole();
        if (fits(whole))
            return 1.0;
        if (!fits(whole, largestWholeBillTenths / 10.0))
            return std::nullopt;
        for (int tenths = 11; tenths < largestWholeBillTenths; ++tenths)
            if (fits(whole, tenths / 10.0))
                return tenths / 10.0;
        return largestWholeBillTenths / 10.0;
    }

    QList<Paper::RowRange> measuredBreaks() const
    {
        const int rows = int(doc.rows.size());
        Paper::PaperMarks marks;
        const Doc::Offscreen whole = layout(Paper::PaperSlice::whole(), 1, false, &marks);
        if (whole.size().height() <= sheet.heightPx())
            return { { 0, rows } };
        const Paper::MeasuredTable table = Paper::measureTable(whole, marks, rows);
        const qreal paperHeight = whole.size().height();
        // Where the footer begins on a printed page, whose footer sits on the bottom margin.
        const qreal bottom = sheet.heightPx() - (paperHeight - table.foot.bottom) - table.foot.height();
        return Paper::pageBreaks(table.tableHead.bottom, continuationTop(), table.rowHeights, bottom,
            table.tail.bottom - table.tableEnd);
    }

    // Where rows start on a page after the first.
    qreal continuationTop() const
    {
        Paper::PaperMarks marks;
        const Doc::Offscreen probe = layout({ .withHead = false, .withTail = false, .from = 0, .to = 0 }, 1, false, &marks);
        const std::optional<Doc::Span> head = probe.span(marks.tableHead());
        if (!head)
            throw Doc::DocError("the document has no part \"tableHead\" laid out");
        return head->bottom;
    }

    // Each page checked as it prints, giving its last rows on while it overflows.
    QList<Paper::RowRange> settled(QList<Paper::RowRange> ranges) const
    {
        return Paper::settleBreaks(std::move(ranges), sheet.heightPx(), [&](const QList<Paper::RowRange> &pages, int index) {
            return layout(Paper::pageSlice(pages, index)).size().height();
        });
    }

    qreal pageScale(const Paper::PaperSlice &slice) const
    {
        int tenths = 10;
        while (tenths < largestPageTenths && !fits(slice, tenths / 10.0))
            ++tenths;
        return tenths / 10.0;
    }

    QList<BillPage> plan() const
    {
        if (const std::optional<qreal> scale = onePageScale())
            return { { Paper::PaperSlice::whole(), *scale } };
        const QList<Paper::RowRange> ranges = settled(measuredBreaks());
        QList<BillPage> pages;
        for (int k = 0; k < ranges.size(); ++k) {
            const Paper::PaperSlice slice = Paper::pageSlice(ranges, k);
            pages.append({ slice, pageScale(slice) });
        }
        return pages;
    }

    QList<QByteArray> pages() const
    {
        QList<QByteArray> pngs;
        for (const BillPage &planned : plan())
            pngs.append(page(planned.slice, planned.scale));
        return pngs;
    }

    QByteArray picture() const { return Doc::pngBytes(layout(Paper::PaperSlice::whole()).image(pictureRatio)); }

private:
    const BillDoc &doc;
    const Paper::SheetSize sheet;
    const std::optional<QImage> logo;
};

} // namespace

QList<BillPage> billPagePlan(const BillDoc &doc, const Paper::SheetSize &sheet) { return PageMaker(doc, sheet).plan(); }

BillPaperView billPageView(const BillDoc &doc, const Paper::SheetSize &sheet, const BillPage &page)
{
    return { doc, sheet.scaledBy(page.scale), page.slice, true };
}

// A document's layout holds no widget and no shared state, so it is made away from the screen's thread.
QCoro::Task<QList<QByteArray>> billPages(BillDoc doc, Paper::SheetSize sheet)
{
    return onWorker([doc = std::move(doc), sheet] { return PageMaker(doc, sheet).pages(); });
}

QCoro::Task<QByteArray> billPicture(BillDoc doc, Paper::SheetSize sheet)
{
    return onWorker([doc = std::move(doc), sheet] { return PageMaker(doc, sheet).picture(); });
}
