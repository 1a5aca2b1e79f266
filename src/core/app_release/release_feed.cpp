#include "release_feed.h"

#include "core/async/clock.h"
#include "rebuild_timer.h"

#include <qcoro/qcoronetworkreply.h>

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds connectLimit { 8 };
constexpr std::chrono::seconds receiveLimit { 8 };

const QString feedName = QStringLiteral("latest.json");

// The connect limit runs until the request is out; from then on each wait for the service may
// take the receive limit. A limit reached aborts the reply.
class FeedLimits {
public:
    explicit FeedLimits(QNetworkReply *reply)
    {
        timer.setSingleShot(true);
        timer.start(connectLimit);
        const auto waitForData = [this] { timer.start(receiveLimit); };
        QObject::connect(reply, &QNetworkReply::requestSent, &timer, waitForData);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, waitForData);
        QObject::connect(reply, &QNetworkReply::readyRead, &timer, waitForData);
        QObject::connect(&timer, &Timer::timeout, reply, [this, reply] {
            reached = true;
            // Queued, so the timer is not torn down while it fires.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        });
    }

    bool limitReached() const { return reached; }

private:
    Timer timer;
    bool reached = false;
};

bool succeeded(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// Whatever the declared type, the body is read as JSON: the feed may be served as plain text.
std::optional<AppRelease> releaseOf(const QByteArray &body)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    try {
        return AppRelease::fromJson(document.object());
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// The reply resumes this read from inside its own signals, so the client and its reply are
// deleted later, never in the middle of them.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

QCoro::Task<std::optional<AppRelease>> readLatestRelease()
{
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> network(new QNetworkAccessManager);
    QNetworkReply *reply = network->get(QNetworkRequest(downloadAddress(feedName)));
    const FeedLimits limits(reply);
    co_await reply;
    if (limits.limitReached() || !succeeded(*reply))
        co_return std::nullopt;
    co_return releaseOf(reply->readAll());
}

} // namespace

const AsyncProvider<std::optional<AppRelease>> appReleaseProvider([](Ref &ref) {
    rebuildAfter(ref, releaseRereadInterval);
    return readLatestRelease();
});
