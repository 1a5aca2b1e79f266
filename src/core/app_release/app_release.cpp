/*
 * Turns the feed's JSON object into a release and back, and picks the file for a platform. A file
 * entry passes through fileAt, which drops entries without a usable name, so the rest of the class
 * deals only in optional files.
 */
#include "app_release.h"

#include "core/net/json_fields.h"

namespace {

const QLatin1String versionKey("version");
const QLatin1String buildKey("build");
const QLatin1String androidKey("android");
const QLatin1String windowsKey("windows");

// A name that leads to no file of the download area is no file at all.
bool namesAFile(const QString &name)
{
    // Percent-encoding leaves dots as they are, so ".." would stay a parent-directory segment in
    // the download path; a slash inside a name is encoded and needs no check here.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

std::optional<AppFile> fileAt(const QJsonObject &json, QLatin1String key)
{
    const auto entry = json_fields::objectIfAny(json, key);
    if (!entry)
        return std::nullopt;
    // A wrongly typed field inside the entry throws from here and fails the whole release, unlike
    // an entry that is not an object.
    AppFile file = AppFile::fromJson(*entry);
    if (!namesAFile(file.file()))
        return std::nullopt;
    return file;
}

void putFile(QJsonObject &json, QLatin1String key, const std::optional<AppFile> &file)
{
    // A missing file leaves its key out, which fileAt reads back as none.
    if (file)
        json.insert(key, file->toJson());
}

} // namespace

AppRelease::AppRelease(QString version, qint64 build, std::optional<AppFile> android, std::optional<AppFile> windows)
    : versionValue(std::move(version))
    , buildValue(build)
    , androidFile(std::move(android))
    , windowsFile(std::move(windows))
{ }

AppRelease AppRelease::fromJson(const QJsonObject &json)
{
    return AppRelease(json_fields::writtenText(json, versionKey), json_fields::wholeNumberOr(json, buildKey, 0),
        fileAt(json, androidKey), fileAt(json, windowsKey));
}

QJsonObject AppRelease::toJson() const
{
    QJsonObject json { { versionKey, versionValue }, { buildKey, buildValue } };
    putFile(json, androidKey, androidFile);
    putFile(json, windowsKey, windowsFile);
    return json;
}

std::optional<AppFile> AppRelease::fileFor(AppOs os) const
{
    switch (os) {
    case AppOs::Android:
        return androidFile;
    case AppOs::Windows:
        return windowsFile;
    case AppOs::Linux:
        break;
    }
    return std::nullopt;
}
