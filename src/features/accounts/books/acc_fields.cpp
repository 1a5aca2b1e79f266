/*
 * Reads single values out of JSON objects for the records of the books, throwing with the key's
 * name where a value cannot be used. Texts pass through textIn, and days and months are read as
 * texts first and then parsed by dayOfText. num and the flags are lenient instead: an unusable
 * figure becomes 0 and a flag of another kind takes its default. The readers ending in OrNone or
 * OrNoneAt keep a gap apart from a real value.
 */
#include "acc_fields.h"

#include "core/net/lenient_number.h"
#include "features/setup/setup_data/setup_dates.h"

#include <cmath>
#include <stdexcept>

namespace acc_fields {

namespace {

// Past this many rupees a double no longer holds every paisa exactly.
constexpr double largestFigure = 9007199254740992.0 / 100;

// A key the object lacks reads as undefined, so a missing key and a JSON null are treated alike.
bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

// The noreturn mark lets dayOfText end in its catch block without a day to return.
[[noreturn]] void refuse(const QString &key, const char *expected)
{
    throw std::invalid_argument(QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(expected)).toStdString());
}

// One lookup per key: an answer of thousands of ledgers reads each of their keys once.
std::optional<QString> textIn(const QJsonValue &value, const QString &key)
{
    if (value.isString())
        return json_fields::boundedText(key, value.toString());
    if (!isAbsent(value))
        refuse(key, "a text");
    return std::nullopt;
}

QDate dayOfText(const QString &text, const QString &key)
{
    // The parser's own error is replaced by one that names the key.
    try {
        return ymdDate(text);
    } catch (const std::invalid_argument &) {
        refuse(key, "a yyyy-mm-dd day");
    }
}

} // namespace

QJsonObject object(const QJsonValue &value, const QString &what) { return json_fields::objectOf(value, what); }

double num(const QJsonObject &json, const QString &key)
{
    const double number = lenientNumber(json, key);
    // The limit holds for both signs, and a NaN fails the comparison too, so it also becomes 0.
    return std::abs(number) <= largestFigure ? number : 0;
}

// The limit in num keeps the figure well inside 64 bits, so the cast cannot overflow. 12.9 gives
// 12 and −12.9 gives −12.
qint64 whole(const QJsonObject &json, const QString &key) { return qint64(std::trunc(num(json, key))); }

QString text(const QJsonObject &json, const QString &key) { return textIn(json.value(key), key).value_or(QString()); }

std::optional<QString> textOrNone(const QJsonObject &json, const QString &key) { return textIn(json.value(key), key); }

std::optional<qint64> wholeOrNone(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return json_fields::requiredWholeNumber(json, key);
}

std::optional<double> numOrNone(const QJsonObject &json, const QString &key)
{
    // Tested before num, which would turn a gap into 0 and make it look like a real zero.
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return num(json, key);
}

bool flag(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    return value.isBool() && value.toBool();
}

bool flagUnlessFalse(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A missing key, a null or a text counts as true here, the reverse of flag.
    return !value.isBool() || value.toBool();
}

QDate dayAt(const QJsonObject &json, const QString &key) { return dayOfText(text(json, key), key); }

std::optional<QDate> dayOrNoneAt(const QJsonObject &json, const QString &key)
{
    // Without this test a gap would reach dayAt as an empty text and be refused.
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return dayAt(json, key);
}

// "2025-04" becomes "2025-04-01" and is parsed as a day. An absent month becomes "-01", which is
// refused under the same key.
QDate monthOfText(const QString &text, const QString &key) { return dayOfText(text + QStringLiteral("-01"), key); }

QDate monthAt(const QJsonObject &json, const QString &key) { return monthOfText(text(json, key), key); }

QDateTime timeAt(const QJsonObject &json, const QString &key) { return json_fields::requiredDateTime(json, key); }

std::optional<QDateTime> timeOrNoneAt(const QJsonObject &json, const QString &key)
{
    return json_fields::optionalDateTime(json, key);
}

QStringList texts(const QJsonObject &json, const QString &key) { return json_fields::textList(json, key); }

} // namespace acc_fields
