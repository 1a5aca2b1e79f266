/*
 * Puts the register and the guests' ID photos into one file, either a PDF or a workbook. For the
 * PDF, the register pages arrive as finished PNGs and are followed by photo pages, whose captions
 * are drawn to PNG by textPng and stacked with the photos from the top margin down. For the
 * workbook, the register is written again as cells and the photos go on a second sheet. Both walk
 * the rows in register order, look photos up by guestId and pass over guests who have none.
 */
#include "register_photos.h"

#include "core/doc/offscreen.h"
#include "core/doc/png_file.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/paper/doc_type.h"
#include "core/paper/page_pdf.h"
#include "core/print/xlsx_writer.h"
#include "register_value.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QStringBuilder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A photo page: standing A4 in points with 28-point margins.
constexpr double pageWidthPt = 595.28;
constexpr double pageHeightPt = 841.89;
constexpr double marginPt = 28;
constexpr double captionWidthPt = 520;
constexpr double photoBoxHeightPt = 330;
constexpr double captionGapPt = 4;
constexpr double beforePhotosPt = 14;
constexpr double afterPhotoPt = 10;

// Captions are drawn 1600 pixels wide and placed 520 points wide, so a pixel becomes 0.325 point.
// Changing either number changes the size of the caption text on the page.
constexpr int captionPixels = 1600;
constexpr int captionLines = 3;

// The photos sheet: each photo 330 × 210 pixels, four columns apart, on a row 165 points high.
constexpr int sheetPhotoWidth = 330;
constexpr int sheetPhotoHeight = 210;
constexpr int columnsPerPhoto = 4;
constexpr double photoRowHeight = 165;

// Positions are summed in points, but a picture's place is given in millimetres. Convert only when
// the rectangle is handed over, so the two units never mix in one sum.
double mm(double points) { return points / Paper::pointsPerMm; }

Doc::TextStyle captionStyle(const Ctx &ctx, double size, int weight, QRgb color)
{
    Doc::TextStyle style = Paper::documentText(L10nX::isBn(ctx), size);
    style.weight = weight;
    style.color = QColor::fromRgba(color);
    return style;
}

QString roomWords(const Ctx &ctx, const RegisterRow &row) { return tr2(ctx, u"Room "_s, u"রুম "_s) % row.v(u"room"_s); }

// The first caption: who and where.
QString nameLine(const Ctx &ctx, const RegisterRow &row) { return row.v(u"name"_s) % u" · " % roomWords(ctx, row); }

// The second caption: the ID, the arrival and the watermark.
QString idLine(const Ctx &ctx, const RegisterRow &row, qsizetype index, const QString &watermark)
{
    return registerValue(ctx, u"idType"_s, row, index) % u' ' % row.v(u"idNo"_s) % u" · "
        % registerValue(ctx, u"inAt"_s, row, index) % u" · " % watermark;
}

// A picture placed 520 points wide (or less, to keep it whole) and centred, its top at `top`.
Paper::PagePicture caption(const QByteArray &png, double top, double &height)
{
    // Decoded only to learn its proportions: a picture of 1600 × 100 pixels comes out 32.5 points
    // high. One that cannot be decoded has an empty size and gets height 0, which also avoids
    // dividing by zero.
    const QSize size = QImage::fromData(png).size();
    height = size.isEmpty() ? 0 : captionWidthPt * size.height() / size.width();
    const double left = (pageWidthPt - captionWidthPt) / 2;
    return { .image = {}, .place = QRectF(mm(left), mm(top), mm(captionWidthPt), mm(height)), .file = png };
}

QSizeF photoSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return QSizeF(reader.size());
}

// The photo kept whole inside the box, at its top left.
QRectF fitted(const QSizeF &photo, const QRectF &box)
{
    // A size that could not be read is negative and counts as empty. The null rectangle returned
    // tells photoPages to leave that photo out.
    if (photo.isEmpty())
        return {};
    // The smaller ratio wins, so neither side overflows. A 1600 × 1000 photo in the 539.28 × 330
    // box has ratios of about 0.337 and 0.33, and is placed 528 × 330. Photos smaller than the box
    // are enlarged by the same rule.
    const double scale = std::min(box.width() / photo.width(), box.height() / photo.height());
    return { box.topLeft(), photo * scale };
}

