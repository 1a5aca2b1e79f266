/*
 * Walks the newest-first list once, dropping records by cursor and user before they count towards
 * the page, and stops at the first match beyond a full one.
 */
#include "activity_pages.h"

#include <QJsonArray>

namespace {

constexpr qint64 defaultLimit = 40;

} // namespace

QJsonObject activityPage(const QList<QJsonObject> &items, const FakeRequest &request)
{
    bool limited = false;
    const qint64 asked = request.queryValue(QStringLiteral("limit")).toLongLong(&limited);
    // A missing, unreadable, zero or negative limit falls back to the default.
    const qint64 limit = limited && asked > 0 ? asked : defaultLimit;
    bool cursored = false;
    const qint64 before = request.queryValue(QStringLiteral("before")).toLongLong(&cursored);
    const QString userId = request.queryValue(QStringLiteral("userId"));
    QJsonArray page;
    QJsonValue next;
    for (const QJsonObject &item : items) {
        if (cursored && item.value(QLatin1String("id")).toInteger() >= before)
            continue;
        if (!userId.isEmpty() && item.value(QLatin1String("userId")).toString() != userId)
            continue;
        // Reached only when one more match exists, so three matches at limit 3 leave the cursor
        // null, while four give the third one's id.
        if (page.size() == limit) {
            next = page.last().toObject().value(QLatin1String("id"));
            break;
        }
        page.append(item);
    }
    return { { QStringLiteral("items"), page }, { QStringLiteral("nextBefore"), next } };
}
