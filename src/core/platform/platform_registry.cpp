/*
 * Stores plug-ins under their interface's name. registrarFor hands out a registrar bound to one
 * name; its provide wraps the raw pointer in a unique_ptr and passes it on to the registry, where
 * get later casts it by that same name.
 */
#include "platform_registry.h"

#include <QDebug>

namespace {

class RegistryRegistrar final : public PluginRegistrar {
public:
    RegistryRegistrar(PlatformRegistry &registry, QString name) : registry(registry), name(std::move(name)) {}
    QString pluginName() const override { return name; }
    void provide(PlatformPlugin *plugin) override { registry.provide(name, std::unique_ptr<PlatformPlugin>(plugin)); }

private:
    // A plain reference, so the registry must outlive its registrars.
    PlatformRegistry &registry;
    QString name;
};

} // namespace

const QStringList &PlatformRegistry::pluginNames()
{
    static const QStringList names = {
        QString::fromLatin1(FileSelector::pluginName),   QString::fromLatin1(SecureStorage::pluginName),
        QString::fromLatin1(ThermalPrinter::pluginName), QString::fromLatin1(Printing::pluginName),
        QString::fromLatin1(Share::pluginName),          QString::fromLatin1(UrlLauncher::pluginName),
    };
    return names;
}

void PlatformRegistry::provide(const QString &name, std::unique_ptr<PlatformPlugin> plugin)
{
    // The interface is recovered by name alone, so an unknown name must never be stored.
    if (!pluginNames().contains(name) || !plugin) {
        // A refused plug-in is destroyed on return, because `plugin` already owns it.
        qWarning("Ignoring a plug-in with an unknown name");
        return;
    }
    // A second plug-in under the same name replaces and destroys the first, so pointers got
    // earlier from get would dangle.
    plugins[name] = std::move(plugin);
}

std::unique_ptr<PluginRegistrar> PlatformRegistry::registrarFor(const QString &name)
{
    if (!pluginNames().contains(name))
        return nullptr;
    return std::make_unique<RegistryRegistrar>(*this, name);
}
