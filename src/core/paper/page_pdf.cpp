/*
 * Turns pages of pictures into one PDF held in memory. billPdf and rowsPdf wrap each input as a
 * page with a single picture and hand over to pagesPdf. That writes the pictures and drawing
 * operators once through one PdfBuilder, then adds light page objects for each copy, and last the
 * page tree, catalogue and information. A DocError thrown on the way leaves no partial file.
 */
#include "page_pdf.h"

#include "core/doc/doc_error.h"
#include "core/doc/png_file.h"
#include "core/paper/page_format.h"
#include "core/paper/pdf_builder.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageReader>
#include <QPainter>

namespace Paper {

namespace {

const QByteArray maker = "(Tollora)";

QByteArray imageEntries(QSize size, int colours, const QByteArray &palette = {}, int bits = 8)
{
    // An indexed colour space names its highest index, not its count: a palette of 12 bytes holds
    // 4 colours of three bytes, so 3 is written.
    const QByteArray space = !palette.isEmpty()
        ? "[/Indexed /DeviceRGB " + QByteArray::number(palette.size() / 3 - 1) + " <" + palette.toHex() + ">]"
        : colours == 1 ? QByteArray("/DeviceGray")
                       : QByteArray("/DeviceRGB");
    return "/Type /XObject /Subtype /Image /Width " + QByteArray::number(size.width()) + " /Height "
        + QByteArray::number(size.height()) + " /BitsPerComponent " + QByteArray::number(bits) + " /ColorSpace " + space;
}

// Paper is white: a see-through picture is flattened on it.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

bool isJpeg(const QByteArray &file) { return file.startsWith("\xFF\xD8\xFF"); }

void writeJpeg(PdfBuilder &pdf, int id, const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    // Size and format come from the reader without decoding the pixels, so damage further into the
    // photo goes unnoticed here.
    const QSize size = reader.size();
    if (!size.isValid())
        throw Doc::DocError("a photo could not be read");
    // The colour space must agree with the channels inside the JPEG, since its bytes are embedded
    // unchanged.
    const bool grey = reader.imageFormat() == QImage::Format_Grayscale8;
    pdf.stream(id, imageEntries(size, grey ? 1 : 3) + " /Filter /DCTDecode", jpeg);
}

// PNG rows go in as they are: PDF undoes PNG's row filters itself (predictor 15).
void writeRows(PdfBuilder &pdf, int id, const Doc::PngRows &rows)
{
    const QByteArray colours = QByteArray::number(rows.colours);
    const QByteArray bits = QByteArray::number(rows.bits);
    // Colours, bits and columns are repeated for the predictor, which needs them to work out the
    // length of a row; they must match the deflated data.
    pdf.stream(id,
        imageEntries(QSize(rows.width, rows.height), rows.colours, rows.palette, rows.bits)
            + " /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors " + colours + " /BitsPerComponent " + bits
            + " /Columns " + QByteArray::number(rows.width) + " >>",
        rows.deflated);
}

void writePicture(PdfBuilder &pdf, int id, const PagePicture &picture)
{
    // The order matters: ready rows win, then files that can be embedded undecoded, and only what
    // remains is decoded and packed again.
    if (picture.rows)
        return writeRows(pdf, id, *picture.rows);
    if (isJpeg(picture.file))
        return writeJpeg(pdf, id, picture.file);
    if (const std::optional<Doc::PngRows> rows = Doc::plainPngRows(picture.file))
        return writeRows(pdf, id, *rows);
    const QImage image = picture.file.isEmpty() ? picture.image : QImage::fromData(picture.file);
    if (image.isNull())
        throw Doc::DocError("a page picture could not be read");
    // Going through a PNG gives decoded pictures the same row form as the rest; `value()` throws
    // if that PNG yields no plain rows.
    writeRows(pdf, id, Doc::plainPngRows(Doc::pngBytes(onWhite(image))).value());
}

// The operator that draws a picture over its place; PDF measures up from the page's bottom.
QByteArray drawing(const PagePicture &picture, const QSizeF &page, const QByteArray &name)
{
    const QRectF box = picture.place.isEmpty()
        ? QRectF(QPointF(0, 0), page)
        : QRectF(picture.place.topLeft() * pointsPerMm, picture.place.size() * pointsPerMm);
    // The matrix stretches PDF's unit square over the box. On A4, 841.89 points high, a picture 10
    // mm down and 40 mm tall gets its lower edge at 841.89 − 141.73 = 700.16. `q` and `Q` keep the
    // matrix from adding to the next picture's.
    return "q " + PdfBuilder::number(box.width()) + " 0 0 " + PdfBuilder::number(box.height()) + " "
        + PdfBuilder::number(box.x()) + " " + PdfBuilder::number(page.height() - box.bottom()) + " cm " + name + " Do Q\n";
}

QByteArray pdfDate(const QDateTime &when)
{
    // Minutes from UTC: 330 gives +05'30' and -90 gives -01'30'. The sign is written separately,
    // hence the absolute values below.
    const int offset = when.offsetFromUtc() / 60;
    const QByteArray zone = offset == 0 ? QByteArray("Z")
                                        : QByteArray(offset > 0 ? "+" : "-")
            + QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + "'"
            + QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + "'";
    return "(D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone + ")";
}

// One page's pictures and drawing, written once and shown by every copy of the page.
struct WrittenPage {
    QByteArray mediaBox;
    QByteArray resources;
    // The object number of the content stream, not a position in the file.
    int content = 0;
};

WrittenPage writePage(PdfBuilder &pdf, const PdfPage &page)
{
    const QSizeF points = pageFormat(page.sheet).points;
    WrittenPage written { "[0 0 " + PdfBuilder::number(points.width()) + " " + PdfBuilder::number(points.height()) + "]" };
    QByteArray operators;
    for (qsizetype i = 0; i < page.pictures.size(); ++i) {
        // The name ties the resource entry to the operator that draws it; numbering starts again
        // on each page because resources belong to the page.
        const QByteArray name = "/Im" + QByteArray::number(i);
        const int id = pdf.reserve();
        writePicture(pdf, id, page.pictures[i]);
        written.resources += name + " " + PdfBuilder::reference(id) + " ";
        operators += drawing(page.pictures[i], points, name);
    }
    written.content = pdf.reserve();
    pdf.stream(written.content, {}, operators);
    return written;
}

} // namespace

