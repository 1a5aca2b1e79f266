/*
 * Runs the engine behind the main window: opening loads the library, creates the engine, puts its
 * view into the layout and asks for a frame, whose callback shows the window. The engine pointer
 * is null whenever none is running, and destroyEngine() is the one way it ends.
 */
#include "host_window.h"

#include "plugin_registrant.h"
#include "system_hooks.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <cstdio>

HostWindow::HostWindow(EngineProject project) : project(std::move(project)) {}

// Runs before the library member and the child widgets are destroyed, so the engine can still be
// ended through the library.
HostWindow::~HostWindow() { destroyEngine(); }

bool HostWindow::loadApplication()
{
    QString error;
    if (library.load(project.libraryPath, &error))
        return true;
    std::fprintf(stderr, "Failed to load the application: %s\n", qUtf8Printable(error));
    return false;
}

bool HostWindow::open(const QString &title, QPoint origin, QSize size)
{
    destroyEngine();
    if (!loadApplication())
        return false;
    setWindowTitle(title);
    move(origin);
    resize(size);

    const NativeEngineProject native(project);
    engine = library.create(native.get());
    auto *view = engine ? static_cast<QWidget *>(library.view(engine)) : nullptr;
    if (!view) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        destroyEngine();
        return false;
    }
    registerNativePlugins([this](const char *name) { return static_cast<PluginRegistrar *>(library.registrar(engine, name)); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    // Set before the redraw is asked for, so that the frame it brings cannot be missed.
    library.setNextFrameCallback(
        engine, [](void *window) { static_cast<HostWindow *>(window)->show(); }, this);
    library.forceRedraw(engine);
    SystemHooks::followTitleBarTheme(reinterpret_cast<void *>(winId()));
    return true;
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    destroyEngine();
    event->accept();
}

void HostWindow::destroyEngine()
{
    // The pointer is cleared before the call, so closing and then destroying the window ends the
    // engine once.
    if (engine)
        library.destroy(std::exchange(engine, nullptr));
}
