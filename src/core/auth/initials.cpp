/*
 * Makes up to two capital letters from a name or from the part of an email before the "@", with
 * "?" when no word is left.
 */
#include "initials.h"

#include <QRegularExpression>
#include <QStringList>

QString initialsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[._-]+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QString local = text.section(QLatin1Char('@'), 0, 0);
    // Separators become spaces before the split, so "anna.lee" gives two words and "AL"; "bob"
    // stays one word and gives "BO". Words after the second are ignored.
    const QStringList words = QString(local).replace(separators, QStringLiteral(" ")).trimmed().split(spaces, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    if (words.size() == 1)
        return words.first().left(2).toUpper();
    return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
}
