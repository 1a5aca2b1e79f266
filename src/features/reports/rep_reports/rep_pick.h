#pragma once
// What the Reports page shows for its address: the group of its tabs, the help guide, and, for a
// report kind, which answer its body reads with which key. Pure rules: the page and the body
// only follow them.

#include "features/reports/rep_group.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_api/rep_time.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <optional>

using RepQuery = QMap<QString, QString>;

// The answer a report body reads, named after the table it makes.
enum class RepRead {
    night,
    filledYear,
    filledMonth,
    books,
    rooms,
    seasons,
    guestRegister,
    police,
    operators,
    tourOperator,
    cancelled,
    money,
    person,
    dues,
    dueParty,
    work,
    elsewhere
};

struct RepPick {
    RepRead read = RepRead::elsewhere;
    // The night of "d", or the month's first day of "m".
    QDate day;
    // The financial year of "fy"; none: the present one.
    std::optional<int> fy;
    // The period, for the kinds bound to it.
    RepSpan span;
    // "who": a tour operator's or a due party's key, a person's user id.
    QString who;
    // "all" = "1": every payment of the person.
    bool all = false;
    // The night opened from "On the books".
    bool fromBooks = false;

    bool operator==(const RepPick &) const = default;
};

// Read for the chosen period, and so shown with the period pills.
bool repSpanned(RepKind kind);
// "d" then "m" then "fy"; a "d" that is no date and an "m" that is no "yyyy-mm" count as absent.
RepPick repPick(RepKind kind, const RepQuery &query, const RepSpan &span);
// The kind's group; without a kind the group named by "g", else the dashboard.
RepGroup repPageGroup(std::optional<RepKind> kind, const RepQuery &query);
// The help guide of the page for a kind, or for the dashboard and the group lists.
QString repGuide(std::optional<RepKind> kind);
