#include "png_file.h"

#include "doc_error.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace Doc {

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr char filterNone = 0;
constexpr char filterUp = 2;
constexpr int colourType = 2;
constexpr int colourAlphaType = 6;
constexpr int greyType = 0;
constexpr int paletteType = 3;
// Fast deflate: page pictures are mostly paper, which any level packs well.
constexpr int deflateLevel = 1;
// Four-bit rows are a sixth of the bytes of colour rows, so the thorough level costs less on them
// than the fast one did on colour, and packs a report page a sixth smaller than it.
constexpr int pageDeflateLevel = 6;
constexpr int pageColours = 16;

quint32 crcOf(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> made {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crcOf(typed));
}

// The fewest bytes a pixel that keep an opaque picture exact: one grey level, one index into a
// palette of at most 256 colours, or three colour bytes.
struct Kind {
    int colours = 3;
    QList<QRgb> palette;
};

constexpr int paletteLimit = 256;

// Only where a pixel differs from the one before it is looked at: paper is mostly runs of one
// colour. The search ends as soon as the picture is known to need colour rows.
Kind kindOf(const QImage &pixels)
{
    const int width = pixels.width();
    const int height = pixels.height();
    bool grey = true;
    bool few = true;
    QList<QRgb> palette;
    QHash<QRgb, int> seen;
    for (int y = 0; y < height && (grey || few); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x] | 0xFF000000u;
            if (x > 0 && pixel == (row[x - 1] | 0xFF000000u))
                continue;
            grey = grey && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
            if (few && !seen.contains(pixel)) {
                few = palette.size() < paletteLimit;
                seen.insert(pixel, int(palette.size()));
                palette.append(pixel);
            }
        }
    }
    if (grey)
        return { 1, {} };
    if (few)
        return { 1, palette };
    return { 3, {} };
}

// The rows of an opaque picture in bytes of its kind, each after the filter byte "none": rows of
// text differ too much from the rows above them for any other filter to pay. None as soon as a
// pixel is not opaque.
std::optional<QByteArray> rowsOf(const QImage &pixels, const Kind &kind)
{
    const int width = pixels.width();
    const int height = pixels.height();
    const bool checkAlpha = pixels.hasAlphaChannel();
    QByteArray out(qsizetype(height) * (qsizetype(width) * kind.colours + 1), Qt::Uninitialized);
    auto *to = reinterpret_cast<uchar *>(out.data());
    QHash<QRgb, int> index;
    for (int i = 0; i < kind.palette.size(); ++i)
        index.insert(kind.palette[i], i);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        *to++ = filterNone;
        uchar lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            if (checkAlpha && qAlpha(pixel) != 255)
                return std::nullopt;
            if (kind.colours == 3) {
                *to++ = uchar(qRed(pixel));
                *to++ = uchar(qGreen(pixel));
                *to++ = uchar(qBlue(pixel));
            } else if (kind.palette.isEmpty()) {
                *to++ = uchar(qRed(pixel));
            } else {
                if (x == 0 || pixel != row[x - 1])
                    lastIndex = uchar(index.value(pixel | 0xFF000000u));
                *to++ = lastIndex;
            }
        }
    }
    return out;
}

// Rows of `rowBytes` each after a filter byte: each byte less the one above it.
QByteArray filteredBytes(const QByteArray &bytes, qsizetype rowBytes)
{
    const qsizetype rows = rowBytes ? bytes.size() / rowBytes : 0;
    QByteArray out(rows * (rowBytes + 1), Qt::Uninitialized);
    char *to = out.data();
    const char *from = bytes.constData();
    for (qsizetype y = 0; y < rows; ++y) {
        const char *row = from + y * rowBytes;
        *to++ = filterUp;
        if (y == 0) {
            std::memcpy(to, row, size_t(rowBytes));
            to += rowBytes;
            continue;
        }
        const char *above = row - rowBytes;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *to++ = char(row[i] - above[i]);
    }
    return out;
}

