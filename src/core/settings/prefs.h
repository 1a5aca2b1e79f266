#pragma once
// The key-value preferences store. Callers do not wait for writes and most ignore whether they
// were kept: a lost write only means the old value returns at the next start. The answer is
// there for the few callers that must report a failure.

#include "core/state/provider.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Prefs {
public:
    virtual ~Prefs() = default;

    virtual std::optional<QString> getString(const QString &key) const = 0;
    // True when the store kept the value; it holds for this run either way.
    virtual bool setString(const QString &key, const QString &value) = 0;

    // Booleans are kept as the texts "true" and "false"; any other text reads as none.
    std::optional<bool> getBool(const QString &key) const;
    bool setBool(const QString &key, bool value);

    // Lists of texts are kept as a JSON array of strings; any other text reads as none.
    std::optional<QStringList> getStringList(const QString &key) const;
    bool setStringList(const QString &key, const QStringList &value);
};

// Fails with "override in main" unless the container was given the store.
extern const Provider<std::shared_ptr<Prefs>> sharedPrefsProvider;
