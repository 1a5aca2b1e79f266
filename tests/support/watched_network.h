#pragma once
// A network manager that counts the requests its client has heard were sent: from that moment
// a request waits under the receive limit, no longer the connect limit. Tests wait for it
// before they move the fake clock, since the fake service may see a request first.

#include <QNetworkAccessManager>

class WatchedNetwork final : public QNetworkAccessManager {
public:
    int requestsSent() const { return sent; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body) override;

private:
    int sent = 0;
};
