/*
 * Keeps text preferences in an INI file; each write is synced to disk at once, so that its outcome
 * can be returned to the caller.
 */
#include "settings_file_prefs.h"

#include <QStandardPaths>

SettingsFilePrefs::SettingsFilePrefs(const QString &filePath)
    : settings(filePath, QSettings::IniFormat)
{ }

QString SettingsFilePrefs::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.ini");
}

std::optional<QString> SettingsFilePrefs::getString(const QString &key) const
{
    const QVariant value = settings.value(key);
    // A missing key gives an invalid variant and an unquoted comma in the file a string list: both
    // count as absent.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool SettingsFilePrefs::setString(const QString &key, const QString &value)
{
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
