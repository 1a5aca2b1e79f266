// Paper printing: the print dialog chooses the printer, then each page image fills its page.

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
    const QRectF target = printer.pageLayout().paintRectPixels(printer.resolution());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return {PrintOutcome::Failed, QStringLiteral("The printer stopped before the last page.")};
        const QImage &page = pages.at(i);
        const QSizeF fitted = QSizeF(page.size()).scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF(0, 0), fitted), page);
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
