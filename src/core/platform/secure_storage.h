#pragma once

#include "platform_plugin.h"

#include <qcoro/qcorotask.h>

#include <optional>

// The system keychain. Reading gives none when nothing is stored or the keychain cannot be
// read; writes and removals report whether they worked, and callers may ignore that.
class SecureStorage : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "secure_storage";
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<PlatformStatus> write(QString key, QString value) = 0;
    virtual QCoro::Task<PlatformStatus> remove(QString key) = 0;
};
