#pragma once
// One recorded action of the hotel's history as the service sends it, and the one call that reads
// a page of them.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class ApiClient;

struct ActivityItem {
    qint64 id = 0;
    std::optional<QString> userId;
    QString userName;
    // The doer's role name at the time.
    QString roleName;
    // A dotted key such as "booking.checked_in".
    QString action;
    // The service's own one-line wording.
    QString summary;
    // What the action was done to: a member's e-mail, a role's name.
    std::optional<QString> subject;
    std::optional<QString> oldValue;
    std::optional<QString> newValue;
    // "android", "web", "windows", "phone", "server".
    QString platform;
    // The device's own name; may be empty.
    QString device;
    QDateTime createdAt;
    // The action's details; none when the service sent no object.
    std::optional<QJsonObject> data;

    // Throws std::invalid_argument naming the key of a missing or mistyped value.
    static ActivityItem fromJson(const QJsonObject &json);

    bool operator==(const ActivityItem &) const = default;
};

struct ActivityPage {
    QList<ActivityItem> items;
    // The cursor of the next older page; none at the oldest.
    std::optional<qint64> nextBefore;
};

struct ActivityQuery {
    // The cursor a previous page gave; none for the newest page.
    std::optional<qint64> before;
    int limit = 40;
    // Narrows the page to one user's records.
    std::optional<QString> userId;
};

// A page of the hotel's history, newest first. Any failure, an answer of another shape or one
// unreadable record fails the whole page.
QCoro::Task<ActivityPage> fetchActivity(std::shared_ptr<ApiClient> api, QString hotelId, ActivityQuery query = {});

// The hotel's last `limit` recorded actions that are `about` something, in their order: the one
// read behind the short histories of a bill and of an entry.
QCoro::Task<QList<ActivityItem>> fetchActivityAbout(
    std::shared_ptr<ApiClient> api, QString hotelId, std::function<bool(const ActivityItem &)> about, int limit = 200);
