#pragma once
// The application's start, as the engine runs it: what every screen needs before the first
// frame, then the root view inside a new state container. The view goes before the container.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class PlatformRegistry;
class ProviderContainer;

class AppEntry {
public:
    // `platform` (the plug-ins the runner registers) outlives the application.
    AppEntry(const QString &assetsPath, PlatformRegistry &platform);
    ~AppEntry();
    AppEntry(const AppEntry &) = delete;
    AppEntry &operator=(const AppEntry &) = delete;

    // The root view, the runner places it in its window: `TolloraApp`, or `StartRefusal` when
    // the service address cannot be used, before anything is sent.
    QWidget *view() const { return root.data(); }

private:
    std::unique_ptr<ProviderContainer> state;
    // The runner's window takes it as a child, so it is held weakly and ended here.
    QPointer<QWidget> root;
};
