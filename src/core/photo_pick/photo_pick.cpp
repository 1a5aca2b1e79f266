#include "photo_pick.h"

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
PhotoPick::Result check(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(PhotoProblem::failed);
    const QString type = photoTypeOf(file);
    if (type.isEmpty())
        return problem(PhotoProblem::kind);
    if (file.size() > PhotoPick::largestBytes)
        return problem(PhotoProblem::big);
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return problem(PhotoProblem::failed);
    if (pictureHeaderTypeOf(bytes, { type }).isEmpty())
        return problem(PhotoProblem::kind);
    return { PickedPhoto { bytes, type }, std::nullopt };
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

QCoro::Task<Result> pick(ProviderContainer &container, bool)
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
    co_return check(*path);
}

} // namespace PhotoPick

bool cameraHere(const Ctx &ctx) { return ScreenSizeX::isPhone(ctx); }
