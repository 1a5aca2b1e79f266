#include "photo_pick.h"

#include "core/async/worker.h"
#include "core/layout/focus_return.h"
#include "core/layout/screen_size.h"
#include "core/platform/platform_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace {

const QStringList photoTypes { u"image/jpeg"_s, u"image/png"_s, u"image/webp"_s };

// The largest file read to be scaled down: a camera's photo, not a poster.
constexpr qint64 largestScaledFrom = 12 * PhotoPick::largestBytes;

// Photos first; every file stays reachable, since the name decides nothing.
const QStringList dialogFilters { u"*.jpg *.jpeg *.png *.webp"_s, u"*"_s };

PhotoPick::Result problem(PhotoProblem problem) { return { std::nullopt, problem }; }

// The type by the file's first bytes; empty when it is not one of the photo types.
QString photoTypeOf(QFile &file)
{
    const QString type = QMimeDatabase().mimeTypeForData(&file).name();
    return photoTypes.contains(type) ? type : QString();
}

// Type first, then size, then whether its header reads as a picture, as the checks are ordered.
// With limits a larger photo is read whole, since scaling it may bring it within the size.
PhotoPick::Result check(const QString &path, const std::optional<PhotoPick::Limits> &limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(PhotoProblem::failed);
    const QString type = photoTypeOf(file);
    if (type.isEmpty())
        return problem(PhotoProblem::kind);
    if (file.size() > (limits ? largestScaledFrom : PhotoPick::largestBytes))
        return problem(PhotoProblem::big);
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return problem(PhotoProblem::failed);
    if (pictureHeaderTypeOf(bytes, { type }).isEmpty())
        return problem(PhotoProblem::kind);
    return { PickedPhoto { bytes, type }, std::nullopt };
}

PhotoPick::Result withinBytes(const PickedPhoto &photo)
{
    if (photo.bytes.size() > PhotoPick::largestBytes)
        return problem(PhotoProblem::big);
    return { photo, std::nullopt };
}

} // namespace

QString pictureHeaderTypeOf(const QByteArray &bytes, const QStringList &types)
{
    const QString type = QMimeDatabase().mimeTypeForData(bytes).name();
    if (!types.contains(type))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.size().isValid() ? type : QString();
}

QString pictureTypeOf(const QByteArray &bytes, const QStringList &types)
{
    const QString type = pictureHeaderTypeOf(bytes, types);
    if (type.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.read().isNull() ? QString() : type;
}

QString toString(PhotoProblem problem)
{
    switch (problem) {
    case PhotoProblem::kind:
        return u"PhotoProblem.kind"_s;
    case PhotoProblem::big:
        return u"PhotoProblem.big"_s;
    case PhotoProblem::failed:
        return u"PhotoProblem.failed"_s;
    }
    return {};
}

namespace PhotoPick {

QCoro::Task<Result> pick(ProviderContainer &container, bool, std::optional<Limits> limits)
{
    FileSelector *files = platformPlugin<FileSelector>(container);
    if (!files)
        co_return problem(PhotoProblem::failed);
    std::optional<QString> path;
    // Named, not a temporary: g++ 12 destroys a braced temporary inside co_await twice.
    FilePickOptions options { .title = {}, .nameFilters = dialogFilters };
    const FocusBackAfterWindow focusBack;
    try {
        path = co_await files->pickFile(std::move(options));
    } catch (...) {
        co_return problem(PhotoProblem::failed);
    }
    if (!path)
        co_return Result {};
    Result checked = check(*path, limits);
    if (!checked.photo || !limits)
        co_return checked;
    auto fitting = onWorker([photo = *checked.photo, wanted = *limits] { return fitted(photo, wanted); });
    const std::optional<PickedPhoto> photo = co_await fitting;
    co_return photo ? withinBytes(*photo) : problem(PhotoProblem::kind);
}

std::optional<PickedPhoto> fitted(const PickedPhoto &photo, Limits limits)
{
    QBuffer buffer;
    buffer.setData(photo.bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    const QSize box(limits.longestSide, limits.longestSide);
    if (size.width() <= box.width() && size.height() <= box.height())
        return photo;
    // Written again without its metadata: turned as the camera meant first.
    reader.setAutoTransform(true);
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!picture.save(&out, "JPEG", limits.jpegQuality))
        return std::nullopt;
    return PickedPhoto { bytes, u"image/jpeg"_s };
}

} // namespace PhotoPick

bool cameraHere(const Ctx &ctx) { return ScreenSizeX::isPhone(ctx); }
