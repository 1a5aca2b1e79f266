#pragma once
// Dates as the service writes them ("YYYY-MM-DD") and the count of nights of a stay or season.

#include <QDate>
#include <QString>

// The date's own calendar fields; the year padded to four digits.
QString ymdOf(const QDate &date);
// Year, month and day of the first three "-"-separated pieces, each a decimal whole number.
// A month or day out of range rolls over into the next month or year, as the service's own
// dates do. Throws std::invalid_argument for fewer than three pieces or a piece that is no number.
QDate ymdDate(const QString &text);
// Nights from the first night to the last, both included. Calendar days, so a change of clock
// time never shortens or lengthens a season.
qint64 nightsBetween(const QDate &first, const QDate &last);
