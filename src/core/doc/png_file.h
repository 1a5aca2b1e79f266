#pragma once
// PNG files of document pictures. Qt's writer spends most of its time choosing row filters (a page
// image at 2.6× took a quarter of a second), so pictures are written here: every row filtered
// against the one above, deflated once. A file of 8-bit colour rows, as this writer makes for an
// opaque picture, can go into a PDF as it is.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace Doc {

// What a PDF needs to show a picture's rows without decoding them: its size, its bytes a pixel
// (1 grey or palette index, 3 colour), its rows filtered as PNG filters them and deflated, for an
// indexed picture its palette (red, green, blue a colour), and the bits of one grey level or index
// (8, or 4 for a palette of at most 16 colours).
struct PngRows {
    int width = 0;
    int height = 0;
    int colours = 3;
    QByteArray deflated;
    QByteArray palette;
    int bits = 8;
};

// An opaque picture's rows in the fewest bytes that keep every pixel exact: grey when it has no
// colour, indexed when it has at most 256 colours, else colour. None when a pixel is not opaque;
// DocError when there is no image.
std::optional<PngRows> opaqueRows(const QImage &image);

// A printed page's picture in at most 16 colours, four bits a pixel: its own colours when it has
// no more, else each pixel the nearest of the 16 that stand for most of it (the paper, the inks,
// then the edges between them, by how many pixels each would mend). These rows are then the page's
// picture exactly, in its PNG file and its PDF alike. None when a pixel is not opaque; DocError
// when there is no image.
std::optional<PngRows> pageRows(const QImage &image);

// Those rows as a PNG file, without encoding them again.
QByteArray pngFile(const PngRows &rows);

// The image as a PNG file: the rows above when every pixel is opaque, else colour and alpha rows.
// DocError when there is no image.
QByteArray pngBytes(const QImage &image);

// None for a file that is not PNG or not of 8-bit colour, or grey or palette rows of 8 bits or
// fewer, without transparency and without interlacing; such a file is decoded instead.
std::optional<PngRows> plainPngRows(const QByteArray &png);

} // namespace Doc
