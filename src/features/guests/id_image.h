#pragma once
// The pixel work on photos of ID documents. Reading, making, covering and decoding run on a
// worker thread of their own each (their inputs are copied in, their results copied back); the
// preview and the turn are light and run on the caller's thread. Nothing is written to disk.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace IdImage {

// Why a picked photo gave no image: its bytes are no picture, or its header reads as one that is
// too large to decode even at the reduced size.
enum class ReadProblem { notPicture, tooLarge };

// A picked photo as read: the image, or the problem.
struct ReadPhoto {
    std::optional<QImage> image;
    std::optional<ReadProblem> problem;
};

// Longest side of a read image, and of a made JPEG.
constexpr int readSide = 2000;
constexpr int madeSide = 1000;
// The made JPEG's qualities, tried from the first down while the bytes are above the ceiling.
constexpr int firstQuality = 60;
constexpr int qualityStep = 10;
constexpr int lowestQuality = 30;
constexpr qsizetype byteCeiling = 307200;
constexpr int previewQuality = 80;

// A picked photo (JPEG, PNG, WebP, whatever the codec reads) upright as its EXIF data says, its
// longer side at most 2000 px. A larger one is decoded straight at that size, its size read
// from its header first, so a phone's 100-MP photo costs no more than the 2000-px image.
QCoro::Task<ReadPhoto> read(QByteArray bytes);
// The JPEG of the cut `crop` (in the image's pixels), without covers.
QCoro::Task<QByteArray> make(QImage image, QRectF crop);
// The JPEG of the whole image with each cover blacked out.
QCoro::Task<QByteArray> cover(QImage image, QList<QRectF> covers);
// A JPEG made earlier, as it is; none when the bytes are no JPEG.
QCoro::Task<std::optional<QImage>> decodeKept(QByteArray bytes);
// Quality 80, for showing only.
QByteArray preview(const QImage &image);
// A quarter turn clockwise: the top-left corner becomes the top-right one.
QImage turn(const QImage &image);

// The steps above without the worker.
ReadPhoto readNow(const QByteArray &bytes);
// Cut, covered, at most 1000 px, at the first quality whose bytes fit under the ceiling.
QByteArray madeNow(const QImage &image, const QRectF &crop, const QList<QRectF> &covers);
// The bytes of the first quality from 60 down to 30 that fit under the ceiling, else those at 30.
QByteArray underCeiling(const std::function<QByteArray(int quality)> &encode);

} // namespace IdImage
