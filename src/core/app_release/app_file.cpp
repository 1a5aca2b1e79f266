/*
 * Holds a file's name and size, converts them to and from JSON, and builds the download address
 * from the configured service base.
 */
#include "app_file.h"

#include "core/config/app_config.h"
#include "core/net/json_fields.h"

namespace {

constexpr qint64 bytesPerMebibyte = 1048576;

const QLatin1String fileKey("file");
const QLatin1String bytesKey("bytes");

} // namespace

QUrl downloadAddress(const QString &fileName)
{
    QUrl url = AppConfig::apiUrl();
    QString basePath = url.path(QUrl::FullyEncoded);
    // Bases ending in "/api" and "/api/" both lead to "/api/download/", without a doubled slash.
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Tolerant mode keeps the segment's percent-encoding as it is.
    url.setPath(basePath + QStringLiteral("/download/") + QString::fromLatin1(QUrl::toPercentEncoding(fileName)),
        QUrl::TolerantMode);
    return url;
}

AppFile::AppFile(QString file, qint64 bytes)
    : fileValue(std::move(file))
    , bytesValue(bytes)
{ }

AppFile AppFile::fromJson(const QJsonObject &json)
{
    return AppFile(json_fields::writtenText(json, fileKey), json_fields::wholeNumberOr(json, bytesKey, 0));
}

QJsonObject AppFile::toJson() const { return { { fileKey, fileValue }, { bytesKey, bytesValue } }; }

std::optional<qint64> AppFile::mb() const
{
    if (bytesValue <= 0)
        return std::nullopt;
    // Adding half a unit before dividing rounds to nearest: 1572864 bytes (1.5 MiB) give 2, while
    // 500000 bytes give 0, not none.
    return (bytesValue + bytesPerMebibyte / 2) / bytesPerMebibyte;
}
