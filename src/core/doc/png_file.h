#pragma once
// PNG files of document pictures. Qt's writer spends most of its time choosing row filters (a page
// image at 2.6× took a quarter of a second), so pictures are written here: every row filtered
// against the one above, deflated once. A file of 8-bit colour rows, as this writer makes for an
// opaque picture, can go into a PDF as it is.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace Doc {

// The image as a PNG file: colour rows when every pixel is opaque, else colour and alpha rows.
// DocError when there is no image.
QByteArray pngBytes(const QImage &image);

// What a PDF needs to show a PNG file without decoding it: its size, its colours a pixel (1 grey,
// 3 colour) and its deflated rows.
struct PngRows {
    int width = 0;
    int height = 0;
    int colours = 3;
    QByteArray deflated;
};

// None for a file that is not PNG or not of 8-bit grey or colour rows without transparency and
// without interlacing; such a file is decoded instead.
std::optional<PngRows> plainPngRows(const QByteArray &png);

} // namespace Doc
