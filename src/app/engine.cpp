/*
 * Joins the root view, the plug-in registrars and the runner's frame callback. Constructing an
 * Engine runs AppEntry, which builds the view at once. A frame request then takes one trip through
 * the event loop: forceRedraw queues readyFrame, which lays out the view and calls the waiting
 * callback.
 */
#include "engine.h"

#include "app/engine_api.h"
#include "app/entry.h"
#include "app/tollora_app.h"

#include <QLayout>
#include <QTimer>

Engine::Engine(const QString &assetsPath, const QStringList &arguments)
    : entryArguments(arguments), entry(std::make_unique<AppEntry>(assetsPath, registry))
{
}

std::unique_ptr<Engine> Engine::fromProject(const TolloraEngineProject &project)
{
    if (!project.assetsPath)
        return nullptr;
    QStringList arguments;
    // A null entry becomes an empty argument, so the count and positions hold.
    for (int i = 0; i < project.argumentCount; ++i)
        arguments << QString::fromUtf8(project.arguments[i] ? project.arguments[i] : "");
    return std::make_unique<Engine>(QString::fromUtf8(project.assetsPath), arguments);
}

Engine::~Engine() = default;

QWidget *Engine::view() const { return entry->view(); }

PluginRegistrar *Engine::registrar(const QString &pluginName)
{
    auto made = registry.registrarFor(pluginName);
    if (!made)
        return nullptr;
    // The engine owns the registrar and the caller only borrows it. Growth of the vector moves the
    // owning pointers, not the registrars.
    registrars.push_back(std::move(made));
    return registrars.back().get();
}

void Engine::setNextFrameCallback(std::function<void()> callback) { nextFrame = std::move(callback); }

void Engine::forceRedraw()
{
    if (framePending)
        return;
    framePending = true;
    QTimer::singleShot(0, this, &Engine::readyFrame);
}

void Engine::readyFrame()
{
    // Cleared first, so the callback can request another frame.
    framePending = false;
    QWidget *root = view();
    if (!root)
        return;
    // The frame is polished and laid out here; the window that shows it paints it, so a start
    // paints its first picture once, and into the window.
    root->ensurePolished();
    if (root->layout())
        root->layout()->activate();
    // Emptied before the call, so a callback set from inside it is kept.
    if (auto callback = std::exchange(nextFrame, {}))
        callback();
}
