/*
 * Turns dates into "YYYY-MM-DD" text and back, and counts nights. Reading passes each piece
 * through wholeNumberOf, and a rejection ends in refuse, which quotes the whole text rather than
 * the bad piece.
 */
#include "setup_dates.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString &text)
{
    throw std::invalid_argument(QStringLiteral("\"%1\" is not a YYYY-MM-DD date").arg(text).toStdString());
}

int wholeNumberOf(const QString &piece, const QString &text)
{
    // toInt alone would take a sign or spaces, as in "+5"; its own ok flag still catches digits
    // too many for an int.
    const bool digitsOnly = !piece.isEmpty()
        && std::all_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const int number = piece.toInt(&ok, 10);
    if (!digitsOnly || !ok)
        refuse(text);
    return number;
}

} // namespace

QString ymdOf(const QDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate ymdDate(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('-'));
    if (pieces.size() < 3)
        refuse(text);
    const int year = wholeNumberOf(pieces[0], text);
    const int month = wholeNumberOf(pieces[1], text);
    const int day = wholeNumberOf(pieces[2], text);
    // "2023-02-30" becomes 1 February plus 29 days, 2 March. Year 0 has no 1 January in QDate, so
    // it stays invalid and is refused.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    if (!date.isValid())
        refuse(text);
    return date;
}

qint64 nightsBetween(const QDate &first, const QDate &last) { return first.daysTo(last) + 1; }
