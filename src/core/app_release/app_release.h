#pragma once
// The latest release as the service's release feed describes it.

#include "app_file.h"
#include "this_app.h"

#include <QJsonObject>
#include <QString>

#include <optional>

class AppRelease {
public:
    AppRelease() = default;
    AppRelease(QString version, qint64 build, std::optional<AppFile> android, std::optional<AppFile> windows);

    // "android" and "windows" count only when they are objects; an entry that names no file is
    // none. Other keys of a wrong JSON type throw std::invalid_argument naming the key.
    static AppRelease fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // As shown to users; empty when the feed gives none.
    const QString &version() const { return versionValue; }
    qint64 build() const { return buildValue; }
    const std::optional<AppFile> &android() const { return androidFile; }
    const std::optional<AppFile> &windows() const { return windowsFile; }
    // The file for a platform; none for platforms releases carry nothing for.
    std::optional<AppFile> fileFor(AppOs os) const;

    bool operator==(const AppRelease &other) const = default;

private:
    QString versionValue;
    qint64 buildValue = 0;
    std::optional<AppFile> androidFile;
    std::optional<AppFile> windowsFile;
};
