#include "watched_network.h"

#include <QNetworkReply>

#include <memory>
#include <utility>

QNetworkReply *WatchedNetwork::createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body)
{
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, body);
    // Connected before the client's own handlers, so it is counted when they run.
    connect(reply, &QNetworkReply::requestSent, this, [this, counted = std::make_shared<bool>(false)] {
        if (!std::exchange(*counted, true))
            ++sent;
    });
    return reply;
}
