// Paper printing: the print dialog chooses the printer, the copies and the pages; the paper stays
// the one the pages were drawn for, and each page image goes down at its own size and shape.

#include "core/platform/printing.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace {

// Where a page drawn for `drawnFor` goes on the paper the printer holds: its own size, centred,
// made smaller (never stretched) only when that paper is smaller than the page.
QRectF placed(const QImage &page, const QPageLayout &drawnFor, const QPrinter &printer)
{
    const double dotsPerPoint = printer.resolution() / 72.0;
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size() * dotsPerPoint;
    const double width = drawnFor.fullRect(QPageLayout::Point).width() * dotsPerPoint;
    QSizeF size(width, width * page.height() / page.width());
    size *= std::min({ 1.0, paper.width() / size.width(), paper.height() / size.height() });
    return QRectF(QPointF((paper.width() - size.width()) / 2, (paper.height() - size.height()) / 2), size);
}

PrintResult paint(QPrinter &printer, const QList<QImage> &pages, const QPageLayout &drawnFor)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintOutcome::Failed, QStringLiteral("The printer could not be opened.")};
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Full-page mode: the painter's origin is the paper's corner, whatever margins the printer keeps.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return {PrintOutcome::Failed, QStringLiteral("The printer stopped before the last page.")};
        painter.drawImage(placed(pages.at(i), drawnFor, printer), pages.at(i));
    }
    painter.end();
    return {PrintOutcome::Printed, {}};
}

class DialogPrinting final : public Printing {
public:
    QCoro::Task<QStringList> printers() override { co_return QPrinterInfo::availablePrinterNames(); }

    QCoro::Task<PrintResult> printPages(QList<QImage> pages, QPageLayout layout, QString jobName) override
    {
        if (pages.isEmpty())
            co_return PrintResult{PrintOutcome::Failed, QStringLiteral("There is nothing to print.")};
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setFullPage(true);
        printer->setPageLayout(layout);
        printer->setDocName(jobName);
        QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
        dialog->open();
        const int result = co_await qCoro(dialog.data(), &QDialog::finished);
        if (!dialog)
            co_return PrintResult{PrintOutcome::Cancelled, {}};
        dialog->deleteLater();
        if (result != QDialog::Accepted)
            co_return PrintResult{PrintOutcome::Cancelled, {}};
        // The dialog puts its printer's own paper in; the pages were made for this one. A printer
        // that cannot take it keeps its paper, and the pages are placed on it unstretched.
        printer->setFullPage(true);
        printer->setPageLayout(layout);
        co_return paint(*printer, pages, layout);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_printing(PluginRegistrar *registrar)
{
    registrar->provide(new DialogPrinting);
}
