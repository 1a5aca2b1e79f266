#pragma once
// What the history screen holds and how pages land in it: the records in the order the pages
// delivered them, the cursor of the next older page, the staff to pick from and whose history is
// shown. Every load carries a number: starting one from the newest page makes every earlier load
// stale, and a stale answer is dropped whole, so a page of an older load never lands in a newer
// list.

#include "activity_item.h"
#include "core/theme/ctx.h"
#include "features/team/team_screens.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A member of staff the history can be narrowed to.
struct StaffChoice {
    QString userId;
    QString name;

    bool operator==(const StaffChoice &) const = default;
};

// A run of records under one day heading.
struct DayRun {
    QString heading;
    qsizetype first = 0;
    qsizetype count = 0;

    bool operator==(const DayRun &) const = default;
};

// The runs of records with the same day heading among `items` from `from` on, in their order.
QList<DayRun> dayRuns(const Ctx &ctx, const QList<ActivityItem> &items, qsizetype from = 0);

// Each member's lower-case e-mail to the name to show: the name as stored when it is not blank,
// else the e-mail; a later member with the same e-mail replaces an earlier one.
QHash<QString, QString> activityNames(const QList<TeamMember> &members);

class ActivityHistory {
public:
    struct Load {
        int generation = 0;
        bool reset = false;
        std::optional<qint64> before;
        std::optional<QString> userId;
    };

    // Opened narrowed to `who`, whose chip shows `name` before any record arrives.
    explicit ActivityHistory(const std::optional<QString> &who = std::nullopt, const QString &name = {});

    const QList<ActivityItem> &items() const { return records; }
    const std::optional<qint64> &nextBefore() const { return cursor; }
    bool isBusy() const { return busy; }
    const std::optional<QString> &error() const { return failure; }
    const QList<StaffChoice> &people() const { return staff; }
    const std::optional<QString> &user() const { return picked; }

    // Nothing to read (no hotel open): not busy, nothing shown.
    void idle();
    // Narrows to a user (none for everyone); a load with `reset` follows.
    void pick(const std::optional<QString> &userId);
    // Starts a load: from the newest page with `reset`, else the next older page.
    Load start(bool reset);
    // The page of a load arrived; false when it was stale and dropped.
    bool land(const Load &load, const ActivityPage &page);
    // The load failed; false when it was stale.
    bool fail(const Load &load, const QString &message);
    bool isStale(const Load &load) const;

private:
    void finish(const Load &load);

    QList<ActivityItem> records;
    std::optional<qint64> cursor;
    bool busy = true;
    std::optional<QString> failure;
    QList<StaffChoice> staff;
    std::optional<QString> picked;
    int started = 0;
    // The newest load from the newest page; the list shown is its list.
    int latestReset = 0;
};
