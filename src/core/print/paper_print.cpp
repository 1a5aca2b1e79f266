/*
 * Decodes the PNG pages, repeats them per copy and awaits the print dialog with the whole list as
 * one job.
 */
#include "paper_print.h"

#include "core/layout/focus_return.h"
#include "core/paper/page_format.h"
#include "core/platform/platform_provider.h"
#include "core/platform/printing.h"

#include <QImage>

#include <stdexcept>

namespace {

QList<QImage> copiesOf(const QList<QByteArray> &pngPages, int copies)
{
    QList<QImage> pages;
    for (const QByteArray &png : pngPages) {
        QImage page;
        // One unreadable page fails the job before the dialog opens, so no partial document is
        // printed.
        if (!page.loadFromData(png, "PNG"))
            throw std::runtime_error("A page could not be read.");
        pages.append(page);
    }
    // Copies come out as whole sets: pages 1 and 2 in two copies give 1, 2, 1, 2. A count of zero
    // or less still gives one set.
    QList<QImage> all;
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        all.append(pages);
    return all;
}

} // namespace

QCoro::Task<bool> printPaperPages(
    ProviderContainer &container, QList<QByteArray> pngPages, Paper::SheetSize sheet, int copies, QString jobName)
{
    Printing *printing = platformPlugin<Printing>(container);
    if (!printing)
        throw std::runtime_error("This computer cannot print.");
    const QList<QImage> pages = copiesOf(pngPages, copies);
    const FocusBackAfterWindow focusBack;
    const PrintResult result = co_await printing->printPages(pages, Paper::pageFormat(sheet).layout(), jobName);
    // Only a failure throws; a cancelled dialog falls through to the comparison and answers false.
    if (result.outcome == PrintOutcome::Failed)
        throw std::runtime_error(result.error.toStdString());
    co_return result.outcome == PrintOutcome::Printed;
}
