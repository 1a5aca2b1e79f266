/*
 * Relays raw bytes between clients and a service on the loopback interface, cutting a client off
 * when its connection carries a request listed for loss. take() gives each accepted client its own
 * upstream socket. Nothing is parsed beyond a search for the request line, so a loss must be
 * queued before its request is sent.
 */
#include "dropping_proxy.h"

#include <QRegularExpression>
#include <QTcpSocket>

DroppingProxy::DroppingProxy(const QUrl &service)
    : service(service)
{
    listener.listen(QHostAddress::LocalHost, 0);
    connect(&listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = listener.nextPendingConnection())
            take(client);
    });
}

DroppingProxy::~DroppingProxy() = default;

QUrl DroppingProxy::baseUrl() const
{
    QUrl url = service;
    url.setPort(listener.serverPort());
    return url;
}

void DroppingProxy::loseNextAnswer(const QByteArray &method, const QByteArray &pathEnd) { losses.append({ method, pathEnd }); }

bool DroppingProxy::losesAnswerOf(const QByteArray &sent)
{
    // A query may follow the path: POST with "/bookings" matches "POST /hotels/h1/bookings?x=1
    // HTTP/1.1" but not "POST /bookings/7 HTTP/1.1". The matching entry is removed, so it costs
    // one answer.
    for (qsizetype i = 0; i < losses.size(); ++i) {
        const QRegularExpression line(u"(^|\\n)"_qs + QRegularExpression::escape(QString::fromLatin1(losses[i].method))
            + u" [^ ?]*"_qs + QRegularExpression::escape(QString::fromLatin1(losses[i].pathEnd)) + u"(\\?[^ ]*)? HTTP/"_qs);
        if (line.match(QString::fromLatin1(sent)).hasMatch()) {
            losses.removeAt(i);
            return true;
        }
    }
    return false;
}

void DroppingProxy::take(QTcpSocket *client)
{
    auto *upstream = new QTcpSocket(client);
    // Shared by both lambdas: the request side sets it, the answer side reads it when bytes come
    // back.
    auto losing = std::make_shared<bool>(false);
    client->setParent(this);
    upstream->connectToHost(QHostAddress::LocalHost, quint16(service.port()));
    connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream, losing] {
        const QByteArray sent = client->readAll();
        if (losesAnswerOf(sent))
            *losing = true;
        upstream->write(sent);
    });
    connect(upstream, &QTcpSocket::readyRead, client, [this, client, upstream, losing] {
        const QByteArray answer = upstream->readAll();
        if (!*losing) {
            client->write(answer);
            return;
        }
        // The service has done its work and answered; the client hears nothing of it.
        ++lost;
        client->abort();
        client->deleteLater();
    });
    connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
    connect(client, &QTcpSocket::disconnected, client, [client] { client->deleteLater(); });
}