QByteArray pagesPdf(const QList<PdfPage> &pages, const QString &title, int copies)
{
    if (pages.isEmpty())
        throw Doc::DocError("the document has no pages");
    PdfBuilder pdf;
    // Numbers are taken before anything is written because pages name the tree as their parent,
    // while the tree can list them only once they exist.
    const int catalog = pdf.reserve();
    const int tree = pdf.reserve();
    const int info = pdf.reserve();

    QList<WrittenPage> written;
    for (const PdfPage &page : pages)
        written.append(writePage(pdf, page));
    QByteArray kids;
    int count = 0;
    // Zero or negative copies count as one. Three pages in two copies are listed 1 2 3 1 2 3, with
    // six page objects sharing three sets of pictures.
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (const WrittenPage &page : std::as_const(written)) {
            const int id = pdf.reserve();
            pdf.object(id, "<< /Type /Page /Parent " + PdfBuilder::reference(tree) + " /MediaBox " + page.mediaBox
                    + " /Resources << /XObject << " + page.resources + ">> >> /Contents "
                    + PdfBuilder::reference(page.content) + " >>");
            kids += PdfBuilder::reference(id) + " ";
            ++count;
        }
    }
    pdf.object(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>");
    pdf.object(catalog, "<< /Type /Catalog /Pages " + PdfBuilder::reference(tree) + " >>");
    pdf.object(info, "<< /Title " + PdfBuilder::text(title) + " /Creator " + maker + " /Producer " + maker
            + " /CreationDate " + pdfDate(QDateTime::currentDateTime()) + " >>");
    return pdf.finish(catalog, info);
}

QByteArray billPdf(const QList<QByteArray> &pages, const SheetSize &sheet, const QString &title, int copies)
{
    QList<PdfPage> pdfPages;
    // The place stays empty, so the picture covers the sheet whatever its own proportions.
    for (const QByteArray &png : pages)
        pdfPages.append({ sheet, { { .file = png } } });
    return pagesPdf(pdfPages, title, copies);
}

QByteArray rowsPdf(const QList<Doc::PngRows> &pages, const SheetSize &sheet, const QString &title, int copies)
{
    QList<PdfPage> pdfPages;
    for (const Doc::PngRows &rows : pages)
        pdfPages.append({ sheet, { { .image = {}, .place = {}, .file = {}, .rows = rows } } });
    return pagesPdf(pdfPages, title, copies);
}

} // namespace Paper
