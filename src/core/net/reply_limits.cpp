/*
 * Watches one reply through its signals and aborts it when its timer runs out or its size passes
 * the limit. One timer serves both phases: it starts with the connect limit, and each sign of
 * progress restarts it with the receive limit.
 */
#include "reply_limits.h"

#include <QNetworkReply>

ReplyLimits::ReplyLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit,
                         std::chrono::milliseconds receiveLimit, qint64 sizeLimit)
{
    const auto refuseOver = [this, reply, sizeLimit](qint64 bytes) {
        // Once `oversized` is set, later reports queue no further abort.
        if (bytes <= sizeLimit || oversized)
            return;
        oversized = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    // With `timer` as context, the connection ends when this object does. A missing length reads
    // as 0 and passes; the bytes received are then what counts.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, [reply, refuseOver] {
        refuseOver(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &timer, [refuseOver](qint64 received, qint64) {
        refuseOver(received);
    });
    timer.setSingleShot(true);
    timer.start(connectLimit);
    const auto progressed = [this, receiveLimit] { timer.start(receiveLimit); };
    QObject::connect(reply, &QNetworkReply::requestSent, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::readyRead, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, [progressed](qint64 sent, qint64) {
        // A report of 0 bytes sent is no progress and leaves the connect limit running.
        if (sent > 0)
            progressed();
    });
    QObject::connect(&timer, &Timer::timeout, reply, [this, reply] {
        reached = true;
        // Aborting finishes the reply at once; queued, so the timer is not torn down while it fires.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
}
