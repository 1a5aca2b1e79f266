/*
 * Turns the bytes of a picked photo into an upright image of bounded size, and such an image into
 * a small JPEG with the wanted parts cut out or blacked. The plain functions readNow and madeNow
 * do the work; read, make and cover wrap them in lambdas for the worker. Every JPEG written here
 * goes through jpegOf, so the source's texts are dropped from previews as well as from made
 * photos. No state is kept between calls.
 */
#include "id_image.h"

#include "core/async/worker.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace IdImage {

namespace {

int rounded(double value) { return int(std::lround(value)); }

// Keeps the proportions: 4000 x 3000 with side 2000 gives 2000 x 1500. The longer side is the
// divisor, so the size must not be empty.
QSize withLongerSide(const QSize &size, int side)
{
    if (size.width() >= size.height())
        return { side, rounded(double(size.height()) * side / size.width()) };
    return { rounded(double(size.width()) * side / size.height()), side };
}

// The same pixels without the texts the source carried (a JPEG comment, PNG text chunks), which
// the writer would otherwise put into the JPEG.
QImage pixelsAlone(const QImage &image)
{
    // This constructor wraps the source's pixel memory without copying it, so the image passed in
    // has to outlive the result. jpegOf uses the result within one expression.
    QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    // Pixels of an indexed format are only numbers into this table and have no colours without it.
    pixels.setColorTable(image.colorTable());
    return pixels;
}

QByteArray jpegOf(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(pixelsAlone(image)))
        throw std::runtime_error("the photo could not be encoded");
    // A copy of exactly the encoded length, not the buffer's spare room.
    return QByteArray(bytes.constData(), bytes.size());
}

QRect cutOf(const QImage &image, const QRectF &crop)
{
    const int x = std::clamp(rounded(crop.left()), 0, image.width() - 1);
    const int y = std::clamp(rounded(crop.top()), 0, image.height() - 1);
    const int w = std::clamp(rounded(crop.right() - crop.left()), 1, image.width() - x);
    const int h = std::clamp(rounded(crop.bottom() - crop.top()), 1, image.height() - y);
    return { x, y, w, h };
}

// Both ends included, whichever way round the edges were given.
QRect coverOf(const QRectF &box)
{
    const QPoint a(rounded(box.left()), rounded(box.top()));
    const QPoint b(rounded(box.right()), rounded(box.bottom()));
    // A QRect made from two points contains both, so edges at 10.4 and 20.6 become 10 and 21 and
    // cover 12 pixels.
    return QRect(
        QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

ReadPhoto readNow(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The stored size, before the EXIF turn: the longer side is the same either way.
    const QSize stored = reader.size();
    const bool reduced = stored.isValid() && std::max(stored.width(), stored.height()) > readSide;
    if (reduced)
        reader.setScaledSize(withLongerSide(stored, readSide));
    const QImage image = reader.read();
    // A failed read counts as too large when the header gave a size above readSide, so a damaged
    // file of that size gets the same answer.
    if (image.isNull())
        return { std::nullopt, reduced ? ReadProblem::tooLarge : ReadProblem::notPicture };
    // A picture whose header gave no size is scaled once decoded.
    if (std::max(image.width(), image.height()) <= readSide)
        return { image, std::nullopt };
    return { image.scaled(withLongerSide(image.size(), readSide), Qt::IgnoreAspectRatio, Qt::FastTransformation),
        std::nullopt };
}

// Encodes at 60, 50, 40 and 30 at most, stopping early once the bytes fit. With 400000 bytes at 60
// and 300000 at 50, the second result is returned. The bytes at 30 may still exceed the ceiling,
// and the caller is not told.
QByteArray underCeiling(const std::function<QByteArray(int quality)> &encode)
{
    int quality = firstQuality;
    QByteArray bytes = encode(quality);
    while (bytes.size() > byteCeiling && quality > lowestQuality) {
        quality -= qualityStep;
        bytes = encode(quality);
    }
    return bytes;
}

// The covers are measured from the top-left corner of the cut, not of the image. For cover the two
// are the same, as it cuts out the whole image.
QByteArray madeNow(const QImage &image, const QRectF &crop, const QList<QRectF> &covers)
{
    if (image.isNull())
        throw std::invalid_argument("no photo to make");
    // The copy leaves the caller's image untouched. RGB32 is a format QPainter can draw on, which
    // the indexed ones are not.
    QImage cut = image.copy(cutOf(image, crop)).convertToFormat(QImage::Format_RGB32);
    {
        // The painter has to end before cut is replaced by its scaled version, hence the inner
        // block. Covering comes before scaling because the covers are in unscaled pixels.
        QPainter painter(&cut);
        for (const QRectF &box : covers)
            painter.fillRect(coverOf(box).intersected(cut.rect()), Qt::black);
    }
    if (std::max(cut.width(), cut.height()) > madeSide)
        cut = cut.scaled(withLongerSide(cut.size(), madeSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return underCeiling([&cut](int quality) { return jpegOf(cut, quality); });
}

QCoro::Task<ReadPhoto> read(QByteArray bytes)
{
    // The lambda owns the bytes, since this is a plain function whose parameter is gone once the
    // task is returned.
    return onWorker([bytes = std::move(bytes)] { return readNow(bytes); });
}

QCoro::Task<QByteArray> make(QImage image, QRectF crop)
{
    return onWorker([image = std::move(image), crop] { return madeNow(image, crop, {}); });
}

QCoro::Task<QByteArray> cover(QImage image, QList<QRectF> covers)
{
    return onWorker([image = std::move(image), covers = std::move(covers)] {
        return madeNow(image, QRectF(0, 0, image.width(), image.height()), covers);
    });
}

QCoro::Task<std::optional<QImage>> decodeKept(QByteArray bytes)
{
    return onWorker([bytes = std::move(bytes)]() -> std::optional<QImage> {
        const QImage image = QImage::fromData(bytes, "JPEG");
        return image.isNull() ? std::nullopt : std::optional<QImage>(image);
    });
}

QByteArray preview(const QImage &image) { return jpegOf(image, previewQuality); }

// Image rows count downward, so a positive angle turns clockwise. Width and height swap, and
// rectangles measured on the old image no longer match.
QImage turn(const QImage &image) { return image.transformed(QTransform().rotate(90)); }

} // namespace IdImage