QList<Paper::PdfPage> photoPages(
    const Ctx &ctx, const RegisterRow &row, qsizetype index, const QList<SidePhoto> &photos, const QString &watermark)
{
    // Both captions are drawn once per guest and repeated on each of that guest's pages, so a page
    // that gets separated still says whose photos it holds.
    const QByteArray first = textPng(nameLine(ctx, row), captionStyle(ctx, 30, 700, 0xFF0B1B3F));
    const QByteArray second = textPng(idLine(ctx, row, index, watermark), captionStyle(ctx, 22, 400, 0xFF5B6B86));
    const double contentWidth = pageWidthPt - 2 * marginPt;
    QList<Paper::PdfPage> pages;
    for (const auto &[start, count] : photoPageSplit(int(photos.size()))) {
        Paper::PdfPage page { .sheet = Paper::SheetSize::a4(), .pictures = {} };
        double top = marginPt;
        double height = 0;
        page.pictures.append(caption(first, top, height));
        // caption() sets height through its reference parameter, so top may move only after the
        // call. The second caption overwrites the same variable.
        top += height + captionGapPt;
        page.pictures.append(caption(second, top, height));
        top += height + beforePhotosPt;
        for (int i = start; i < start + count; ++i) {
            const QRectF box
                = fitted(photoSize(photos[i].bytes), QRectF(marginPt, top, contentWidth, photoBoxHeightPt));
            if (!box.isEmpty())
                page.pictures.append({ .image = {},
                    .place = QRectF(mm(box.x()), mm(box.y()), mm(box.width()), mm(box.height())),
                    .file = photos[i].bytes });
            // Moves on by the full box height whatever the photo's own height, so the next photo
            // starts at a fixed distance. A photo that was left out leaves its space blank.
            top += photoBoxHeightPt + afterPhotoPt;
        }
        pages.append(page);
    }
    return pages;
}

XlsxCell sheetCell(const QString &text, XlsxStyle style)
{
    return { .text = text, .value = {}, .formula = {}, .style = style };
}

XlsxSheet registerSheet(const Ctx &ctx, const RegisterGiving &giving, const QString &watermark)
{
    const QList<RegisterColumn> shown = giving.layout.shown();
    XlsxSheet sheet;
    sheet.name = giving.layout.name;
    sheet.rows.append({ sheetCell(giving.layout.name, XlsxStyle::title) });
    sheet.rows.append({ sheetCell(
        BookingWordsX::dayDate(ctx, giving.from) % u" – " % BookingWordsX::dayDate(ctx, giving.to) % u" · " % givenToLine(ctx, giving.givenTo) % u" · "
            % watermark,
        XlsxStyle::muted) });
    // Headings and widths are filled in one loop, and the cells below follow the same list of
    // shown columns, so the three stay aligned.
    QList<std::optional<XlsxCell>> heading;
    for (const RegisterColumn &column : shown) {
        heading.append(sheetCell(column.label, XlsxStyle::heading));
        sheet.colWidths.append(column.key == u"address" ? 34 : 16);
    }
    sheet.rows.append(heading);
    for (qsizetype index = 0; index < giving.rows.size(); ++index) {
        QList<std::optional<XlsxCell>> line;
        for (const RegisterColumn &column : shown)
            line.append(sheetCell(registerValue(ctx, column.key, giving.rows[index], index), XlsxStyle::normal));
        sheet.rows.append(line);
    }
    // Counts the title, the line under it and the headings. A row added above the guests must be
    // added here too.
    sheet.frozenRows = 3;
    return sheet;
}

