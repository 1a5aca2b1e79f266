/*
 * Builds PDFs from page pictures through billPdf, pagesPdf and rowsPdf, then has separate
 * command-line readers judge them. A test makes PNG bytes, images or Doc::PngRows from a plain
 * fill or a painted sample bill, writes the PDF through checkedPdf, and asks pdfinfo for pages and
 * sizes, pdfimages for how pictures are stored, or pdftoppm for how a page looks. All tests write
 * into one temporary directory, so each test needs file names of its own; the data rows of one
 * test overwrite each other's files. The last tests cover input that must throw or still give a
 * page.
 */
#include "core/doc/doc_error.h"
#include "core/doc/offscreen.h"
#include "core/doc/png_file.h"
#include "core/paper/page_pdf.h"
#include "pdf_readers.h"
#include "sample_paper.h"
#include "shoot.h"
#include "test_main.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Paper::SheetSize;

namespace {

// One flat colour lets a single pixel tell which page it came from. The default 200 by 280 is
// close to the shape of an A-series sheet.
QImage solid(QColor colour, QSize size = { 200, 280 })
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The picture of a whole A5 sample bill at the page ratio.
QImage samplePage()
{
    Paper::PaperMarks marks;
    const SamplePaper paper;
    const Doc::Offscreen layout
        = Doc::Offscreen::layout(samplePaper(paper, marks), paper.sheet.widthPx(), paper.sheet.heightPx());
    // Laid out in logical pixels at 96 an inch, A5 is about 559 by 794; at 2.6 the picture is
    // about 1454 by 2064 device pixels.
    return layout.image(2.6);
}

} // namespace

class PagePdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString written(const QByteArray &pdf, const QString &name) { return checkedPdf(dir, pdf, name); }

