/*
 * Both makers draw on the system's random generator and keep no record of what they gave, so
 * nothing here checks a new id or code against earlier ones.
 */
#include "demo_ids.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

constexpr qsizetype idStemLength = 32;

QString stemOf(const QString &text, const QString &fallback)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    QString stem = text.toLower().replace(others, QStringLiteral("-")).left(idStemLength);
    // "(Room 12)" has become "-room-12-" by now and leaves as "room-12".
    while (stem.startsWith(QLatin1Char('-')))
        stem.remove(0, 1);
    // The cut to 32 characters can also end on a dash, so trimming comes after it.
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    return stem.isEmpty() ? fallback : stem;
}

} // namespace

QString newId(const QString &text, const QString &fallback)
{
    const quint32 tail = QRandomGenerator::system()->bounded(0x1000000u);
    return stemOf(text, fallback) + QLatin1Char('-') + QStringLiteral("%1").arg(tail, 6, 16, QLatin1Char('0'));
}

QString linkCode()
{
    static const QString letters = QStringLiteral("abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    for (int i = 0; i < 10; ++i)
        code += letters.at(QRandomGenerator::system()->bounded(int(letters.size())));
    return code;
}
