#pragma once
// The native plug-ins the runner registered, looked up by their interface.

#include "file_selector.h"
#include "printing.h"
#include "secure_storage.h"
#include "share.h"
#include "thermal_printer.h"
#include "url_launcher.h"

#include <QStringList>

#include <map>
#include <memory>

class PlatformRegistry {
public:
    // The plug-in names in the order the runner registers them.
    static const QStringList &pluginNames();

    void provide(const QString &name, std::unique_ptr<PlatformPlugin> plugin);
    bool has(const QString &name) const { return plugins.count(name) > 0; }

    // The registered plug-in of an interface, or nullptr when none was registered.
    template <typename Interface>
    Interface *get() const
    {
        const auto it = plugins.find(QString::fromLatin1(Interface::pluginName));
        return it == plugins.end() ? nullptr : static_cast<Interface *>(it->second.get());
    }

    // A registrar that hands what a plug-in provides to this registry under its name.
    std::unique_ptr<PluginRegistrar> registrarFor(const QString &name);

private:
    std::map<QString, std::unique_ptr<PlatformPlugin>> plugins;
};
