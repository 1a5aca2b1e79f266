/*
 * Turns loosely typed JSON values into the numbers, dates, texts and flags that the sentences use.
 * Nothing here reports an error: a value of the wrong kind becomes zero, an empty text, an empty
 * list or none, so callers must check only where an absent value matters. Whole numbers go through
 * one range check, and the date span reads each end with the same rules as a single date.
 */
#include "lenient_values.h"

#include "core/format/l10n_x.h"
#include "core/net/lenient_number.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringBuilder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The length of a date written as year-month-day, for example 2024-05-01.
constexpr qsizetype dateLength = 10;
// Beyond 2^53 a double no longer holds every whole number.
constexpr double largestExactWhole = 9007199254740992.0;

// Cuts toward zero, so -2.7 gives -2. The range is tested before the cast, because converting an
// infinite or too large double to an integer is undefined.
qint64 wholePart(double number)
{
    const double whole = std::trunc(number);
    return std::isfinite(whole) && std::abs(whole) <= largestExactWhole ? qint64(whole) : 0;
}

} // namespace

namespace Lenient {

qint64 count(const QJsonValue &value)
{
    // The number 3.5 counts as 3, but the text "3.5" counts as 0 and the text "3" as 3.
    const double number = lenientNumber(value);
    // A text counts only when it spells a whole number.
    return value.isString() && std::trunc(number) != number ? 0 : wholePart(number);
}

std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(wholePart(value.toDouble())) : std::nullopt;
}

std::optional<double> number(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

double money(const QJsonValue &value) { return lenientNumber(value); }

std::optional<QDate> date(const QJsonValue &value)
{
    const QString written = value.toString();
    if (written.size() < dateLength)
        return std::nullopt;
    // Only a date-time with a zone is converted: 2024-05-01T20:00:00Z falls on 2 May where local
    // time is six hours ahead. Without a zone it goes on to the next step and keeps the day as
    // written.
    if (const QDateTime zoned = QDateTime::fromString(written, Qt::ISODateWithMs);
        zoned.isValid() && zoned.timeSpec() != Qt::LocalTime)
        return zoned.toLocalTime().date();
    // Reads just the first ten characters, so whatever follows the date is ignored.
    if (const QDate day = QDate::fromString(written.left(dateLength), u"yyyy-MM-dd"_s); day.isValid())
        return day;
    return std::nullopt;
}

std::optional<QDateTime> moment(const QJsonValue &value)
{
    const QDateTime read = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!read.isValid())
        return std::nullopt;
    return read.timeSpec() == Qt::LocalTime ? read : read.toLocalTime();
}

std::optional<std::pair<QDate, QDate>> dateSpan(const QString &text)
{
    // Exactly one separator is accepted, so "a..b..c" gives none. The order of the two dates is
    // not checked.
    const QStringList ends = text.split(u".."_s);
    if (ends.size() != 2)
        return std::nullopt;
    const std::optional<QDate> first = date(ends[0]);
    const std::optional<QDate> last = date(ends[1]);
    if (!first || !last)
        return std::nullopt;
    return std::pair { *first, *last };
}

QStringList texts(const QJsonValue &value)
{
    QStringList written;
    for (const QJsonValue &element : value.toArray())
        written << text(element);
    return written;
}

QList<QJsonObject> maps(const QJsonValue &value)
{
    QList<QJsonObject> found;
    for (const QJsonValue &element : value.toArray())
        if (element.isObject())
            found << element.toObject();
    return found;
}

// Compares kind as well as value, so the number 1 and the text "true" are both false.
bool flag(const QJsonValue &value) { return value == QJsonValue(true); }

QString text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // As typed: 0.1, never 0.10000000000000001.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    // Null, missing values, lists and maps all read as empty.
    default:
        return {};
    }
}

QString name(const Ctx &ctx, const QJsonValue &value)
{
    if (!value.isObject())
        return text(value);
    const QJsonObject names = value.toObject();
    const QString english = text(names.value(u"en"_s));
    const QString bengali = text(names.value(u"bn"_s));
    const QString chosen = tr2(ctx, english, bengali);
    // Swapping the arguments makes tr2 pick the other language, so a name written in only one
    // language still shows.
    return chosen.isEmpty() ? tr2(ctx, bengali, english) : chosen;
}

} // namespace Lenient

QString bookingLabel(const Ctx &ctx, qint64 number, const QString &name)
{
    return tr2(ctx, u"booking "_s, u"বুকিং "_s) % L10nX::n(ctx, double(number)) % u" (" % name % u")";
}
