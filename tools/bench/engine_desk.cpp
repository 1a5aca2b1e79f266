/*
 * Starts the program inside the calling process. The constructor writes the environment, builds
 * the engine, registers the plug-ins and fakes, then puts the engine's view into a window that is
 * shown from the engine's next-frame callback. The environment comes first because the engine and
 * the session's client start after it. The accessors look through the live widgets on each call,
 * so their answers change as the program moves between screens.
 */
#include "engine_desk.h"

#include "app/tollora_app.h"
#include "core/routing/page_stack.h"
#include "core/routing/router_view.h"
#include "fake_plugins.h"
#include "fake_service.h"

#include <QCoreApplication>
#include <QVBoxLayout>

extern "C" {
void tollora_register_file_selector(PluginRegistrar *);
void tollora_register_thermal_printer(PluginRegistrar *);
void tollora_register_printing(PluginRegistrar *);
void tollora_register_share(PluginRegistrar *);
}

namespace {

constexpr QSize windowSize { 1280, 720 };

// The plug-ins that act only when a screen asks them, registered as the runner registers them,
// so their libraries weigh on the figures as on a desk.
void registerNativePlugins(Engine &engine)
{
    tollora_register_file_selector(engine.registrar(QStringLiteral("file_selector")));
    tollora_register_thermal_printer(engine.registrar(QStringLiteral("thermal_printer")));
    tollora_register_printing(engine.registrar(QStringLiteral("printing")));
    tollora_register_share(engine.registrar(QStringLiteral("share")));
}

template <typename Fake> Fake *provide(Engine &engine)
{
    // The raw pointer is taken before the move hands the fake to the platform: the caller may fill
    // the fake through it but must not delete it.
    auto fake = std::make_unique<Fake>();
    Fake *kept = fake.get();
    engine.platform().provide(QString::fromLatin1(Fake::pluginName), std::move(fake));
    return kept;
}

} // namespace

EngineDesk::EngineDesk(const FakeService &service, bool reduceMotion, const QHash<QString, QString> &keychain)
{
    // The environment belongs to the whole process, so the other branch clears what an earlier
    // desk with reduced motion left set.
    if (reduceMotion)
        qputenv("TOLLORA_REDUCE_MOTION", "1");
    else
        qunsetenv("TOLLORA_REDUCE_MOTION");
    // Read when the session's client is first made, after the engine has started.
    qputenv("TOLLORA_API_URL", service.baseUrl().toString().toUtf8());

    engine = std::make_unique<Engine>(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets"), QStringList());
    registerNativePlugins(*engine);
    provide<FakeSecureStorage>(*engine)->values = keychain;
    provide<FakeUrlLauncher>(*engine);
    window = std::make_unique<QWidget>();
    window->resize(windowSize);
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the view a child of the window, which is why the window's end takes the
    // view along.
    layout->addWidget(engine->view());
    engine->setNextFrameCallback([this] { window->show(); });
    engine->forceRedraw();
}

TolloraApp *EngineDesk::app() const { return qobject_cast<TolloraApp *>(engine->view()); }

QWidget *EngineDesk::screen() const
{
    // Null when the engine's view is not a TolloraApp; page() passes that null on.
    const TolloraApp *shown = app();
    return shown ? shown->routerView().stack().top() : nullptr;
}

QWidget *EngineDesk::page() const
{
    // A screen holding a page stack of its own gives that stack's top page; a screen without one
    // counts as the page itself.
    QWidget *top = screen();
    if (auto *inner = top ? top->findChild<PageStack *>() : nullptr)
        return inner->top();
    return top;
}
