#pragma once
// The whole program on the fake service, signed in as the owner of two hotels with the first
// open, for the tests of the shell and what it opens.

#include "app/tollora_app.h"
#include "core/auth/current_hotel_controller.h"
#include "core/live/live_controller.h"
#include "core/net/token_store.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/loader_overlay.h"
#include "fake_hub.h"
#include "features/shell/app_shell.h"
#include "session_desk.h"
#include "shoot.h"
#include "task_outcome.h"

#include <QJsonArray>

#include <chrono>
#include <memory>

inline QJsonObject ownerHotel(const QString &id, const QString &name)
{
    const QJsonArray all { QStringLiteral("setup.rooms_rates"), QStringLiteral("accounts.view"),
        QStringLiteral("reports.view"), QStringLiteral("team.manage"), QStringLiteral("activity.view"),
        QStringLiteral("booking.create") };
    return { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("town"), QStringLiteral("Digha") }, { QStringLiteral("roleName"), QStringLiteral("Owner") },
        { QStringLiteral("roleKind"), QStringLiteral("Owner") }, { QStringLiteral("permissions"), all } };
}

inline QJsonObject setupJson()
{
    return { { QStringLiteral("hotel"), QJsonObject { { QStringLiteral("name"), QStringLiteral("Sagarika") } } },
        { QStringLiteral("floors"), QJsonArray() }, { QStringLiteral("roomTypes"), QJsonArray() },
        { QStringLiteral("rooms"), QJsonArray() }, { QStringLiteral("seasons"), QJsonArray() } };
}

// Signed in on the fake service with two hotels, h1 open, the whole program shown.
struct ShellDesk {
    SessionDesk desk;
    FakeHub hub { desk.service };
    // A test may give other hotels before open().
    QJsonArray hotels { ownerHotel(QStringLiteral("h1"), QStringLiteral("Sagarika")),
        ownerHotel(QStringLiteral("h2"), QStringLiteral("Ashoka")) };
    std::unique_ptr<TolloraApp> app;

    bool open()
    {
        desk.service.on(
            "POST", QStringLiteral("/api/v1/auth/refresh"), FakeAnswer::json(sessionAnswerJson(meJson(hotels))));
        desk.service.on("POST", QStringLiteral("/api/v1/hotels/h1/open"), FakeAnswer::json(hotels.first().toObject()));
        desk.service.on("GET", QStringLiteral("/api/v1/hotels/:id/setup"), FakeAnswer::json(setupJson()));
        if (!desk.signedInWith(hotels))
            return false;
        desk.platform.secureStorage->values.insert(
            QString::fromLatin1(TokenStore::refreshKey), QStringLiteral("refresh1"));
        auto opened = desk.hotel().open(HotelSummary::fromJson(hotels.first().toObject()));
        return finishes(opened) && desk.container.read(currentHotelProvider);
    }

    void show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 800;
        app = std::make_unique<TolloraApp>(desk.container);
        showWithContext(app.get(), setup);
        router().go(Location(QStringLiteral("/app")));
        finishTransitions();
    }

    // Page changes fade over the app's clock; the old page stays on top until they end.
    void finishTransitions()
    {
        settle();
        desk.clock.advance(std::chrono::milliseconds(600));
        settle();
    }

    Router &router() { return app->routerView().router(); }
    AppShell *shell() { return app->findChild<AppShell *>(); }
    QString openHotel() { return desk.container.read(currentHotelProvider)->id(); }
    HotelSummary second() { return HotelSummary::fromJson(hotels.at(1).toObject()); }
    QString overlayMessage()
    {
        const auto *overlay = shell()->findChild<LoaderOverlay *>(QStringLiteral("opening-hotel"));
        return overlay ? overlay->loader()->message() : QString();
    }
    // The hub connected for the hotel, and what its connect reads again settled: counts of reads
    // start after it.
    bool waitLive(const QString &hotelId = QStringLiteral("h1"))
    {
        const bool live = QTest::qWaitFor(
            [&] { return desk.container.read(liveProvider(hotelId)).status() == LiveStatus::Live; }, 5000);
        settle();
        return live;
    }
    FakeHubConnection *connectionFor(const QString &hotelId)
    {
        for (FakeHubConnection *connection : hub.connections())
            if (connection->queryValue(QStringLiteral("hotel")) == hotelId)
                return connection;
        return nullptr;
    }
    // The page shown inside the shell's frame.
    QWidget *page()
    {
        QWidget *top = app->routerView().stack().top();
        if (auto *inner = top->findChild<PageStack *>())
            top = inner->top();
        return top;
    }
};
