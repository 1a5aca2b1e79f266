#include "session_providers.h"

#include "auth_controller.h"
#include "core/config/app_config.h"
#include "core/net/api_client.h"
#include "core/net/token_store.h"
#include "core/platform/platform_provider.h"
#include "core/platform/platform_registry.h"

#include <QJsonObject>

namespace {

void handRefreshedMeTo(AuthController &auth, const QJsonObject &answer)
{
    try {
        auth.applyMe(Me::fromJson(answer.value(QStringLiteral("me")).toObject()));
    } catch (const std::invalid_argument &) {
        // A "me" that cannot be read leaves the signed-in user as it was.
    }
}

} // namespace

const Provider<std::shared_ptr<ApiClient>> apiProvider([](Ref &ref) {
    auto store = std::make_unique<TokenStore>(platformPlugin<SecureStorage>(ref.container()));
    // The session notifier is looked up when the call comes, never while the client is built.
    auto api = std::make_shared<ApiClient>(
        AppConfig::apiUrl(), [ref] { ref.notifier(authProvider).sessionLost(); }, std::move(store));
    api->setOnRefreshed([ref](const QJsonObject &answer) { handRefreshedMeTo(ref.notifier(authProvider), answer); });
    // A wait may hold the client past its container, whose session and keychain it must not reach.
    ref.onDispose([client = std::weak_ptr(api)] {
        if (const auto held = client.lock())
            held->close();
    });
    return api;
});

const Provider<TokenStore *> tokenStoreProvider([](Ref &ref) { return &ref.watch(apiProvider)->store(); });

const AsyncProvider<SignInOptions> authOptionsProvider([](Ref &ref) -> QCoro::Task<SignInOptions> {
    const std::shared_ptr<ApiClient> api = ref.read(apiProvider);
    const QString path = QStringLiteral("/api/v1/auth/options");
    co_return SignInOptions::fromJson(co_await api->get(path));
});
