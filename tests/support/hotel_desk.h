#pragma once
// A session on the fake service with hotels "h1" and "h2" to open, every opening answered, and
// what the service tests ask of its requests and providers.

#include "session_desk.h"

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

using QueryItems = QList<std::pair<QString, QString>>;

// The request's query items decoded, in key order.
QueryItems sortedQuery(const FakeRequest &request);

// Compares the request a call sent with its method, its path as sent, its query and its JSON
// body (an undefined body: none was sent). A failure fails the running test.
void compareSent(const FakeRequest &sent, const QByteArray &method, const QString &path, const QueryItems &query,
    const QJsonValue &body);

struct HotelDesk : SessionDesk {
    HotelDesk();

    bool openHotel(const QString &id);
    // Signed in with "h1" and "h2", and "h1" open.
    bool ready();

    // Watches a provider for as long as the desk lives; true once it holds a value or an error.
    template <typename S> bool watched(const S &source)
    {
        container.watch(source, &views, [](const auto &) { });
        return QTest::qWaitFor([&] {
            const auto value = container.read(source);
            return !value.isLoading() && (value.hasValue() || value.hasError());
        });
    }

    // The GET requests whose path matches the pattern.
    int reads(const QString &pattern) { return int(service.requestsTo("GET", pattern).size()); }

    QObject views;
};
