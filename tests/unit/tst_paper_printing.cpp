// Paper printing through the real plug-in and its print window, answered as a user would by
// picking a PDF printer whose own paper is another: the pages keep the paper they were made for
// and their images keep their shape.

#include "core/paper/page_format.h"
#include "core/platform/platform_registry.h"
#include "core/platform/printing.h"
#include "pdf_readers.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Paper::SheetSize;

extern "C" void tollora_register_printing(PluginRegistrar *registrar);

namespace {

// A page image as the bill pages are made: 2.6 pixels a logical pixel, with a round mark that
// would come out oval on a stretched page.
QImage pageFor(const SheetSize &sheet)
{
    QImage page(QSizeF(sheet.widthPx() * 2.6, sheet.heightPx() * 2.6).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(page.width() / 2.0, page.height() / 3.0), 160, 160);
    return page;
}

QPrintDialog *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class PaperPrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    PlatformRegistry registry;
    Printing *printing = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        tollora_register_printing(registry.registrarFor(u"printing"_s).get());
        printing = registry.get<Printing>();
        QVERIFY(printing);
    }

    void pagesKeepTheirPaperWhateverThePrinterHolds_data()
    {
        QTest::addColumn<SheetSize>("sheet");
        QTest::addColumn<QPageSize>("printerPaper");
        // pdfinfo's words for the page: the printer keeps a standard paper in whole points.
        QTest::addColumn<QString>("page");
        const QPageSize a4(QPageSize::A4);
        QTest::newRow("A5 on a printer of A4") << SheetSize::a5() << a4 << u"420 x 595 pts (A5)"_s;
        QTest::newRow("Letter on a printer of A4") << SheetSize::letter() << a4 << u"612 x 792 pts (letter)"_s;
        QTest::newRow("A4 on a printer of Letter") << SheetSize::a4() << QPageSize(QPageSize::Letter) << u"595 x 842 pts (A4)"_s;
        QTest::newRow("A5 on a roll queue") << SheetSize::a5() << QPageSize(QSizeF(80, 297), QPageSize::Millimeter)
                                            << u"420 x 595 pts (A5)"_s;
        QTest::newRow("A5 lying on a printer of A4") << SheetSize::a5().landscape() << a4 << u"595 x 420 pts (A5)"_s;
    }
    void pagesKeepTheirPaperWhateverThePrinterHolds()
    {
        QFETCH(SheetSize, sheet);
        QFETCH(QPageSize, printerPaper);
        QFETCH(QString, page);
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
        auto task = printing->printPages({ pageFor(sheet), pageFor(sheet) }, Paper::pageFormat(sheet).layout(), u"Bill"_s);
        // The window comes back with a PDF printer of its own paper, as picking a printer does.
        QPrintDialog *window = nullptr;
        QTRY_VERIFY((window = openWindow()));
        window->printer()->setOutputFormat(QPrinter::PdfFormat);
        window->printer()->setOutputFileName(path);
        window->printer()->setPageSize(printerPaper);
        window->printer()->setPageOrientation(QPageLayout::Portrait);
        window->done(QDialog::Accepted);
        QVERIFY(finishes(task));
        QCOMPARE(valueOf(task)->outcome, PrintOutcome::Printed);

        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out;
        for (const QString &number : { u"1"_s, u"2"_s })
            QVERIFY2(info.contains(QRegularExpression(u"Page +"_s + number + u" size: +"_s + QRegularExpression::escape(page))),
                qPrintable(info));
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
        const QStringList images = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 2);
        for (const QString &line : images) {
            const QStringList cells = line.simplified().split(u' ');
            QVERIFY2(cells[12] == cells[13] && qAbs(cells[12].toInt() - 250) <= 1, qPrintable(line));
        }
    }

    void aClosedWindowPrintsNothing()
    {
        auto task = printing->printPages({ pageFor(SheetSize::a5()) }, Paper::pageFormat(SheetSize::a5()).layout(), u"Bill"_s);
        QPrintDialog *window = nullptr;
        QTRY_VERIFY((window = openWindow()));
        window->reject();
        QVERIFY(finishes(task));
        QCOMPARE(valueOf(task)->outcome, PrintOutcome::Cancelled);
    }
};

TOLLORA_TEST_MAIN(PaperPrintingTest)
#include "tst_paper_printing.moc"
