// Paper printing: the print dialog chooses the printer, then each page image covers its whole page
// (the pages are drawn for the paper's own size, so nothing is stretched).

#include "core/platform/printing.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <qcoro/qcorosignal.h>

namespace {

PrintResult paint(QPrinter &printer, const QList<QImage> &pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintOutcome::Failed, QStringLiteral("The printer could not be opened.")};
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Full-page mode: the painter's origin is the paper's corner, whatever margins the printer keeps.
    const QRectF target(QPointF(0, 0), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return {PrintOutcome::Failed, QStringLiteral("The printer stopped before the last page.")};
        painter.drawImage(target, pages.at(i));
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
        co_return paint(*printer, pages);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_printing(PluginRegistrar *registrar)
{
    registrar->provide(new DialogPrinting);
}
