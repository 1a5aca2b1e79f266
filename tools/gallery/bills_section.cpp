// The paper bill: a short one whole and each page of a three-page one, in the page's language.

#include "gallery_page.h"
#include "gallery_sections.h"
#include "sample_bill.h"

#include "core/theme/ctx.h"
#include "core/widgets/fitted_paper.h"
#include "features/bills/bill_pages.h"

using namespace Qt::StringLiterals;

namespace {

// The width on screen of one fitted page; the height is worked out from it.
constexpr int pageWidth = 360;

// Fixes the paper at the given width and at the height it reports for that width, so the sheet
// keeps its own proportions in a cell.
QWidget *fittedTo(FittedPaper *paper, int width)
{
    paper->setFixedSize(width, paper->heightForWidth(width));
    return paper;
}

// Takes the page plan for the whole document, then builds one paper per planned page. The number
// of widgets follows from the plan, so more rows in the bill can add pages without a change here.
QList<QWidget *> pagesOf(const BillDoc &doc, const Paper::SheetSize &sheet)
{
    QList<QWidget *> pages;
    for (const BillPage &page : billPagePlan(doc, sheet)) {
        const BillPaperView view = billPageView(doc, sheet, page);
        pages.append(fittedTo(new FittedPaper(view.build(), view.sheet.widthPx(), view.sheet.heightPx()), pageWidth));
    }
    return pages;
}

} // namespace

GallerySection billsSection()
{
    return { u"bills"_s, [](const Ctx &ctx) -> QWidget * {
                // The bill carries its language as a code of its own, so it is set from the
                // context to match the rest of the page.
                const QString language = ctx.language == Language::Bn ? u"bn"_s : u"en"_s;
                const Paper::SheetSize a5 = Paper::SheetSize::a5();
                auto *page = new GalleryPage;
                const BillDoc shortBill = sampleBill({ .rows = 3, .language = language });
                // This paper gets no fixed size, unlike the ones below: addWide stretches it, so
                // it shows how FittedPaper behaves at each gallery width.
                page->addWide(u"FittedPaper · a short A5 bill"_s, { new FittedPaper(BillPaperView { shortBill, a5 }.build(), a5.widthPx()) },
                    { 24, 24, 24, 24 });
                page->addRow(u"Pages of a 40-row A5 bill"_s, pagesOf(sampleBill({ .rows = 40, .language = language }), a5),
                    pageWidth + 20, { 12, 12, 12, 12 });
                // The two bills differ only in the flag that is set; the row count stays at the
                // sample's default.
                page->addRow(u"A cancelled bill · an old copy"_s,
                    { fittedTo(new FittedPaper(BillPaperView { sampleBill({ .language = language, .cancelled = true }), a5 }.build(),
                                   a5.widthPx()),
                          pageWidth),
                        fittedTo(new FittedPaper(BillPaperView { sampleBill({ .language = language, .oldCopy = true }), a5 }.build(),
                                     a5.widthPx()),
                            pageWidth) },
                    pageWidth + 20, { 12, 12, 12, 12 });
                return page;
            } };
}
