#include "page_pdf.h"

#include "core/doc/doc_error.h"
#include "core/paper/page_format.h"
#include "core/paper/pdf_builder.h"

#include <QDateTime>
#include <QPainter>

namespace Paper {

namespace {

const QByteArray maker = "(Tollora)";

// Paper is white: a see-through picture is flattened on it.
QImage rgbOnWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// The picture's samples, row after row, deflated.
QByteArray flateSamples(const QImage &image)
{
    const QImage rgb = rgbOnWhite(image);
    const qsizetype row = qsizetype(rgb.width()) * 3;
    QByteArray samples;
    samples.reserve(row * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        samples.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), row);
    // qCompress puts the length in front of the zlib stream; PDF takes the stream alone.
    return qCompress(samples).mid(4);
}

void writePicture(PdfBuilder &pdf, int id, const PagePicture &picture)
{
    if (picture.image.isNull())
        throw Doc::DocError("a page picture is empty");
    const QByteArray size = "/Width " + QByteArray::number(picture.image.width()) + " /Height "
        + QByteArray::number(picture.image.height()) + " /BitsPerComponent 8";
    const QByteArray kind = "/Type /XObject /Subtype /Image " + size;
    if (!picture.jpeg.isEmpty()) {
        const bool grey = picture.image.format() == QImage::Format_Grayscale8;
        pdf.stream(id, kind + (grey ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB") + " /Filter /DCTDecode",
            picture.jpeg);
    } else {
        pdf.stream(id, kind + " /ColorSpace /DeviceRGB /Filter /FlateDecode", flateSamples(picture.image));
    }
}

// The operator that draws a picture over its place; PDF measures up from the page's bottom.
QByteArray drawing(const PagePicture &picture, const QSizeF &page, const QByteArray &name)
{
    const QRectF box = picture.place.isEmpty()
        ? QRectF(QPointF(0, 0), page)
        : QRectF(picture.place.topLeft() * pointsPerMm, picture.place.size() * pointsPerMm);
    return "q " + PdfBuilder::number(box.width()) + " 0 0 " + PdfBuilder::number(box.height()) + " "
        + PdfBuilder::number(box.x()) + " " + PdfBuilder::number(page.height() - box.bottom()) + " cm " + name + " Do Q\n";
}

QByteArray pdfDate(const QDateTime &when)
{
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
    int content = 0;
};

WrittenPage writePage(PdfBuilder &pdf, const PdfPage &page)
{
    const QSizeF points = pageFormat(page.sheet).points;
    WrittenPage written { "[0 0 " + PdfBuilder::number(points.width()) + " " + PdfBuilder::number(points.height()) + "]" };
    QByteArray operators;
    for (qsizetype i = 0; i < page.pictures.size(); ++i) {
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
    const int catalog = pdf.reserve();
    const int tree = pdf.reserve();
    const int info = pdf.reserve();

    QList<WrittenPage> written;
    for (const PdfPage &page : pages)
        written.append(writePage(pdf, page));
    QByteArray kids;
    int count = 0;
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
    QList<PdfPage> images;
    for (const QByteArray &bytes : pages) {
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            throw Doc::DocError("a page image could not be read");
        images.append({ sheet, { { image } } });
    }
    return pagesPdf(images, title, copies);
}

} // namespace Paper