QByteArray deflated(const QByteArray &filtered, int level = deflateLevel) { return qCompress(filtered, level).mid(4); }

// How many pixels hold each colour, counted a run of one colour at a time. None as soon as a pixel
// is not opaque.
std::optional<QHash<QRgb, qint64>> colourCounts(const QImage &pixels)
{
    QHash<QRgb, qint64> counts;
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            if (qAlpha(row[x]) != 255)
                return std::nullopt;
            counts[row[x]] += end - x;
            x = end;
        }
    }
    return counts;
}

qint64 distance(QRgb a, QRgb b)
{
    const qint64 red = qRed(a) - qRed(b);
    const qint64 green = qGreen(a) - qGreen(b);
    const qint64 blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// The most used colour first, then each time the one that would mend the most: its pixels times
// how far it lies from the nearest colour taken. So a small wordmark in a colour of its own is
// kept before a tenth shade of an edge.
QList<QRgb> pageColoursOf(const QHash<QRgb, qint64> &counts)
{
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) { return counts.value(a) > counts.value(b); });
    QList<QRgb> taken { colours.first() };
    QList<qint64> nearest(colours.size());
    for (qsizetype i = 0; i < colours.size(); ++i)
        nearest[i] = distance(colours[i], taken.first());
    while (taken.size() < pageColours) {
        qsizetype best = 0;
        for (qsizetype i = 1; i < colours.size(); ++i) {
            if (counts.value(colours[i]) * nearest[i] > counts.value(colours[best]) * nearest[best])
                best = i;
        }
        if (nearest[best] == 0)
            break;
        taken.append(colours[best]);
        for (qsizetype i = 0; i < colours.size(); ++i)
            nearest[i] = std::min(nearest[i], distance(colours[i], colours[best]));
    }
    return taken;
}

// Where each colour of the picture goes: the index of the nearest colour taken.
QHash<QRgb, uchar> nearestIndexes(const QHash<QRgb, qint64> &counts, const QList<QRgb> &taken)
{
    QHash<QRgb, uchar> indexes;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour) {
        qsizetype best = 0;
        for (qsizetype i = 1; i < taken.size(); ++i) {
            if (distance(*colour, taken[i]) < distance(*colour, taken[best]))
                best = i;
        }
        indexes.insert(*colour, uchar(best));
    }
    return indexes;
}

// Rows of four-bit indexes, two pixels a byte, each row after the filter byte "none". A run of one
// colour is looked up once, and a run of the paper (index 0, the most used colour) is left as the
// zeros it starts as.
QByteArray fourBitRows(const QImage &pixels, const QHash<QRgb, uchar> &indexes)
{
    const int width = pixels.width();
    const qsizetype rowBytes = (qsizetype(width) + 1) / 2;
    QByteArray out(qsizetype(pixels.height()) * (rowBytes + 1), '\0');
    auto *to = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *packed = to + qsizetype(y) * (rowBytes + 1) + 1;
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            if (const uchar index = indexes.value(row[x])) {
                for (int at = x; at < end; ++at)
                    packed[at / 2] |= at % 2 ? index : uchar(index << 4);
            }
            x = end;
        }
    }
    return out;
}

// The signature and header of a PNG file of rows of `bits` a sample, deflated, filtered by row,
// not interlaced.
QByteArray headed(int width, int height, int type, int bits = 8)
{
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    header += char(bits);
    header += char(type);
    header += QByteArray(3, '\0');
    return pngSignature + chunk("IHDR", header);
}

quint32 readBigEndian(const QByteArray &bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

} // namespace

