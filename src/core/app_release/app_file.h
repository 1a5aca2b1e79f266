#pragma once
// One downloadable file of a release, under the service's download area.

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// The address of a file of the download area: the service base address, "/download/" and the
// name as one percent-encoded path segment, so no name can reach beyond the download area.
QUrl downloadAddress(const QString &fileName);

class AppFile {
public:
    AppFile() = default;
    AppFile(QString file, qint64 bytes);

    // Absent or null keys take their empty value; a key of another JSON type throws
    // std::invalid_argument naming the key.
    static AppFile fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The file name under the download area.
    const QString &file() const { return fileValue; }
    qint64 bytes() const { return bytesValue; }
    // The size in whole mebibytes, halves rounded up; none for an empty size.
    std::optional<qint64> mb() const;
    QUrl url() const { return downloadAddress(fileValue); }

    bool operator==(const AppFile &other) const = default;

private:
    QString fileValue;
    qint64 bytesValue = 0;
};
