/*
 * Turns times and room numbers into short panel text, and reads a typed time back into a date and
 * time.
 */
#include "clock_words.h"

#include "core/format/room_numbers.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString hhmm(const QDateTime &time) { return time.time().toString(u"HH:mm"_s); }

std::optional<QDateTime> clockToday(const QString &text, const QDate &day)
{
    static const QRegularExpression clock(u"^([0-9]{1,2}):([0-9]{2})$"_s);
    const QRegularExpressionMatch match = clock.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    // "25:00" and "9:60" fit the pattern, which only counts digits, so the ranges are checked
    // here; "7:5" has already failed for want of a second minute digit.
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QDateTime(day, QTime(hour, minute));
}

QString roomListWords(const QStringList &numbers)
{
    return numbers.size() == 1 ? numbers.first() : roomRanges(numbers);
}
