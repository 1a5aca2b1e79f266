#pragma once
// A small web listener on 127.0.0.1 for the browser's return: it reads the request line and the
// headers of each request, hands the requests out one after another, and each is answered once,
// which closes its connection. Bodies are never read.

#include "core/async/clock.h"
#include "core/auth/request_head.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

class QTcpSocket;

class LoopbackListenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One request taken from the listener.
class LoopbackRequest {
public:
    LoopbackRequest(QTcpSocket *connection, QByteArray method, QUrl target, HttpHeaders headers);

    const QByteArray &method() const { return requestMethod; }
    // The target as the client sent it: path and query.
    const QUrl &target() const { return requestTarget; }
    const HttpHeaders &headers() const { return requestHeaders; }

    // Sends the answer and closes the connection. Only the first answer is sent.
    void respond(int status, const HttpHeaders &headers = {}, const QByteArray &body = {}) const;

private:
    QPointer<QTcpSocket> connection;
    QByteArray requestMethod;
    QUrl requestTarget;
    HttpHeaders requestHeaders;
};

class LoopbackListener : public QObject {
    Q_OBJECT
public:
    explicit LoopbackListener(QObject *parent = nullptr);
    ~LoopbackListener() override;

    // Listens on 127.0.0.1 at a free port the system chooses; throws LoopbackListenError.
    void listen();
    quint16 port() const { return server.serverPort(); }
    bool isListening() const { return server.isListening(); }

    // The next request in arrival order; none when `limit` passes without one or the listener
    // closes first. One caller waits at a time.
    QCoro::Task<std::optional<LoopbackRequest>> nextRequest(std::chrono::milliseconds limit);

    // Stops taking requests and drops every connection still open.
    void close();

Q_SIGNALS:
    // A request came, the wait limit passed or the listener closed.
    void woke();

private:
    void acceptConnections();
    void readHead(QTcpSocket *connection);

    QTcpServer server;
    Timer waitLimit;
    bool limitPassed = false;
    std::deque<LoopbackRequest> arrived;
};
