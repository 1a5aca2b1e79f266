#pragma once
// Dates and times through ICU's locale data for "en" and "bn" (Bengali month and weekday names
// and digits). A moment is shown as the local wall-clock time it stands for. The narrow or
// no-break space ICU puts before AM/PM is written as a plain space.

#include "l10n/language.h"

#include <QDateTime>
#include <QString>

// `skeleton` through the locale's pattern generator ("jm", "y", "MMMd", "MMMMEEEEd").
QString formatDateSkeleton(Language language, const QDateTime &moment, const QString &skeleton);
// `pattern` as written ("EEE, d MMM").
QString formatDatePattern(Language language, const QDateTime &moment, const QString &pattern);
// A day alone in `pattern` (no clock fields): as formatDatePattern of its local midnight.
QString formatDayPattern(Language language, const QDate &day, const QString &pattern);