std::optional<PngRows> opaqueRows(const QImage &image)
{
    if (image.isNull())
        throw DocError("there is no picture to encode");
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Kind kind = kindOf(pixels);
    const std::optional<QByteArray> filtered = rowsOf(pixels, kind);
    if (!filtered)
        return std::nullopt;
    PngRows rows { .width = pixels.width(), .height = pixels.height(), .colours = kind.colours,
        .deflated = deflated(*filtered), .palette = {} };
    for (const QRgb colour : kind.palette)
        rows.palette += QByteArray(1, char(qRed(colour))) + char(qGreen(colour)) + char(qBlue(colour));
    return rows;
}

std::optional<PngRows> pageRows(const QImage &image)
{
    if (image.isNull())
        throw DocError("there is no picture to encode");
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::optional<QHash<QRgb, qint64>> counts = colourCounts(pixels);
    if (!counts)
        return std::nullopt;
    const QList<QRgb> taken = pageColoursOf(*counts);
    PngRows rows { .width = pixels.width(), .height = pixels.height(), .colours = 1,
        .deflated = deflated(fourBitRows(pixels, nearestIndexes(*counts, taken)), pageDeflateLevel), .palette = {}, .bits = 4 };
    for (const QRgb colour : taken)
        rows.palette += QByteArray(1, char(qRed(colour))) + char(qGreen(colour)) + char(qBlue(colour));
    return rows;
}

QByteArray pngFile(const PngRows &rows)
{
    const bool indexed = !rows.palette.isEmpty();
    return headed(rows.width, rows.height, indexed ? paletteType : rows.colours == 1 ? greyType : colourType, rows.bits)
        + (indexed ? chunk("PLTE", rows.palette) : QByteArray()) + chunk("IDAT", rows.deflated) + chunk("IEND", {});
}

QByteArray pngBytes(const QImage &image)
{
    if (const std::optional<PngRows> rows = opaqueRows(image))
        return pngFile(*rows);
    const QImage withAlpha = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes(qsizetype(withAlpha.height()) * withAlpha.width() * 4, Qt::Uninitialized);
    for (int y = 0; y < withAlpha.height(); ++y)
        std::memcpy(bytes.data() + qsizetype(y) * withAlpha.width() * 4, withAlpha.constScanLine(y),
            size_t(withAlpha.width()) * 4);
    return headed(image.width(), image.height(), colourAlphaType)
        + chunk("IDAT", deflated(filteredBytes(bytes, qsizetype(withAlpha.width()) * 4))) + chunk("IEND", {});
}

std::optional<PngRows> plainPngRows(const QByteArray &png)
{
    if (!png.startsWith(pngSignature))
        return std::nullopt;
    PngRows found;
    bool header = false;
    bool paletted = false;
    for (qsizetype at = pngSignature.size(); at + 12 <= png.size();) {
        const qsizetype length = readBigEndian(png, at);
        if (length > png.size() - at - 12)
            return std::nullopt;
        const QByteArray type = png.mid(at + 4, 4);
        const qsizetype data = at + 8;
        if (type == "IHDR" && length == 13) {
            const int depth = quint8(png[data + 8]);
            const int kind = quint8(png[data + 9]);
            const bool interlaced = png[data + 12] != 0;
            const bool fewBits = (kind == greyType || kind == paletteType) && (depth == 1 || depth == 2 || depth == 4);
            if ((depth != 8 && !fewBits) || (kind != colourType && kind != greyType && kind != paletteType) || interlaced)
                return std::nullopt;
            found.bits = depth;
            found.width = int(readBigEndian(png, data));
            found.height = int(readBigEndian(png, data + 4));
            found.colours = kind == colourType ? 3 : 1;
            paletted = kind == paletteType;
            header = true;
        } else if (type == "tRNS") {
            return std::nullopt;
        } else if (type == "PLTE") {
            found.palette = png.mid(data, length);
        } else if (type == "IDAT") {
            found.deflated += png.mid(data, length);
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    if (!header || found.deflated.isEmpty() || found.width <= 0 || found.height <= 0
        || (found.palette.isEmpty() && paletted))
        return std::nullopt;
    return found;
}

} // namespace Doc
