#pragma once
// Clock times and room lists in the words of desk panels: H:MM or HH:MM, 24-hour, Latin digits.

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <optional>

// "09:05", "19:05".
QString hhmm(const QDateTime &time);
// A typed time ("7:05", "18:30") on `day`; none for anything else (25:00, 9:60, 9.30, Bengali digits).
std::optional<QDateTime> clockToday(const QString &text, const QDate &day);
// One number as it is; several as compact ranges ("101–103, 105"); none as an empty text.
QString roomListWords(const QStringList &numbers);
