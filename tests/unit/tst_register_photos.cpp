// The register given with ID photos, read back by the real readers: qpdf and pdfinfo for the PDF,
// openpyxl for the workbook with its pictures.

#include "core/paper/sheet_size.h"
#include "features/guests/register/register_photos.h"
#include "core/doc/offscreen.h"
#include "core/paper/page_pdf.h"
#include "features/bills/bill_hotel.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_paper_view.h"
#include "jpeg_picture.h"
#include "pdf_readers.h"
#include "sample_report.h"
#include "test_languages.h"
#include "test_main.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Run with "python -c" and the workbook's path as its argument, it prints one JSON object with the
// sheet names and, per sheet, the cell values, the frozen cell and the pictures. A picture is its
// zero-based row and column, then its width and height in pixels; 9525 file units make one pixel
// at 96 per inch. Reading both a start cell and a size works for pictures tied to a single cell,
// not for ones stretched between two.
constexpr auto readBack = R"py(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"names": book.sheetnames, "sheets": [{
    "rows": [[c.value for c in row] for row in sheet.iter_rows()],
    "frozen": sheet.freeze_panes,
    "pictures": [[p.anchor._from.row, p.anchor._from.col, p.anchor.ext.cx // 9525, p.anchor.ext.cy // 9525] for p in sheet._images]}
    for sheet in book.worksheets]}, ensure_ascii=False))
)py";

// Only the id, the name and the photo sides differ between guests. Room, ID and arrival are fixed,
// so the captions and roll texts expected below can be written out in full. No mobile number is
// given.
RegisterRow guest(const QString &id, const QString &name, QStringList sides)
{
    return { .guestId = id,
        .values = { { u"name"_s, name }, { u"room"_s, u"204"_s }, { u"idType"_s, u"aadhaar"_s },
            { u"idNo"_s, u"XXXX XXXX 4821"_s }, { u"inAt"_s, u"2026-03-09T14:05:00"_s }, { u"address"_s, u"Puri"_s } },
        .sides = std::move(sides),
        .foreign = false };
}

// The false on the mobile column turns it off, so the sheet is expected to show just the other
// three columns. The rows name the sides of each guest's photos, and photos() below holds the
// pictures under the same guest ids.
RegisterGiving giving()
{
    return { .layout = { .id = u"p"_s,
                 .name = u"Sadar thana"_s,
                 .columns = { { u"sl"_s, u"No"_s, true }, { u"name"_s, u"Name"_s, true },
                     { u"address"_s, u"Address"_s, true }, { u"mobile"_s, u"Mobile"_s, false } },
                 .isDefault = true },
        .rows = { guest(u"g1"_s, u"Rina Sen"_s, { u"front"_s, u"back"_s }), guest(u"g2"_s, u"Amit"_s, {}),
            guest(u"g3"_s, u"Joy"_s, { u"photo"_s, u"visa"_s, u"front"_s }) },
        .from = QDate(2026, 3, 1),
        .to = QDate(2026, 3, 9),
        .givenTo = u"Sadar PS"_s };
}

// Two photos for the first guest, none for the second, three for the third.
GuestPhotos photos()
{
    return { { u"g1"_s, { { u"front"_s, jpegPicture(Qt::red) }, { u"back"_s, jpegPicture(Qt::blue) } } },
        { u"g3"_s,
            { { u"photo"_s, jpegPicture(Qt::green) }, { u"visa"_s, jpegPicture(Qt::yellow) },
                { u"front"_s, jpegPicture(Qt::cyan) } } } };
}

} // namespace

class RegisterPhotosTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void photoPagesHoldTwoEach_data()
    {
        QTest::addColumn<int>("photos");
        using Pages = QList<std::pair<int, int>>;
        // Each pair is the index of a page's first photo and the number of photos on it, so three
        // photos give { 0, 2 } and { 2, 1 }.
        QTest::addColumn<Pages>("pages");
        QTest::newRow("none") << 0 << Pages {};
        QTest::newRow("one") << 1 << Pages { { 0, 1 } };
        QTest::newRow("two") << 2 << Pages { { 0, 2 } };
        QTest::newRow("three") << 3 << Pages { { 0, 2 }, { 2, 1 } };
        QTest::newRow("four") << 4 << Pages { { 0, 2 }, { 2, 2 } };
        QTest::newRow("five") << 5 << Pages { { 0, 2 }, { 2, 2 }, { 4, 1 } };
    }
    void photoPagesHoldTwoEach()
    {
        QFETCH(int, photos);
        using Pages = QList<std::pair<int, int>>;
        // The alias is needed because the comma inside std::pair<int, int> would split the macro's
        // arguments.
        QFETCH(Pages, pages);
        QCOMPARE(photoPageSplit(photos), pages);
    }

    void captionPictureIsFullWidthAndAsHighAsItsLines()
    {
        Doc::TextStyle style;
        style.families = { u"Outfit"_s };
        style.size = 30;
        const QImage one = QImage::fromData(textPng(u"Rina Sen · Room 204"_s, style));
        QCOMPARE(one.width(), 1600);
        // At a text size of 30 one line is at least 30 high, and less than 60 shows that the
        // caption did not wrap.
        QVERIFY(one.height() >= 30 && one.height() < 60);
        // A text of 2000 letters without a space has to break inside the word, and it is cut to
        // three lines. The 2 added to the limit allows for rounding.
        const QImage capped = QImage::fromData(textPng(QString(2000, u'w'), style));
        QVERIFY(capped.height() <= int(std::ceil(3 * 30 * style.lineHeight)) + 2);
        // The lower bound matters too: a caption cut down to one or two lines would pass the check
        // above.
        QVERIFY(capped.height() > 2 * one.height());
    }

    void pdfHoldsTheRegisterThenThePhotoPages()
    {
        // Missing readers skip the test rather than fail it, so the suite still runs on a machine
        // without these tools.
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        const Paper::SheetSize landscape = Paper::SheetSize::a4().landscape();
        const ReportDoc doc = registerDoc(english, giving(), true);
        const QList<QByteArray> pages = reportPages(
            doc, landscape, QDateTime(QDate(2026, 3, 9), QTime(10, 0)), sampleReportHotel(false), u"Rina"_s);
        // The register has to fit on one page here, as the count of four pages further down builds
        // on it.
        QCOMPARE(pages.size(), 1);
        const QByteArray pdf = registerPhotosPdf(english, pages, giving().rows, photos(), u"For Sadar PS only"_s);
        QTemporaryDir dir;
        const QString path = checkedPdf(dir, pdf, u"register.pdf"_s);
        QVERIFY(!path.isEmpty());
        // With a page range pdfinfo prints the size of each page and not just the first. The range
        // may run past the end, so 9 covers the four pages.
        const QString info = runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out;
        // The register, one page for the first guest, two for the third (two photos and one).
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +4\\n"_s)), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(u"Title: +Police register\\n"_s)));
        const QList<QSizeF> sizes = pdfPageSizes(info);
        QCOMPARE(sizes.size(), 4);
        // A4 in points: the register lies on its side at 841.89 by 595.28, while the photo pages
        // after it stand upright.
        QVERIFY(nearSize(sizes[0], QSizeF(841.89, 595.28)));
        for (int page = 1; page < 4; ++page)
            QVERIFY(nearSize(sizes[page], QSizeF(595.28, 841.89)));
        // Every photo is in the file once, as the JPEG it came as.
        const QStringList images = runReader(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n', Qt::SkipEmptyParts);
        // Two photos of the first guest and three of the third make 5. The filter passes over
        // pictures stored another way, so a register page saved as JPEG would upset the count.
        QCOMPARE(images.filter(u" jpeg "_s).size(), 5);
    }

    // The pages are pictures, so the recipient's line is found where each page lays it out and
    // looked for in the page poppler draws from the file.
    void everyPageOfALongRegisterNamesItsRecipient()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        RegisterGiving many = giving();
        many.rows.clear();
        // 70 guests without photos, enough to run over at least three pages, so that a middle page
        // is tested as well as the first and last.
        for (int i = 0; i < 70; ++i)
            many.rows.append(guest(u"g"_s + QString::number(i), u"Guest "_s + QString::number(i), {}));
        const Paper::SheetSize landscape = Paper::SheetSize::a4().landscape();
        const ReportDoc doc = registerDoc(english, many, false);
        QCOMPARE(doc.recipient, u"Given to Sadar PS"_s);
        const QDateTime time(QDate(2026, 3, 9), QTime(10, 0));
        const BillHotel hotel = sampleReportHotel(false);
        const QList<QByteArray> pages = reportPages(doc, landscape, time, hotel, u"Rina"_s);
        // Takes the same arguments as reportPages, because the ranges describe those pages only if
        // both are laid out alike. The sizes are compared before any range is used.
        const QList<Paper::RowRange> ranges = reportPageRanges(doc, landscape, time, hotel, u"Rina"_s);
        QVERIFY(pages.size() >= 3);
        QCOMPARE(ranges.size(), pages.size());
        QTemporaryDir dir;
        const QString path = checkedPdf(dir, Paper::billPdf(pages, landscape, doc.title), u"given.pdf"_s);
        QVERIFY(!path.isEmpty());
        // 249.6 dots per inch is 96 × 2.6, so one layout pixel becomes 2.6 pixels in the drawn
        // page. The scan below uses the same 2.6, and the two have to change together.
        QVERIFY(runReader(u"pdftoppm"_s, { u"-r"_s, u"249.6"_s, u"-png"_s, path, dir.filePath(u"page"_s) }).exitCode == 0);
        // pdftoppm pads the page numbers to equal width, so sorting by name gives the page order,
        // past nine pages as well.
        const QStringList drawn = QDir(dir.path()).entryList({ u"page-*.png"_s }, QDir::Files, QDir::Name);
        QCOMPARE(drawn.size(), pages.size());
        for (int page = 0; page < pages.size(); ++page) {
            ReportMarks marks;
            // Lays out the same page again, this time with marks, which note where the named boxes
            // end up. They are read only after the layout has run.
            const ReportPaperView view { doc, hotel, u"Rina"_s, time, landscape, Paper::pageSlice(ranges, page), true, &marks };
            const Doc::Offscreen laid = Doc::Offscreen::layout(view.box(), landscape.widthPx(), landscape.heightPx());
            // The result is empty when the page has no such box, so it is checked before its top
            // and bottom are used.
            const std::optional<Doc::Span> line = laid.span(marks.boxes.value(u"recipient"_s));
            QVERIFY2(line, qPrintable(u"page %1 has no recipient line"_s.arg(page + 1)));
            const QImage image = QImage(dir.filePath(drawn[page])).convertToFormat(QImage::Format_Grayscale8);
            int inked = 0;
            // Scales the line's span to the drawn page and leaves out a pixel at each edge to keep
            // neighbouring ink away: a span from 10 to 20 covers the rows 27 to 50. The check
            // against the height keeps the reads inside the image.
            for (int y = int(line->top * 2.6) + 1; y < int(line->bottom * 2.6) - 1 && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qGray(image.pixel(x, y)) < 128;
            // Asks for more than 200 dark pixels, so a few stray specks do not pass for a line of
            // text.
            QVERIFY2(inked > 200, qPrintable(u"page %1's recipient line is blank"_s.arg(page + 1)));
        }
    }

    // The register on a roll lists each guest's serial, name and room, whatever the paper shows.
    void onARollEachGuestIsTheirSerialNameAndRoom()
    {
        const ReportDoc doc = registerDoc(english, giving(), false);
        QCOMPARE(doc.rows[0].rollText(doc.tree), u"1. Rina Sen Room 204"_s);
        // The serial is the guest's place in the register, so the third row starts with 3. The
        // address is left out although the layout shows that column.
        QCOMPARE(doc.rows[2].rollText(doc.tree), u"3. Joy Room 204"_s);
        QVERIFY(doc.rollCols.isEmpty());
    }

    void pdfWithoutHotelFactsHoldsThePhotoPagesOnly()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        QTemporaryDir dir;
        // With no register pages the file starts at the photos: one page for the first guest and
        // two for the third make 3.
        const QString path
            = checkedPdf(dir, registerPhotosPdf(english, {}, giving().rows, photos(), u"W"_s), u"p.pdf"_s);
        QVERIFY(runReader(u"pdfinfo"_s, { path }).out.contains(QRegularExpression(u"Pages: +3\\n"_s)));
    }

    void workbookHoldsTheRegisterAndThePhotos()
    {
        // Pillow is asked for as well because openpyxl does not load a workbook's pictures without
        // it, and the picture list would come back empty.
        const QString python = pythonWith(u"openpyxl, PIL"_s);
        if (python.isEmpty())
            QSKIP("openpyxl with Pillow is not installed: tools/install-deps");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"register.xlsx"_s);
        QVERIFY(writeFileWhole(path, registerPhotosXlsx(english, giving(), photos(), u"For Sadar PS only"_s)));
        const ReaderRun run = runReader(python, { u"-c"_s, QString::fromUtf8(readBack), path });
        // Checked before the output is parsed, so a Python error is shown as such and not as a
        // puzzling mismatch of JSON.
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
        const QJsonObject read = QJsonDocument::fromJson(run.stdoutBytes).object();
        QCOMPARE(read[u"names"_s].toArray(), (QJsonArray { u"Sadar thana"_s, u"ID photos"_s }));
        const QJsonObject first = read[u"sheets"_s][0].toObject();
        const QJsonArray rows = first[u"rows"_s].toArray();
        // A title, a line ending with the recipient's words, the column headings and three guests
        // make 6 rows.
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0][0].toString(), u"Sadar thana"_s);
        QVERIFY(rows[1][0].toString().endsWith(u" · For Sadar PS only"_s));
        QCOMPARE(rows[2].toArray(), (QJsonArray { u"No"_s, u"Name"_s, u"Address"_s }));
        // The serial is written as text, not as a number, so the comparison is with "3".
        QCOMPARE(rows[5].toArray(), (QJsonArray { u"3"_s, u"Joy"_s, u"Puri"_s }));
        // Freezing at A4 keeps the three rows above it in view while the guests scroll.
        QCOMPARE(first[u"frozen"_s].toString(), u"A4"_s);
        QVERIFY(first[u"pictures"_s].toArray().isEmpty());

        const QJsonObject second = read[u"sheets"_s][1].toObject();
        const QJsonArray photoRows = second[u"rows"_s].toArray();
        QCOMPARE(photoRows[0][0].toString(), u"ID photos"_s);
        QCOMPARE(photoRows[1][0].toString(), u"For Sadar PS only"_s);
        QCOMPARE(photoRows[2][0].toString(), u"Rina Sen · Room 204 · Aadhaar XXXX XXXX 4821"_s);
        // The second guest has no photos and gets no caption, so the third guest's caption comes
        // two rows after the first's, with the picture row in between.
        QCOMPARE(photoRows[4][0].toString(), u"Joy · Room 204 · Aadhaar XXXX XXXX 4821"_s);
        const QJsonArray pictures = second[u"pictures"_s].toArray();
        QCOMPARE(pictures.size(), 5);
        // Positions count from zero: the caption is in row 2 and its pictures are in row 3,
        // starting four columns apart. All have the same size of 330 by 210 pixels.
        QCOMPARE(pictures[0].toArray(), (QJsonArray { 3, 0, 330, 210 }));
        QCOMPARE(pictures[1].toArray(), (QJsonArray { 3, 4, 330, 210 }));
        // The last of the five is the third guest's third photo, so it starts at column 2 × 4 = 8,
        // in the row under the caption at 4.
        QCOMPARE(pictures[4].toArray(), (QJsonArray { 5, 8, 330, 210 }));
    }

    void workbookWithoutPhotosHasOnlyTheHeadingRows()
    {
        const QString python = pythonWith(u"openpyxl, PIL"_s);
        if (python.isEmpty())
            QSKIP("openpyxl with Pillow is not installed: tools/install-deps");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"register.xlsx"_s);
        // No guest has a photo here, yet the second sheet is still made, with its name in the
        // chosen language.
        QVERIFY(writeFileWhole(path, registerPhotosXlsx(bengali, giving(), {}, u"W"_s)));
        const ReaderRun run = runReader(python, { u"-c"_s, QString::fromUtf8(readBack), path });
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
        const QJsonObject read = QJsonDocument::fromJson(run.stdoutBytes).object();
        QCOMPARE(read[u"names"_s][1].toString(), u"আইডির ছবি"_s);
        // Just the sheet's heading and the recipient's words remain, with no caption for a guest
        // without photos.
        QCOMPARE(read[u"sheets"_s][1][u"rows"_s].toArray().size(), 2);
    }
};

TOLLORA_TEST_MAIN(RegisterPhotosTest)
#include "tst_register_photos.moc"
