/*
 * Registers canned answers on a fake service, signs in, builds one accounts page against them and
 * works it through its accessibility interface. The order is fixed: open() has to succeed before
 * anything else, since the page pointer is null until then, and show() gives the page its window.
 * Requests the page makes stay with the desk's service, where sent() and bookReads() look them up
 * afterwards.
 */
#pragma once
// The accounts page alone on the fake service's small books, in h1 with the given rights and
// role, for the tests of starting and setting the books. Header only.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "session_desk.h"
#include "shoot.h"

#include "core/routing/router.h"
#include "features/accounts/accounts_page.h"

#include <QApplication>
#include <QJsonArray>

#include <functional>
#include <memory>

struct BooksDesk {
    SessionDesk desk;
    Router router { { Route::page(QStringLiteral("/app/accounts"), {},
                        [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(QStringLiteral("/app")); },
        Location::parse(QStringLiteral("/app/accounts")) };
    // Declared after the desk and the router, so it is destroyed before them; the page is built on
    // both.
    std::unique_ptr<AccountsPage> page;

    // `books` changes the books' answer; the hotel takes cash and UPI.
    bool open(const QStringList &rights, AccTab tab, const QString &roleKind = QStringLiteral("Owner"),
        const std::function<void(QJsonObject &)> &books = {})
    {
        serveAccounts(desk.service);
        QJsonObject answer = accBooksJson();
        // An empty std::function tests false, and calling one would throw, so without a callback
        // the answer stays as accBooksJson() made it.
        if (books)
            books(answer);
        desk.service.on("GET", QStringLiteral("/api/v1/hotels/h1/accounts"), FakeAnswer::json(answer));
        desk.service.on("GET", QStringLiteral("/api/v1/hotels/:id/setup"),
            FakeAnswer::json(QJsonObject { { QStringLiteral("hotel"),
                                               QJsonObject { { QStringLiteral("name"), QStringLiteral("Sagarika") },
                                                   { QStringLiteral("paymentModes"),
                                                       QJsonArray { QStringLiteral("cash"), QStringLiteral("upi") } } } },
                { QStringLiteral("floors"), QJsonArray() }, { QStringLiteral("roomTypes"), QJsonArray() },
                { QStringLiteral("rooms"), QJsonArray() }, { QStringLiteral("seasons"), QJsonArray() } }));
        // The same rights go to the service here and into the hotel's JSON below, so the two sides
        // agree.
        desk.service.grant(rights);
        // On false no page is built, so a caller has to stop here before find() or show() reaches
        // through the pointer.
        if (!desk.openedWith(ownHotelJson(rights, roleKind)))
            return false;
        page = std::make_unique<AccountsPage>(desk.container, router, tab, std::nullopt, std::nullopt);
        return true;
    }
    void show(ShotSetup setup = {})
    {
        // Height 0 means not chosen: width 599 gives 844, width 600 gives 900.
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(page.get(), setup);
        QApplication::setActiveWindow(page->window());
    }
    template <typename T = QWidget> T *find(const QString &key) { return page->findChild<T *>(key); }
    // A press through the accessibility interface, as a screen reader presses.
    static bool press(QWidget *control)
    {
        if (!control)
            return false;
        // True says only that a control was found and its press action asked for, not that the
        // press changed something.
        accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    bool press(const QString &key) { return press(find(key)); }
    static QString spoken(QWidget *control) { return accessible(control)->text(QAccessible::Name); }
    // The writes sent to a path of the accounts.
    QList<FakeRequest> sent(const QByteArray &method, const QString &path)
    {
        return desk.service.requestsTo(method, QStringLiteral("/api/v1/hotels/h1/accounts") + path);
    }
    int bookReads() { return int(desk.service.requestsTo("GET", QStringLiteral("/api/v1/hotels/h1/accounts")).size()); }
    void shoot(const QString &name, ShotSetup setup)
    {
        show(setup);
        settle();
        const QString path = saveShot(picture(page.get()), shotName(name, setup));
        // QVERIFY returns from the function it stands in, which is why shoot() is void; a failed
        // shot is recorded, but the calling test goes on.
        QVERIFY(!path.isEmpty());
    }
};
