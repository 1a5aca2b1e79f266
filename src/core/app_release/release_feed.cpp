#include "release_feed.h"

#include "core/net/reply_limits.h"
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
// The feed is a few hundred bytes; anything far past that is not it.
constexpr qint64 feedLimit = 64 * 1024;

const QString feedName = QStringLiteral("latest.json");

bool succeeded(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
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
    const ReplyLimits limits(reply, connectLimit, receiveLimit, feedLimit);
    co_await reply;
    if (limits.limitReached() || limits.tooLarge() || !succeeded(*reply))
        co_return std::nullopt;
    co_return releaseFromFeed(reply->readAll());
}

} // namespace

// Whatever the declared type, the body is read as JSON: the feed may be served as plain text.
std::optional<AppRelease> releaseFromFeed(const QByteArray &body)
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

const AsyncProvider<std::optional<AppRelease>> appReleaseProvider([](Ref &ref) {
    rebuildAfter(ref, releaseRereadInterval);
    return readLatestRelease();
});