private Q_SLOTS:
    void initTestCase()
    {
        // A QSKIP inside initTestCase skips every test of the class, not just this function.
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
    }

    void anA5BillIsOnePageOfItsExactSizeWithItsTitleAndCreator()
    {
        const QByteArray png = Doc::pngBytes(samplePage());
        const QByteArray pdf = Paper::billPdf({ png }, SheetSize::a5(), u"24-25/0042"_s);
        // The page is opaque paper, so its PNG rows go into the PDF as they are, undecoded.
        const std::optional<Doc::PngRows> rows = Doc::plainPngRows(png);
        QVERIFY(rows && pdf.contains(rows->deflated));
        const QString path = written(pdf, u"a5.pdf"_s);
        QVERIFY(!path.isEmpty());
        // Given a page range, pdfinfo prints a size for each page, which pdfPageSizes reads. A
        // range past the last page is cut to the pages there are, so a second page would show up
        // here.
        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out;
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +1\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Title: +24-25/0042\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Creator: +Tollora\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"CreationDate: +\\S"_s)), qPrintable(info));
        const QList<QSizeF> sizes = pdfPageSizes(info);
        QCOMPARE(sizes.size(), 1);
        // A5 is 148 by 210 mm; at 72 points to 25.4 mm that is 419.528 by 595.276 points.
        QVERIFY2(nearSize(sizes[0], { 419.528, 595.276 }), qPrintable(info));
    }

    void copiesRepeatThePagesInOrder()
    {
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
        QList<QByteArray> pages;
        for (const QColor &colour : colours)
            pages.append(Doc::pngBytes(solid(colour)));
        const QString path = written(Paper::billPdf(pages, SheetSize::a4(), u"Report"_s, 2), u"copies.pdf"_s);
        QVERIFY(!path.isEmpty());
        QVERIFY(runReader(u"pdfinfo"_s, { path }).out.contains(QRegularExpression(u"Pages: +6\\n"_s)));

        // Four dots an inch makes an A4 page about 33 by 47 pixels, enough to read the colour at
        // its middle.
        QVERIFY(runReader(u"pdftoppm"_s, { u"-r"_s, u"4"_s, u"-png"_s, path, dir.filePath(u"copy"_s) }).exitCode == 0);
        for (int page = 1; page <= 6; ++page) {
            // pdftoppm pads page numbers to the width of the last one; with six pages that is one
            // digit, so the names run from copy-1 to copy-6. Ten pages or more would need copy-01.
            const QImage shown(dir.filePath(u"copy-%1.png"_s.arg(page)));
            QVERIFY(!shown.isNull());
            const QColor seen = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            // Copies come as whole sets: page 5 gives 4 % 3 = 1, green. Copies made page by page
            // would put a second red on page 2 and fail there.
            const QColor meant = colours[(page - 1) % 3];
            QVERIFY2(qAbs(seen.red() - meant.red()) + qAbs(seen.green() - meant.green()) + qAbs(seen.blue() - meant.blue()) < 8,
                qPrintable(u"page %1 is %2"_s.arg(page).arg(seen.name())));
        }
    }

    void pagesOfMixedSizesKeepTheirOwnSizes()
    {
        const QList<Paper::PdfPage> pages {
            { SheetSize::a4(), { { solid(Qt::white) } } },
            { SheetSize::a5(), { { solid(Qt::white) } } },
            { SheetSize::a5().landscape(), { { solid(Qt::white) } } },
            { SheetSize::letter(), { { solid(Qt::white) } } },
        };
        const QString path = written(Paper::pagesPdf(pages, u"Mixed"_s), u"mixed.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"4"_s, path }).out;
        const QList<QSizeF> sizes = pdfPageSizes(info);
        QCOMPARE(sizes.size(), 4);
        QVERIFY2(nearSize(sizes[0], { 595.276, 841.89 }), qPrintable(info));
        QVERIFY2(nearSize(sizes[1], { 419.528, 595.276 }), qPrintable(info));
        // Landscape swaps the two sides of A5. Letter, next, is 8.5 by 11 inches, so 612 by 792
        // points.
        QVERIFY2(nearSize(sizes[2], { 595.276, 419.528 }), qPrintable(info));
        QVERIFY2(nearSize(sizes[3], { 612, 792 }), qPrintable(info));
    }

    void pageImagesAreLosslessAndAPhotoMayStayJpeg()
    {
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(QColor(180, 120, 90));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "JPEG"));
        // The photo is given both as a decoded image and as its JPEG bytes; those bytes are what
        // allows it to stay a JPEG. The grey picture beside it has none and must be stored without
        // loss.
        const QList<Paper::PdfPage> pages {
            { SheetSize::a4(), { { solid(Qt::white) } } },
            { SheetSize::a4(),
                { { QImage::fromData(jpeg), QRectF(20, 20, 80, 60), jpeg }, { solid(Qt::gray, { 400, 60 }), QRectF(20, 85, 170, 25) } } },
        };
        const QString path = written(Paper::pagesPdf(pages, u"Register"_s), u"register.pdf"_s);
        QVERIFY(!path.isEmpty());
        // The first two lines of the list are the column titles and a rule of dashes; each line
        // after them is one picture.
        const QStringList lines = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(lines.size(), 3);
        // page num type width height color comp bpc enc …
        const auto encoding = [&](int i) { return lines[i].simplified().split(u' ')[8]; };
        // Counted from 0, field 8 is the encoding. pdfimages says "image" for plain pixel data,
        // which may be deflated, and "jpeg" for JPEG data.
        QCOMPARE(encoding(0), u"image"_s);
        QCOMPARE(encoding(1), u"jpeg"_s);
        QCOMPARE(encoding(2), u"image"_s);
        // An smask line would be a separate alpha picture. The fills use a format with an alpha
        // channel but are opaque, so none may be written.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(u"smask"_s), qPrintable(line));
    }

    void aRenderedPageMatchesThePictureItCameFrom()
    {
        const QImage page = samplePage();
        saveShot(page, u"pdf-sample-a5-page"_s);
        const QString path = written(Paper::billPdf({ Doc::pngBytes(page) }, SheetSize::a5(), u"Match"_s), u"match.pdf"_s);
        QVERIFY(!path.isEmpty());
        // 2.6 pixels a logical pixel at 96 a inch.
        QVERIFY(runReader(u"pdftoppm"_s, { u"-r"_s, u"249.6"_s, u"-png"_s, u"-singlefile"_s, path, dir.filePath(u"match"_s) }).exitCode == 0);
        const QImage shown(dir.filePath(u"match.png"_s));
        // One pixel either way allows for rounding the sheet's size to whole pixels, once in the
        // layout and once in pdftoppm.
        QVERIFY(qAbs(shown.width() - page.width()) <= 1 && qAbs(shown.height() - page.height()) <= 1);
        QVERIFY2(meanGreyDifference(shown, page) < 6,
            "the rendered page differs from its picture");
    }

    void aPageIsKeptInTheFewestBytesThatHoldIt_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<QString>("colour");
        QImage greys = solid(Qt::white);
        greys.fill(QColor(0x80, 0x80, 0x80));
        QImage few = solid(Qt::white);
        QImage many = solid(Qt::white);
        for (int y = 0; y < 280; ++y)
            for (int x = 0; x < 200; ++x) {
                // Three colours in all: the top 100 rows, then the left 50 columns of the rest,
                // then white.
                few.setPixel(x, y, y < 100 ? 0xFF16243Au : x < 50 ? 0xFFE07A10u : 0xFFFFFFFFu);
                // Green runs through 0 to 255 and red through 0 to 199, so there are 200 × 256 =
                // 51200 colours, far more than a palette of 256 can hold.
                many.setPixel(x, y, qRgb(x, y % 256, 40));
            }
        QTest::newRow("no colour: grey") << greys << u"gray"_s;
        QTest::newRow("three colours: a palette") << few << u"index"_s;
        QTest::newRow("many colours: colour") << many << u"rgb"_s;
    }

    void aPageIsKeptInTheFewestBytesThatHoldIt()
    {
        QFETCH(QImage, page);
        QFETCH(QString, colour);
        const std::optional<Doc::PngRows> rows = Doc::opaqueRows(page);
        QVERIFY(rows);
        const QString path = written(Paper::rowsPdf({ *rows }, SheetSize::a5(), u"Kinds"_s), u"kinds.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QStringList lines = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(lines.size(), 1);
        // Field 5 is the colour kind as pdfimages names it: gray, index or rgb.
        QCOMPARE(lines[0].simplified().split(u' ')[5], colour);
        QCOMPARE(runReader(u"pdfimages"_s, { u"-png"_s, path, dir.filePath(u"kind"_s) }).exitCode, 0);
        const QImage out(dir.filePath(u"kind-000.png"_s));
        // QImage's comparison takes images of different formats as unequal, so both sides are
        // brought to RGB32 first.
        QCOMPARE(out.convertToFormat(QImage::Format_RGB32), page.convertToFormat(QImage::Format_RGB32));
        // The same rows as a PNG file decode to the same pixels and go back into a PDF undecoded.
        const QByteArray png = Doc::pngFile(*rows);
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), page.convertToFormat(QImage::Format_RGB32));
        // Equal deflated bytes show that the trip through a PNG file did not compress the rows
        // again.
        QCOMPARE(Doc::plainPngRows(png)->deflated, rows->deflated);
    }

    void aPrintedPageIsKeptInSixteenColoursThatThePdfHoldsExactly_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<bool>("exact");
        QImage few = solid(Qt::white);
        for (int y = 0; y < 280; ++y)
            for (int x = 0; x < 200; ++x)
                few.setPixel(x, y, y < 100 ? 0xFF16243Au : x < 50 ? 0xFFE07A10u : 0xFFFFFFFFu);
        QTest::newRow("three colours: as they are") << few << true;
        // Not expected to come back exactly, so this row is held only to the share of equal pixels
        // counted below.
        QTest::newRow("a painted bill: its inks and edges") << samplePage() << false;
    }

    void aPrintedPageIsKeptInSixteenColoursThatThePdfHoldsExactly()
    {
        QFETCH(QImage, page);
        QFETCH(bool, exact);
        const std::optional<Doc::PngRows> rows = Doc::pageRows(page);
        QVERIFY(rows);
        QCOMPARE(rows->bits, 4);
        // Four bits index at most 16 colours, and the palette takes three bytes for each: 48 bytes
        // at most.
        QVERIFY(rows->palette.size() <= 16 * 3);
        const QImage picture = QImage::fromData(Doc::pngFile(*rows), "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), page.size());
        if (exact)
            QCOMPARE(picture, page.convertToFormat(QImage::Format_RGB32));
        // The paper, and most of the page, keep their own colour.
        const QImage original = page.convertToFormat(QImage::Format_RGB32);
        qint64 same = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                same += picture.pixel(x, y) == original.pixel(x, y);
        // The cast comes first so that the whole product is worked out in 64 bits. For a 200 by
        // 280 page more than 50400 of the 56000 pixels must be unchanged.
        QVERIFY(same > qint64(page.width()) * page.height() * 9 / 10);
        const QString path = written(Paper::rowsPdf({ *rows }, SheetSize::a5(), u"Sixteen"_s), u"sixteen.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QStringList fields = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts).mid(2)[0].simplified().split(u' ');
        QCOMPARE(fields[5], u"index"_s);
        // Field 7 is the bits per component; 4 shows that the indexes were not widened to a byte
        // each.
        QCOMPARE(fields[7], u"4"_s);
        QCOMPARE(runReader(u"pdfimages"_s, { u"-png"_s, path, dir.filePath(u"sixteen"_s) }).exitCode, 0);
        // Compared with the sixteen-colour picture, not with the original page: colours may be
        // lost in pageRows, but none on the way into the PDF.
        QCOMPARE(QImage(dir.filePath(u"sixteen-000.png"_s)).convertToFormat(QImage::Format_RGB32), picture);
        QCOMPARE(Doc::plainPngRows(Doc::pngFile(*rows))->bits, 4);
    }

    void aDocumentAlwaysHasAPage()
    {
        // No pages at all is an error, while zero copies of one page, below, still gives that page
        // once.
        QVERIFY_THROWS_EXCEPTION(Doc::DocError, Paper::pagesPdf({}, u"Empty"_s));
        const QString path = written(Paper::billPdf({ Doc::pngBytes(solid(Qt::white)) }, SheetSize::a5(), u"None"_s, 0), u"zero.pdf"_s);
        QVERIFY(runReader(u"pdfinfo"_s, { path }).out.contains(QRegularExpression(u"Pages: +1\\n"_s)));
    }

    void aPageImageThatDoesNotDecodeFailsTheDocument()
    {
        // Bytes that are no picture must throw, not leave a blank page in the document.
        QVERIFY_THROWS_EXCEPTION(Doc::DocError, Paper::billPdf({ QByteArray("not a picture") }, SheetSize::a5(), u"Bad"_s));
    }
};

TOLLORA_TEST_MAIN(PagePdfTest)
#include "tst_page_pdf.moc"
