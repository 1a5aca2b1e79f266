#pragma once
// Taking one photo in, with a type and size check. On the desktop the photo comes from a file
// dialog; its type is read from its content (its header only), never from its name.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
struct Ctx;

struct PickedPhoto {
    QByteArray bytes;
    // "image/jpeg", "image/png" or "image/webp".
    QString mime;

    bool operator==(const PickedPhoto &other) const = default;
};

// In this order: not a JPEG, PNG or WebP picture (by its first bytes and its header); larger than
// 4 MiB; the picker or the read failed. Whether the picture decodes is the reader's to say.
enum class PhotoProblem { kind, big, failed };

// "PhotoProblem." and the value's name.
QString toString(PhotoProblem problem);

namespace PhotoPick {

constexpr qint64 largestBytes = 4 * 1024 * 1024;

// What a screen may ask of the picture: a photo larger than `longestSide` on either side is
// scaled down to it and written again as a JPEG of that quality, which leaves its metadata out.
struct Limits {
    int longestSide = 0;
    int jpegQuality = 0;
};

// A photo, or a problem, or neither when the user cancelled.
struct Result {
    std::optional<PickedPhoto> photo;
    std::optional<PhotoProblem> problem;
};

// `camera` asks for the camera; a desktop has none, so the file dialog opens either way.
// Never throws and shows nothing: each screen words the problem itself. With limits the size
// check is of the photo as scaled.
QCoro::Task<Result> pick(ProviderContainer &container, bool camera, std::optional<Limits> limits = std::nullopt);

// The photo within the limits: itself when it fits, else scaled and written again as a JPEG;
// none when it does not decode. Slow for a large photo: run it off the UI thread.
std::optional<PickedPhoto> fitted(const PickedPhoto &photo, Limits limits);

} // namespace PhotoPick

// The type of a picture by its content ("image/png"…), when it is one of `types` and its header
// gives its size; empty otherwise. Nothing is decoded, so a photo of any size is checked at once.
// The file's name decides nothing.
QString pictureHeaderTypeOf(const QByteArray &bytes, const QStringList &types);
// The same, for a picture that also decodes whole (a small one: a logo).
QString pictureTypeOf(const QByteArray &bytes, const QStringList &types);

// Whether to offer a camera button: on phone-sized screens only.
bool cameraHere(const Ctx &ctx);
