#pragma once
// The values before and after a change, as a history line shows them when it opens.

#include "activity_item.h"
#include "core/theme/ctx.h"

#include <QDate>

#include <optional>
#include <utility>

struct BeforeAfter {
    QString before;
    QString after;

    bool operator==(const BeforeAfter &) const = default;
};

// For the kinds of action that have a pair; none for every other, or when the values lack what
// the pair needs.
std::optional<BeforeAfter> beforeAfter(const Ctx &ctx, const ActivityItem &item);

// The "dates: first..last" piece of a season's value ("name: Puja; dates: 2026-10-01..2026-10-05").
std::optional<std::pair<QDate, QDate>> seasonDates(const QString &value);
