#pragma once
// One recorded action of the hotel's history as the service sends it. Until the history
// screens land this reads only what the one-line row and the booking history use.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct ActivityItem {
    qint64 id = 0;
    QString userName;
    QString roleName;
    // A dotted key such as "booking.checked_in".
    QString action;
    // The service's own one-line wording.
    QString summary;
    QString platform;
    QDateTime createdAt;
    // What the action was about ("no": a booking's number); none when the service sent none.
    std::optional<QJsonObject> data;

    // Throws std::invalid_argument naming the key of a missing or mistyped value.
    static ActivityItem fromJson(const QJsonObject &json);

    bool operator==(const ActivityItem &) const = default;
};
