#pragma once
// Every native plug-in derives from PlatformPlugin. The runner's plug-in libraries and the
// application library see each other only through these header-only interfaces, so nothing
// here may need a symbol of either side; failures come back as values, never as exceptions,
// since exception types do not reliably cross library boundaries with hidden visibility.

#include <QString>

class PlatformPlugin {
public:
    PlatformPlugin() = default;
    PlatformPlugin(const PlatformPlugin &) = delete;
    PlatformPlugin &operator=(const PlatformPlugin &) = delete;
    virtual ~PlatformPlugin() = default;
};

// The outcome of a platform step that may fail: empty error means it worked.
struct PlatformStatus {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Handed to a plug-in's registration function; it keeps what the plug-in provides.
class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    virtual QString pluginName() const = 0;
    virtual void provide(PlatformPlugin *plugin) = 0; // takes ownership
};

// Each plug-in library exports one function of this type.
using PluginRegisterFunction = void (*)(PluginRegistrar *);
