/*
 * Brings a test to a known session state against the fake service. The JSON functions shape what
 * the service answers; openedWith() builds on signedInWith(), which builds on restored(), and
 * answers are registered before the step that needs them. A step that fails or runs out of time
 * comes back as false, so a test can check the one call it makes.
 */
#include "session_desk.h"

#include "core/net/token_store.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"


QJsonObject meJson(const QJsonArray &hotels)
{
    return {{QStringLiteral("user"),
             QJsonObject{{QStringLiteral("id"), QStringLiteral("u1")},
                         {QStringLiteral("email"), QStringLiteral("desk@hotel.in")},
                         {QStringLiteral("name"), QStringLiteral("Desk")}}},
            {QStringLiteral("hotels"), hotels}};
}

QJsonObject hotelJson(const QString &id, const QString &name)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("roleKind"), QStringLiteral("Owner")}};
}

QJsonObject sessionAnswerJson(const QJsonObject &me)
{
    return {{QStringLiteral("accessToken"), QStringLiteral("access1")},
            {QStringLiteral("refreshToken"), QStringLiteral("refresh1")},
            {QStringLiteral("me"), me}};
}

namespace {
// The base URL is read when the client is first built, so it is set before the container is.
PlatformRegistry *pointedAt(const QUrl &base, PlatformRegistry &registry)
{
    // The environment belongs to the whole process, so the container built last decides the
    // address. The registry passes straight through, which lets the call sit inside the override
    // list.
    qputenv("TOLLORA_API_URL", base.toString().toUtf8());
    return &registry;
}
} // namespace

// Members are constructed in the order they are declared, so service, platform, prefs and stands
// exist by the time overrides() runs for the container. Moving container above them would break
// that.
SessionDesk::SessionDesk(std::vector<Override> stands) : stands(std::move(stands)), container(overrides()) { }

std::vector<Override> SessionDesk::overrides()
{
    std::vector<Override> all {platformProvider.overrideWithValue(pointedAt(service.baseUrl(), platform.registry)),
                               sharedPrefsProvider.overrideWithValue(prefs)};
    all.insert(all.end(), stands.begin(), stands.end());
    return all;
}

std::unique_ptr<ProviderContainer> SessionDesk::newContainer() { return std::make_unique<ProviderContainer>(overrides()); }

bool SessionDesk::restored()
{
    container.read(authProvider);
    // Any state but AuthUnknown ends the wait, so true does not mean signed in; a wait that runs
    // out gives false.
    return QTest::qWaitFor([&] { return !std::holds_alternative<AuthUnknown>(state()); });
}

bool SessionDesk::signedInWith(const QJsonArray &hotels)
{
    service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(meJson(hotels)));
    if (!restored())
        return false;
    auto reload = auth().reloadMe();
    return finishes(reload) && signedInMe(state());
}

QJsonObject ownHotelJson(const QStringList &rights, const QString &roleKind)
{
    return { { QStringLiteral("id"), QStringLiteral("h1") }, { QStringLiteral("name"), QStringLiteral("Sagarika") },
        { QStringLiteral("town"), QStringLiteral("Digha") }, { QStringLiteral("roleName"), roleKind },
        { QStringLiteral("roleKind"), roleKind }, { QStringLiteral("permissions"), QJsonArray::fromStringList(rights) } };
}

bool SessionDesk::openedWith(const QJsonObject &hotel)
{
    const QJsonArray hotels { hotel };
    const QString id = hotel.value(QStringLiteral("id")).toString();
    service.on("POST", QStringLiteral("/api/v1/auth/refresh"), FakeAnswer::json(sessionAnswerJson(meJson(hotels))));
    service.on("POST", QStringLiteral("/api/v1/hotels/") + id + QStringLiteral("/open"), FakeAnswer::json(hotel));
    if (!signedInWith(hotels))
        return false;
    // Stored only after signing in, because signedInWith() starts from a restore that finds no
    // token. The value equals the one in sessionAnswerJson().
    platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), QStringLiteral("refresh1"));
    // The parameter hides the method of the same name, hence this->.
    auto opened = this->hotel().open(HotelSummary::fromJson(hotel));
    return finishes(opened) && container.read(currentHotelProvider);
}

std::optional<QString> SessionDesk::storedRefresh() const
{
    const QString key = QString::fromLatin1(TokenStore::refreshKey);
    // Tells a missing entry apart from one that holds an empty text.
    if (!platform.secureStorage->values.contains(key))
        return std::nullopt;
    return platform.secureStorage->values.value(key);
}
