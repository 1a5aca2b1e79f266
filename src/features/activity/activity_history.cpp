/*
 * Cuts records into day runs, maps e-mails to names and keeps the state of a list that loads page
 * by page. A load begins in start, which hands out a Load, and the same Load comes back with its
 * answer to land or fail. Both check isStale before they change anything and end in finish.
 */
#include "activity_history.h"

#include "core/format/relative_time.h"

#include <algorithm>

QList<DayRun> dayRuns(const Ctx &ctx, const QList<ActivityItem> &items, qsizetype from)
{
    QList<DayRun> runs;
    for (qsizetype at = from; at < items.size(); ++at) {
        const QString heading = dayLabel(ctx, items[at].createdAt);
        // Only the last run is compared: headings A, A, B from 0 give the runs (A, 0, 2) and (B,
        // 2, 1), and an A after that would open a third run.
        if (runs.isEmpty() || runs.last().heading != heading)
            runs.append({ heading, at, 0 });
        ++runs.last().count;
    }
    return runs;
}

QHash<QString, QString> activityNames(const QList<TeamMember> &members)
{
    QHash<QString, QString> names;
    for (const TeamMember &member : members) {
        const QString name = member.name.value_or(QString());
        names.insert(member.email.toLower(), name.trimmed().isEmpty() ? member.email : name);
    }
    return names;
}

ActivityHistory::ActivityHistory(const std::optional<QString> &who, const QString &name)
    : picked(who)
{
    if (who)
        staff.append({ *who, name });
}

void ActivityHistory::idle()
{
    busy = false;
    failure.reset();
}

void ActivityHistory::pick(const std::optional<QString> &userId) { picked = userId; }

ActivityHistory::Load ActivityHistory::start(bool reset)
{
    const Load load { .generation = ++started, .reset = reset, .before = reset ? std::nullopt : cursor, .userId = picked };
    if (reset)
        latestReset = load.generation;
    busy = true;
    failure.reset();
    return load;
}

// With load 1 a reset, 2 an older page and 3 a reset, latestReset is 3, so answers to 1 and 2 are
// dropped.
bool ActivityHistory::isStale(const Load &load) const
{
    // A newer load has started from the newest page, or, for an older page, the list it was
    // asked for has been replaced.
    return load.generation < latestReset || (load.reset && load.generation != latestReset);
}

bool ActivityHistory::land(const Load &load, const ActivityPage &page)
{
    if (isStale(load))
        return false;
    if (load.reset)
        records.clear();
    records.append(page.items);
    cursor = page.nextBefore;
    for (const ActivityItem &item : page.items) {
        if (!item.userId)
            continue;
        // The first name seen for a user stays, and a reset does not clear the staff.
        const bool known = std::any_of(staff.cbegin(), staff.cend(),
            [&item](const StaffChoice &choice) { return choice.userId == *item.userId; });
        if (!known)
            staff.append({ *item.userId, item.userName });
    }
    finish(load);
    return true;
}

bool ActivityHistory::fail(const Load &load, const QString &message)
{
    if (isStale(load))
        return false;
    failure = message;
    finish(load);
    return true;
}

void ActivityHistory::finish(const Load &load)
{
    // While a newer load is out, the answer to an older one leaves busy set.
    if (load.generation == started)
        busy = false;
}
