#include "png_file.h"

#include "doc_error.h"

#include <QtEndian>

#include <array>

namespace Doc {

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr char filterUp = 2;
constexpr int colourType = 2;
constexpr int colourAlphaType = 6;
constexpr int greyType = 0;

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

// Each row after a filter byte: its bytes less those above it, which a page of text leaves mostly zero.
QByteArray filteredRows(const QImage &rows, qsizetype rowBytes)
{
    QByteArray out(rows.height() * (rowBytes + 1), Qt::Uninitialized);
    char *to = out.data();
    for (int y = 0; y < rows.height(); ++y) {
        const uchar *row = rows.constScanLine(y);
        const uchar *above = y > 0 ? rows.constScanLine(y - 1) : nullptr;
        *to++ = filterUp;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *to++ = char(above ? row[i] - above[i] : row[i]);
    }
    return out;
}

// The colour rows of an opaque picture, filtered as above, in one pass over its pixels; none as
// soon as a pixel is not opaque.
std::optional<QByteArray> filteredOpaqueRows(const QImage &image)
{
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = pixels.width();
    QByteArray out(pixels.height() * (qsizetype(width) * 3 + 1), Qt::Uninitialized);
    char *to = out.data();
    const bool checkAlpha = pixels.hasAlphaChannel();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        const auto *above = y > 0 ? reinterpret_cast<const QRgb *>(pixels.constScanLine(y - 1)) : nullptr;
        *to++ = filterUp;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            if (checkAlpha && qAlpha(pixel) != 255)
                return std::nullopt;
            const QRgb up = above ? above[x] : 0;
            *to++ = char(qRed(pixel) - qRed(up));
            *to++ = char(qGreen(pixel) - qGreen(up));
            *to++ = char(qBlue(pixel) - qBlue(up));
        }
    }
    return out;
}

quint32 readBigEndian(const QByteArray &bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

} // namespace

QByteArray pngBytes(const QImage &image)
{
    if (image.isNull())
        throw DocError("there is no picture to encode as PNG");
    std::optional<QByteArray> rows = filteredOpaqueRows(image);
    const bool solid = rows.has_value();
    if (!solid) {
        const QImage withAlpha = image.convertToFormat(QImage::Format_RGBA8888);
        rows = filteredRows(withAlpha, qsizetype(withAlpha.width()) * 4);
    }
    QByteArray header = bigEndian(quint32(image.width())) + bigEndian(quint32(image.height()));
    header += char(8);
    header += char(solid ? colourType : colourAlphaType);
    header += QByteArray(3, '\0'); // deflate, filters by row, no interlace
    // Fast deflate: page pictures are mostly paper, which any level packs well.
    const QByteArray deflated = qCompress(*rows, 1).mid(4);
    return pngSignature + chunk("IHDR", header) + chunk("IDAT", deflated) + chunk("IEND", {});
}

std::optional<PngRows> plainPngRows(const QByteArray &png)
{
    if (!png.startsWith(pngSignature))
        return std::nullopt;
    PngRows found;
    bool header = false;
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
            if (depth != 8 || (kind != colourType && kind != greyType) || interlaced)
                return std::nullopt;
            found.width = int(readBigEndian(png, data));
            found.height = int(readBigEndian(png, data + 4));
            found.colours = kind == colourType ? 3 : 1;
            header = true;
        } else if (type == "tRNS" || type == "PLTE") {
            return std::nullopt;
        } else if (type == "IDAT") {
            found.deflated += png.mid(data, length);
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    if (!header || found.deflated.isEmpty() || found.width <= 0 || found.height <= 0)
        return std::nullopt;
    return found;
}

} // namespace Doc
