#pragma once
// The one PDF writer of every paper document: pages of any size with no margins, each holding
// pictures (a whole-page image of a bill or a report page, or an ID photo beside its caption),
// repeated once per copy, with the document's title and "Tollora" as its creator and producer.
// Written by hand rather than through QPdfWriter, which keeps page sizes in whole points (A4 would
// be 595 × 842 instead of 595.28 × 841.89).

#include "core/doc/png_file.h"
#include "core/paper/sheet_size.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace Paper {

struct PagePicture {
    QImage image;
    // Where it lies on the page, in millimetres from the top left; empty: the whole page.
    QRectF place;
    // The picture's own file, used instead of `image`: a JPEG photo (colour or grey) is kept as it
    // is, and a PNG of plain colour rows (as Doc::pngBytes writes a page) goes in undecoded.
    // Everything else is stored losslessly, flattened on white paper.
    QByteArray file;
    // Rows already filtered and deflated, used before either: a page made for this PDF.
    std::optional<Doc::PngRows> rows;
};

struct PdfPage {
    SheetSize sheet;
    QList<PagePicture> pictures;
};

// The PDF of `pages`, all of them once per copy (at least one copy). Doc::DocError without pages:
// a document always has one.
QByteArray pagesPdf(const QList<PdfPage> &pages, const QString &title, int copies = 1);

// Page images (PNG files) each stretched over a whole page of `sheet`. Doc::DocError when one
// cannot be read.
QByteArray billPdf(const QList<QByteArray> &pages, const SheetSize &sheet, const QString &title, int copies = 1);
// The same from page rows, which go in as they are.
QByteArray rowsPdf(const QList<Doc::PngRows> &pages, const SheetSize &sheet, const QString &title, int copies = 1);

} // namespace Paper
