#pragma once
// The preferences store of the program: an INI file in the user's config folder. Every value is
// kept as text, so a value reads back the same after a restart.

#include "core/settings/prefs.h"

#include <QSettings>

class SettingsFilePrefs final : public Prefs {
public:
    explicit SettingsFilePrefs(const QString &filePath = defaultPath());

    // preferences.ini in the application's config folder.
    static QString defaultPath();

    std::optional<QString> getString(const QString &key) const override;
    bool setString(const QString &key, const QString &value) override;

private:
    QSettings settings;
};
