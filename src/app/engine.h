#pragma once
// The application as the runner sees it: the root view, the plug-in registry and the
// first-frame signal behind the C interface of engine_api.h.

#include "app/engine_api.h"
#include "core/platform/platform_registry.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AppEntry;

class Engine : public QObject {
    Q_OBJECT
public:
    // The entry reads no arguments; they are kept as the runner handed them.
    Engine(const QString &assetsPath, const QStringList &arguments);
    ~Engine() override;
    // None when the project names no assets folder.
    static std::unique_ptr<Engine> fromProject(const TolloraEngineProject &project);

    const QStringList &arguments() const { return entryArguments; }
    QWidget *view() const;
    PlatformRegistry &platform() { return registry; }
    PluginRegistrar *registrar(const QString &pluginName);

    void setNextFrameCallback(std::function<void()> callback);
    // Readies a frame soon, so a waiting next-frame callback runs even if a frame came before it.
    void forceRedraw();

private:
    void readyFrame();

    QStringList entryArguments;
    PlatformRegistry registry;
    std::vector<std::unique_ptr<PluginRegistrar>> registrars;
    // Made after the registry it hands to the application, and ended before it.
    std::unique_ptr<AppEntry> entry;
    std::function<void()> nextFrame;
    bool framePending = false;
};