XlsxSheet photosSheet(
    const Ctx &ctx, const QList<RegisterRow> &rows, const GuestPhotos &photos, const QString &watermark)
{
    XlsxSheet sheet;
    sheet.name = tr2(ctx, u"ID photos"_s, u"আইডির ছবি"_s);
    sheet.rows.append({ sheetCell(sheet.name, XlsxStyle::title) });
    sheet.rows.append({ sheetCell(watermark, XlsxStyle::muted) });
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const RegisterRow &row = rows[index];
        // Looked up by guest and not by row, so a guest with two rows in the register gets the
        // photos under each.
        const QList<SidePhoto> taken = photos.value(row.guestId);
        if (taken.isEmpty())
            continue;
        sheet.rows.append({ sheetCell(
            nameLine(ctx, row) % u" · " % registerValue(ctx, u"idType"_s, row, index) % u' ' % row.v(u"idNo"_s),
            XlsxStyle::bold) });
        // Taken before the append, so it is the zero-based index of the blank row about to be
        // added. For the first guest with photos, three rows exist already and photoRow is 3. The
        // row height and the images both refer to it.
        const int photoRow = int(sheet.rows.size());
        // The images float over this row. Without it the next guest's caption would land on the
        // row the photos cover.
        sheet.rows.append(QList<std::optional<XlsxCell>> {});
        sheet.rowHeights.insert(photoRow, photoRowHeight);
        for (int j = 0; j < taken.size(); ++j)
            sheet.images.append({ .row = photoRow,
                .col = columnsPerPhoto * j,
                .jpeg = taken[j].bytes,
                .w = sheetPhotoWidth,
                .h = sheetPhotoHeight });
    }
    // Eight equal columns span two photos at four columns each.
    sheet.colWidths = QList<double>(8, 12);
    return sheet;
}

} // namespace

QList<std::pair<int, int>> photoPageSplit(int photos)
{
    QList<std::pair<int, int>> pages;
    // The last page takes what is left: if photosPerPage were 2, five photos would give {0, 2},
    // {2, 2} and {4, 1}. No photos give no pages.
    for (int start = 0; start < photos; start += photosPerPage)
        pages.append({ start, std::min(photosPerPage, photos - start) });
    return pages;
}

QByteArray textPng(const QString &text, const Doc::TextStyle &style)
{
    const Doc::BoxPtr box = Doc::text(text, style);
    // Laid out twice: first without a height limit to learn how tall the text is, then with the
    // height capped at three lines. Short text keeps its own height, so the caption takes no more
    // of the page than it needs.
    const Doc::Offscreen measured = Doc::Offscreen::layout(box, captionPixels);
    const qreal lineHeight = style.size * style.lineHeight;
    const qreal height = std::min(measured.size().height(), captionLines * lineHeight);
    const Doc::Offscreen cut = Doc::Offscreen::layout(box, captionPixels, height);
    QImage image(captionPixels, int(std::ceil(height)) + 2, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(QRectF(0, 0, captionPixels, height));
    cut.paint(painter);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return Doc::pngBytes(image);
}

QByteArray registerPhotosPdf(const Ctx &ctx, const QList<QByteArray> &registerPages, const QList<RegisterRow> &rows,
    const GuestPhotos &photos, const QString &watermark)
{
    const Paper::SheetSize landscape = Paper::SheetSize::a4().landscape();
    QList<Paper::PdfPage> pages;
    // The register pages are landscape, while the photo pages after them stand upright; each page
    // carries its own sheet size.
    for (const QByteArray &png : registerPages)
        pages.append({ .sheet = landscape, .pictures = { { .image = {}, .place = {}, .file = png } } });
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QList<SidePhoto> taken = photos.value(rows[index].guestId);
        if (!taken.isEmpty())
            pages += photoPages(ctx, rows[index], index, taken, watermark);
    }
    return Paper::pagesPdf(pages, u"Police register"_s);
}

QByteArray registerPhotosXlsx(
    const Ctx &ctx, const RegisterGiving &giving, const GuestPhotos &photos, const QString &watermark)
{
    // The photos sheet is added even when no guest has photos, and then holds just its title and
    // the watermark.
    return buildXlsx({ registerSheet(ctx, giving, watermark), photosSheet(ctx, giving.rows, photos, watermark) });
}
