#pragma once
// A session on the fake service: the state container with the fake plug-ins, preferences in
// memory and the base URL pointed at the service.

#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/state/provider_container.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "memory_prefs.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

QJsonObject meJson(const QJsonArray &hotels = {});
QJsonObject hotelJson(const QString &id, const QString &name);
QJsonObject sessionAnswerJson(const QJsonObject &me = meJson());
// Hotel "h1", Sagarika in Digha, where the user is the owner with these permissions.
QJsonObject ownHotelJson(const QStringList &rights, const QString &roleKind = QStringLiteral("Owner"));

struct SessionDesk {
    // `stands` replace providers of features this one does not reach through the service.
    explicit SessionDesk(std::vector<Override> stands = {});

    AuthController &auth() { return container.notifier(authProvider); }
    AuthState state() { return container.read(authProvider); }
    CurrentHotelController &hotel() { return container.notifier(currentHotelProvider); }
    // Reads the session and waits for its restore to end.
    bool restored();
    // Restored with nothing stored, then signed in by reloading a Me with these hotels.
    bool signedInWith(const QJsonArray &hotels);
    // Signed in with this one hotel, its refresh and opening answered, and the hotel open.
    bool openedWith(const QJsonObject &hotel);
    std::optional<QString> storedRefresh() const;
    // Another container on the same service, keychain and preferences: one a test may end.
    std::unique_ptr<ProviderContainer> newContainer();

    FakeClock clock;
    FakeService service;
    FakePlatform platform;
    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    std::vector<Override> stands;
    ProviderContainer container;

private:
    std::vector<Override> overrides();
};
