#pragma once
// A loopback proxy in front of a service that loses answers as a bad network does: a request it is
// told of reaches the service, which does its work and answers, but the answer never comes back;
// the client's connection is cut once the service has begun to answer. Everything else passes.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class DroppingProxy final : public QObject {
public:
    explicit DroppingProxy(const QUrl &service);
    ~DroppingProxy() override;

    QUrl baseUrl() const;
    // The answer of the next request of `method` whose path ends with `pathEnd` is lost.
    void loseNextAnswer(const QByteArray &method, const QByteArray &pathEnd);
    int answersLost() const { return lost; }

private:
    struct Loss {
        QByteArray method;
        QByteArray pathEnd;
    };
    void take(QTcpSocket *client);
    bool losesAnswerOf(const QByteArray &sent);

    QUrl service;
    QTcpServer listener;
    QList<Loss> losses;
    int lost = 0;
};
