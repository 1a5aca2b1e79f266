#include "sign_in_desk.h"

#include "app/tollora_app.h"
#include "core/routing/page_stack.h"
#include "core/routing/router_view.h"
#include "fake_plugins.h"
#include "features/signin/sign_in_screen.h"
#include "wait.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QVBoxLayout>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// The splash runs 4400 ms and the machine may be busy.
constexpr auto reachLimit = 30s;
// The sign-in screen's entry motion (rise-ins, the ring) is over by then.
constexpr auto introEnds = 3s;

template <typename Fake> void provide(Engine &engine)
{
    engine.platform().provide(QString::fromLatin1(Fake::pluginName), std::make_unique<Fake>());
}

} // namespace

SignInDesk::SignInDesk(bool reduceMotion)
{
    if (reduceMotion)
        qputenv("TOLLORA_REDUCE_MOTION", "1");
    else
        qunsetenv("TOLLORA_REDUCE_MOTION");
    service.on("GET", QStringLiteral("/api/v1/auth/options"),
        FakeAnswer::json(QJsonObject {{QStringLiteral("devSignIn"), true}, {QStringLiteral("googleConfigured"), true}}));
    // Read when the session's client is first made, after the engine has started.
    qputenv("TOLLORA_API_URL", service.baseUrl().toString().toUtf8());

    engine = std::make_unique<Engine>(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets"), QStringList());
    provide<FakeSecureStorage>(*engine);
    provide<FakeUrlLauncher>(*engine);
    window = std::make_unique<QWidget>();
    window->resize(1280, 720);
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(engine->view());
    engine->setNextFrameCallback([this] { window->show(); });
    engine->forceRedraw();
}

void SignInDesk::reach()
{
    if (!waitFor([this] { return signInShown(); }, reachLimit))
        throw std::runtime_error("the sign-in screen was not reached");
    runFor(introEnds);
}

bool SignInDesk::signInShown() const
{
    const auto *app = qobject_cast<TolloraApp *>(engine->view());
    const auto *screen = app ? qobject_cast<SignInScreen *>(app->routerView().stack().top()) : nullptr;
    return screen && screen->isVisible();
}
