/*
 * Opens, hides and forgets a session's current hotel on a SessionDesk whose service gives scripted
 * answers, and reads the outcome back through currentHotelProvider and lastUsedId(). The two are
 * checked apart: the current hotel goes with leaving, signing out or a Me that lacks it, while the
 * last used id outlasts leaving and signing out. The hotel's name often differs between the list
 * entry, the open answer and a later Me, so a test can tell which of them the provider shows. Each
 * test signs in first and sets the answer for the open path before it calls open().
 */
#include "core/auth/session_providers.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "session_desk.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>

namespace {

const QString openPath = u"/api/v1/hotels/h1/open"_qs;

// The optional is kept so the result compares directly with what currentHotelProvider gives. Calls
// to open() dereference it, so the JSON built by hotelJson() must be one that fromJson() accepts.
std::optional<HotelSummary> entry(const QString &id, const QString &name)
{
    return HotelSummary::fromJson(hotelJson(id, name));
}

} // namespace

class TestCurrentHotel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openMakesTheServiceAnswerTheHotelAndRemembersIt()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({hotelJson(u"h1"_qs, u"Sea View"_qs)}));
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        QCOMPARE(desk.hotel().lastUsedId(), std::nullopt);
        // The answer's name differs from the entry passed to open(), so the check for "Sea View
        // Inn" passes only if the service's answer became the current hotel.
        desk.service.on("POST", openPath, FakeAnswer::json(hotelJson(u"h1"_qs, u"Sea View Inn"_qs)));

        auto open = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        QVERIFY(finishes(open));
        QVERIFY(!failureOf(open));
        QCOMPARE(desk.container.read(currentHotelProvider), entry(u"h1"_qs, u"Sea View Inn"_qs));
        QCOMPARE(desk.hotel().lastUsedId(), u"h1"_qs);
        QVERIFY(desk.service.requestsTo("POST", openPath).first().body.isEmpty());

        // The next Me gives the hotel as Me lists it.
        desk.auth().applyMe(Me::fromJson(meJson({hotelJson(u"h1"_qs, u"Sea View Lodge"_qs)})));
        QCOMPARE(desk.container.read(currentHotelProvider), entry(u"h1"_qs, u"Sea View Lodge"_qs));
    }

    void everyRefreshLooksTheOpenHotelUpAgainEvenWhenMeIsUnchanged()
    {
        SessionDesk desk;
        const QJsonArray hotels {hotelJson(u"h1"_qs, u"Sea View"_qs)};
        QVERIFY(desk.signedInWith(hotels));
        desk.service.on("POST", openPath, FakeAnswer::json(hotelJson(u"h1"_qs, u"Sea View Inn"_qs)));
        auto open = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        QVERIFY(finishes(open));
        QObject watcher;
        int told = 0;
        // Listening starts after the open has finished, so told counts what the refreshes cause: 1
        // after the first, 2 after the second.
        desk.container.listen(currentHotelProvider, &watcher,
                              [&](const std::optional<HotelSummary> &, const std::optional<HotelSummary> &) { ++told; });

        // Each refresh answers the Me the session already holds.
        desk.platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), u"refresh0"_qs);
        // The Me is built from the same array as the sign-in, so only the open hotel's name can
        // move: from "Sea View Inn" back to "Sea View" on the first refresh, and not at all on the
        // second.
        desk.service.on("POST", u"/api/v1/auth/refresh"_qs, FakeAnswer::json(sessionAnswerJson(meJson(hotels))));
        const std::shared_ptr<ApiClient> api = desk.container.read(apiProvider);
        auto first = api->refreshSession();
        QVERIFY(finishes(first));
        // Polled, because the new Me may reach the provider only after the refresh task itself has
        // finished.
        QTRY_COMPARE(desk.container.read(currentHotelProvider), entry(u"h1"_qs, u"Sea View"_qs));
        QTRY_COMPARE(told, 1);

        // The same hotel again: still told, so whatever reads the whole hotel reads it again.
        auto second = api->refreshSession();
        QVERIFY(finishes(second));
        QTRY_COMPARE(told, 2);
        QCOMPARE(desk.container.read(currentHotelProvider), entry(u"h1"_qs, u"Sea View"_qs));
    }

    void aRefusedOpenChangesNothing()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({hotelJson(u"h1"_qs, u"Sea View"_qs)}));
        desk.service.on("POST", openPath, FakeAnswer::problem(403, u"No"_qs, u"Not yours"_qs, {}));
        auto open = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        // A refused call still finishes; its refusal is read afterwards with failureOf().
        QVERIFY(finishes(open));
        QVERIFY(failureOf(open));
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        QCOMPARE(desk.hotel().lastUsedId(), std::nullopt);
    }

    void aMeWithoutTheHotelHidesItUntilAMeBringsItBack()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({hotelJson(u"h1"_qs, u"Sea View"_qs)}));
        desk.service.on("POST", openPath, FakeAnswer::json(hotelJson(u"h1"_qs, u"Sea View"_qs)));
        auto open = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        QVERIFY(finishes(open));

        desk.auth().applyMe(Me::fromJson(meJson({hotelJson(u"h2"_qs, u"Hill Top"_qs)})));
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        desk.auth().applyMe(Me::fromJson(meJson({hotelJson(u"h2"_qs, u"Hill Top"_qs), hotelJson(u"h1"_qs, u"Sea View 2"_qs)})));
        QCOMPARE(desk.container.read(currentHotelProvider), entry(u"h1"_qs, u"Sea View 2"_qs));
        // Still one request: the hotel came back from the list in Me, without a second open.
        QCOMPARE(desk.service.requestsTo("POST", openPath).size(), 1);
    }

    void leaveAndSignOutForgetTheHotelButKeepLastHotel()
    {
        SessionDesk desk;
        const QJsonArray hotels {hotelJson(u"h1"_qs, u"Sea View"_qs)};
        QVERIFY(desk.signedInWith(hotels));
        desk.service.on("POST", openPath, FakeAnswer::json(hotels.first()));
        auto open = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        QVERIFY(finishes(open));

        desk.hotel().leave();
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        QCOMPARE(desk.hotel().lastUsedId(), u"h1"_qs);

        // Opened again because leave() has already cleared the hotel, and sign-out needs one to
        // forget.
        auto again = desk.hotel().open(*entry(u"h1"_qs, u"Sea View"_qs));
        QVERIFY(finishes(again));
        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        // Only the end of the reload is awaited, not its success: either way it must not bring the
        // hotel back.
        auto reload = desk.auth().reloadMe();
        QVERIFY(finishes(reload));
        QCOMPARE(desk.container.read(currentHotelProvider), std::nullopt);
        QCOMPARE(desk.hotel().lastUsedId(), u"h1"_qs);
    }
};

TOLLORA_TEST_MAIN(TestCurrentHotel)
#include "tst_current_hotel.moc"
