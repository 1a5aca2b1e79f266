#pragma once
// The demo service: the fake service answering from a data folder, with the calls that make or
// read sessions, users, hotels and hotel setups in code: test sign-in, confirm, refresh, logout,
// the Me, opening a hotel, self sign-up, new hotels and every setup request. Each session
// remembers its user. Paths under "/api/v1/" outside "/api/v1/auth/" need a live access token,
// else 401. Writes of the data routes are answered from the data and not kept; hotels, users and
// setup changes, bookings, bills, account books and guests with their ID photos made or changed while it runs are kept in memory until it
// stops, as are the WhatsApp numbers members save for today's summary.
// Every write is announced on the hub. A write sent again under its Idempotency-Key is answered
// as the first time and changes nothing (the fake service's kept answers).

#include "demo_activity.h"
#include "demo_booking_store.h"
#include "demo_data.h"
#include "demo_mobiles.h"
#include "demo_sessions.h"
#include "demo_setups.h"
#include "demo_signup.h"
#include "demo_teams.h"
#include "demo_users.h"
#include "fake_hub.h"
#include "fake_service.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

struct DemoBillCall;
struct DemoBookCall;
struct DemoBookingCall;
struct DemoGuestCall;
struct DemoReportFacts;

class DemoService : public QObject {
public:
    // How often the hub pings each desk, as a SignalR server does.
    static constexpr std::chrono::milliseconds hubPingInterval { 15000 };

    // Throws DemoDataError when the users of the data cannot be read.
    explicit DemoService(DemoData data, std::chrono::milliseconds pingEvery = hubPingInterval, QObject *parent = nullptr);

    // On 127.0.0.1; port 0 picks a free one. False when the port is taken.
    bool listen(quint16 port) { return service.listenOn(port); }
    QUrl baseUrl() const { return service.baseUrl(); }

private:
    using UserHandler = std::function<FakeAnswer(const QString &user, const FakeRequest &request)>;

    void serveData(const DemoRoute &route);
    void serveSessions();
    void serveUsers();
    void serveSetup();
    void serveBookings();
    void serveBills();
    void serveGuests();
    void serveAccounts();
    // The phone page of a photo code, and where it is served for the hotel.
    void servePhotoPage();
    QString photoPageOf(const QString &hotelId) const;
    void serveTeam();
    void serveDashboard();
    void serveReports();
    void serveSummaries();
    // What the reports of the path's hotel are worked out from, at this moment.
    DemoReportFacts reportFacts(const QString &user, const QJsonObject &hotel, DemoSetup &setup);
    // Registers a route that only a live session reaches; the handler gets its user.
    void onSignedIn(const QByteArray &method, const QString &pattern, UserHandler handler);
    // The route pattern of a request about one hotel: ":hotelId" names it, `rest` follows.
    static QString hotelRoute(const QString &rest);
    FakeAnswer answerFromData(const DemoRoute &route, const FakeRequest &request);
    FakeAnswer signIn(const FakeRequest &request);
    FakeAnswer sessionAnswer(const DemoTokens &tokens, const QString &user) const;
    FakeAnswer createHotel(const QString &user, const QJsonObject &body);
    // The answer of a setup request of the path's hotel, for a user who may see it (and change
    // it, when `changes`).
    FakeAnswer onSetup(const QString &user, const FakeRequest &request, bool changes,
        const std::function<FakeAnswer(DemoSetup &)> &answer);
    void followDetails(const QString &hotelId, DemoSetup &setup);
    FakeAnswer onBookings(const QString &user, const FakeRequest &request, const QString &permission,
        const std::function<FakeAnswer(const DemoBookingCall &)> &answer);
    FakeAnswer onBills(const QString &user, const FakeRequest &request, const QString &permission,
        const std::function<FakeAnswer(const DemoBillCall &)> &answer);
    // `permissions`: any one of them lets the member in (others get 403).
    FakeAnswer onBooks(const QString &user, const FakeRequest &request, const QStringList &permissions,
        const std::function<FakeAnswer(const DemoBookCall &)> &answer);
    FakeAnswer onGuests(const QString &user, const FakeRequest &request, const QString &permission,
        const std::function<FakeAnswer(const DemoGuestCall &)> &answer);
    // The answer of a request of the path's hotel for one of its members (others get 404), who
    // holds `permission` there when one is named (others get 403); refusals become answers.
    FakeAnswer onHotel(const QString &user, const FakeRequest &request, const QString &permission,
        const std::function<FakeAnswer(const QJsonObject &hotel, DemoSetup &)> &answer);
    // The team of the path's hotel, as the user's request finds it.
    FakeTeam &teamOf(const QString &user, const QJsonObject &hotel);
    // Every member known as a user holds in the hotel the role the team now gives them; a removed
    // one is no longer a member.
    void followTeam(const QString &hotelId, const FakeTeam &team, const TeamChange &change);
    void admitToHub(FakeHubConnection *connection);
    // `details`: what the hotel's history keeps of the write beside the note's action.
    void announce(const QJsonObject &note, const QString &hotelId, const QJsonObject &details = {});
    // A ping to every desk past its handshake: without one the desks take the link for dead.
    void pingHub();

    DemoData data;
    DemoUsers users { data };
    DemoSignup signup { users };
    DemoSessions sessions;
    DemoSetups setups { data };
    DemoBookingStore bookings { data };
    DemoTeams teams;
    DemoActivity activity { data };
    DemoMobiles mobiles { data };
    FakeService service;
    FakeHub hub { service };
    QTimer hubPings;
};
