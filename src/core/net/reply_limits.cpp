#include "reply_limits.h"

#include <QNetworkReply>

ReplyLimits::ReplyLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit,
                         std::chrono::milliseconds receiveLimit)
{
    timer.setSingleShot(true);
    timer.start(connectLimit);
    const auto progressed = [this, receiveLimit] { timer.start(receiveLimit); };
    QObject::connect(reply, &QNetworkReply::requestSent, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::readyRead, &timer, progressed);
    QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, [progressed](qint64 sent, qint64) {
        if (sent > 0)
            progressed();
    });
    QObject::connect(&timer, &Timer::timeout, reply, [this, reply] {
        reached = true;
        // Aborting finishes the reply at once; queued, so the timer is not torn down while it fires.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
}
