#pragma once
// The client on the demo-service program (demo_process.h), and plain requests to it with exactly
// the token given.

#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "fake_plugins.h"
#include "memory_prefs.h"
#include "task_outcome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

// The owner of the two sample hotels of tools/demo-data.
inline const QString demoOwnerEmail = QStringLiteral("ananya.sen@sagarika.in");

// The client on the demo service: the state container with the fake plug-ins, preferences in
// memory and the base URL pointed at the demo.
struct DemoDesk {
    explicit DemoDesk(const QUrl &base)
        : container({ platformProvider.overrideWithValue(pointedAt(base, platform.registry)),
            sharedPrefsProvider.overrideWithValue(prefs) })
    { }

    AuthController &auth() { return container.notifier(authProvider); }
    AuthState state() { return container.read(authProvider); }
    std::optional<Me> me()
    {
        const AuthState now = state();
        const Me *signedIn = signedInMe(now);
        return signedIn ? std::optional(*signedIn) : std::nullopt;
    }
    std::shared_ptr<ApiClient> api() { return container.read(apiProvider); }
    QString accessToken() { return api()->store().accessToken().value_or(QString()); }
    QString storedRefresh() const
    {
        return platform.secureStorage->values.value(QString::fromLatin1(TokenStore::refreshKey));
    }
    // The access token in memory and the refresh token in the keychain.
    std::pair<QString, QString> tokens() { return { accessToken(), storedRefresh() }; }

    // Restored with nothing stored, then signed in by test sign-in.
    bool signedIn(const QString &email = demoOwnerEmail, const QString &name = u"Ananya Sen"_qs)
    {
        container.read(authProvider);
        if (!QTest::qWaitFor([&] { return !std::holds_alternative<AuthUnknown>(state()); }))
            return false;
        auto signIn = auth().devSignIn(email, name);
        return finishes(signIn) && !failureOf(signIn) && me().has_value();
    }
    // The hotel of that id opened for the one signed in.
    bool openHotel(const QString &hotelId)
    {
        const std::optional<HotelSummary> found = hotel(hotelId);
        if (!found)
            return false;
        auto opening = container.notifier(currentHotelProvider).open(*found);
        return finishes(opening) && !failureOf(opening);
    }
    // Signed in as the owner, with the hotel of that id open.
    bool openedHotel(const QString &hotelId) { return signedIn() && openHotel(hotelId); }
    bool reloaded()
    {
        auto reload = auth().reloadMe();
        return finishes(reload) && !failureOf(reload);
    }
    std::optional<HotelSummary> hotel(const QString &id)
    {
        const Me signedIn = me().value_or(Me());
        for (const HotelSummary &hotel : signedIn.hotels()) {
            if (hotel.id() == id)
                return hotel;
        }
        return std::nullopt;
    }

    // The base URL is read when the client is first built, so it is set before the container is.
    static PlatformRegistry *pointedAt(const QUrl &base, PlatformRegistry &registry)
    {
        qputenv("TOLLORA_API_URL", base.toString().toUtf8());
        return &registry;
    }

    FakePlatform platform;
    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    ProviderContainer container;
};

struct RawAnswer {
    int status = 0;
    QJsonObject body;
};

// One request with exactly the bearer token given, none when it is empty.
inline RawAnswer send(const QByteArray &verb, const QUrl &url, const QString &token = {}, const QJsonObject &body = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb, QJsonDocument(body).toJson()));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }))
        return {};
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        QJsonDocument::fromJson(reply->readAll()).object() };
}

