/*
 * Times the making of PDFs: papers are laid out offscreen, drawn to PNG pages and joined by
 * Paper::billPdf. The paper figures start from a sample paper, the bill figures from a bill record
 * that billPages turns into pages in a coroutine. Each figure keeps the PDF of its last run, or of
 * its longest document, as a file once the timing is over.
 */
#include "doc_figure.h"

#include "core/doc/offscreen.h"
#include "core/doc/png_file.h"
#include "core/paper/page_pdf.h"
#include "features/bills/bill_pages.h"
#include "kept_files.h"
#include "sample_bill.h"
#include "sample_paper.h"
#include "wait.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal pageRatio = 2.6;
constexpr int rowsPerA4Page = 16;

// The PNG of one page of `paper`, laid out at its sheet's size.
QByteArray pagePng(const SamplePaper &paper)
{
    Paper::PaperMarks marks;
    const Doc::Offscreen layout
        = Doc::Offscreen::layout(samplePaper(paper, marks), paper.sheet.widthPx(), paper.sheet.heightPx());
    return Doc::pngBytes(layout.image(pageRatio));
}

// The PDF of `pages` A4 pages of rows, page by page.
QByteArray a4Pdf(int pages)
{
    QList<QByteArray> pngs;
    for (int page = 0; page < pages; ++page) {
        // Rows run from `from` up to the next page's `from`: of 10 pages, the second takes 16 to
        // 32. The first page has the head and the last the tail, so a single page has both.
        const Paper::PaperSlice slice { .withHead = page == 0, .withTail = page == pages - 1, .from = page * rowsPerA4Page,
            .to = (page + 1) * rowsPerA4Page, .page = page + 1, .pages = pages };
        pngs.append(pagePng({ .sheet = Paper::SheetSize::a4(), .rows = pages * rowsPerA4Page, .slice = slice }));
    }
    return Paper::billPdf(pngs, Paper::SheetSize::a4(), u"Report"_s);
}

// The A5 PDF of the sample bill of `rows` rows, from its record on.
QByteArray billA5Pdf(int rows)
{
    // Shared with the coroutine, which fills it when the pages are ready. Both are passed as
    // parameters, not captured, because a coroutine keeps its parameters while the lambda object
    // is gone after the call. The optional tells unfinished from an empty list.
    auto pages = std::make_shared<std::optional<QList<QByteArray>>>();
    [](BillDoc doc, std::shared_ptr<std::optional<QList<QByteArray>>> into) -> QCoro::Task<> {
        *into = co_await billPages(std::move(doc), Paper::SheetSize::a5());
    }(sampleBill({ .rows = rows }), pages);
    // qFatal ends the program, so the pages are there whenever the next line is reached.
    if (!spinUntil([&] { return pages->has_value(); }, std::chrono::seconds(30)))
        qFatal("the bill's pages were not made");
    return Paper::billPdf(**pages, Paper::SheetSize::a5(), u"SG/25-26/0007"_s);
}

} // namespace

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

QList<FigureLine> measureDocPdfA5(const RunPlan &plan)
{
    const SamplePaper paper;
    QByteArray png;
    QByteArray pdf;
    const QList<double> runs = repeat(plan, [&] {
        return millisecondsOf([&] {
            png = pagePng(paper);
            pdf = Paper::billPdf({ png }, paper.sheet, u"24-25/0042"_s);
        });
    });
    keepFile(u"doc-a5.png"_s, png);
    keepFile(u"doc-a5.pdf"_s, pdf);
    return { summarise(u"doc.pdf.a5"_s, u"ms"_s, runs) };
}

// The ratio is near 10 when the time grows with the pages alone.
QList<FigureLine> measureDocPdfPages(const RunPlan &plan)
{
    QByteArray ten;
    const FigureLine one = summarise(u"doc.pdf.pages.1"_s, u"ms"_s, repeat(plan, [] { return millisecondsOf([] { a4Pdf(1); }); }));
    const FigureLine tens
        = summarise(u"doc.pdf.pages.10"_s, u"ms"_s, repeat(plan, [&] { return millisecondsOf([&] { ten = a4Pdf(10); }); }));
    keepFile(u"doc-a4-10-pages.pdf"_s, ten);
    return { one, tens, ratioOf(u"doc.pdf.pages.10.ratio"_s, tens, one) };
}

// 3 rows stand for the one-page bill and 40 for the three-page one; the page counts are not
// checked here, so a change to the bill's layout may call for other row counts.
QList<FigureLine> measureBillPdfA5(const RunPlan &plan)
{
    QByteArray one;
    QByteArray three;
    const FigureLine onePage = summarise(u"bill.pdf.a5"_s, u"ms"_s,
        repeat(plan, [&] { return millisecondsOf([&] { one = billA5Pdf(3); }); }));
    const FigureLine threePages = summarise(u"bill.pdf.a5.3pages"_s, u"ms"_s,
        repeat(plan, [&] { return millisecondsOf([&] { three = billA5Pdf(40); }); }));
    keepFile(u"bill-a5.pdf"_s, one);
    keepFile(u"bill-a5-3-pages.pdf"_s, three);
    return { onePage, threePages, ratioOf(u"bill.pdf.a5.3pages.ratio"_s, threePages, onePage) };
}
