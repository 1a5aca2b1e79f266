#pragma once
// When something happened, in words, measured against the current clock.

#include <QDateTime>
#include <QString>

struct Ctx;

// "Just now", "5 min ago", "2 hours ago" (the same day, under 12 hours), else the clock time:
// alone today, after "Yesterday" on yesterday, after the short date on any other day.
QString relativeTime(const Ctx &ctx, const QDateTime &time);
// "Today", "Yesterday" or the long date ("Sunday, December 13").
QString dayLabel(const Ctx &ctx, const QDateTime &time);
