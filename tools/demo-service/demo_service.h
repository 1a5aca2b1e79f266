#pragma once
// The demo service: the fake service answering from a data folder, with the session routes
// (test sign-in, confirm, refresh, logout) in code, since their tokens are made as they are
// asked for. Paths under "/api/v1/" outside "/api/v1/auth/" need a live access token, else
// 401. Writes are answered from the data and not kept; each one is announced on the hub.

#include "demo_data.h"
#include "demo_sessions.h"
#include "fake_hub.h"
#include "fake_service.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class DemoService : public QObject {
public:
    explicit DemoService(DemoData data, QObject *parent = nullptr);

    // On 127.0.0.1; port 0 picks a free one. False when the port is taken.
    bool listen(quint16 port) { return service.listenOn(port); }
    QUrl baseUrl() const { return service.baseUrl(); }

private:
    void serveData(const DemoRoute &route);
    void serveSessions();
    FakeAnswer answerFromData(const DemoRoute &route, const FakeRequest &request);
    // The tokens are asked for only once the Me is read, so broken data hands out none.
    FakeAnswer sessionAnswer(const std::function<std::optional<DemoTokens>()> &tokens);
    void admitToHub(FakeHubConnection *connection);
    void announce(const QJsonObject &note, const QString &hotelId);

    DemoData data;
    DemoSessions sessions;
    FakeService service;
    FakeHub hub { service };
};
