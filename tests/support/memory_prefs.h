#pragma once
// A preferences store in memory. With refuseWrites set, writes hold for the run but report that
// they were not kept, as a full disk would.

#include "core/settings/prefs.h"

#include <QHash>

class MemoryPrefs final : public Prefs {
public:
    MemoryPrefs() = default;
    explicit MemoryPrefs(QHash<QString, QString> stored)
        : values(std::move(stored))
    { }

    std::optional<QString> getString(const QString &key) const override;
    bool setString(const QString &key, const QString &value) override;

    bool refuseWrites = false;
    int writes = 0;

private:
    QHash<QString, QString> values;
};
