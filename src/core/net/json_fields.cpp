/*
 * Reads typed values out of JSON objects and throws when a value does not fit. The optional
 * readers test for an absent or null key, then hand over to the required reader, so both apply the
 * same checks and a wrong type still throws. Texts pass through boundedText(), and refusals
 * through refuse(), which names the key. objectIfAny() and strictFlag() differ: a wrong type gives
 * none or false there.
 */
#include "json_fields.h"

#include "core/format/bidi_controls.h"

#include <QJsonArray>
#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace json_fields {

namespace {

[[noreturn]] void refuse(const QString &key, const char *expected)
{
    // Both parts go into one arg() call, so a key that itself contains "%2" is not filled in a
    // second time.
    throw std::invalid_argument(
        QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(expected)).toStdString());
}

// QJsonObject::value() gives undefined for a missing key and null for one written as null; the
// readers treat both as not given.
bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

constexpr double largestExactWhole = 9007199254740992.0; // 2^53

// The years ISO 8601 writes with four digits, as dateTimeJson writes them back.
constexpr int firstWrittenYear = 1;
constexpr int lastWrittenYear = 9999;

} // namespace

QString boundedText(const QString &key, const QString &text)
{
    // The size counts UTF-16 units, so an emoji outside the basic plane counts as two. It is
    // tested before the direction marks are dropped, so they count as well.
    if (text.size() > longestText)
        refuse(key, "a text of at most 65536 characters");
    return withoutBidiControls(text);
}

QJsonObject objectOf(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        refuse(what, "a JSON object");
    return value.toObject();
}

QJsonArray arrayOf(const QJsonValue &value, const QString &what)
{
    if (!value.isArray())
        refuse(what, "a list");
    return value.toArray();
}

QJsonObject requiredObject(const QJsonObject &json, const QString &key) { return objectOf(json.value(key), key); }

QString requiredText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A missing key gives undefined, which is no string, and is refused like a wrong type; an
    // empty text passes.
    if (!value.isString())
        refuse(key, "a text");
    return boundedText(key, value.toString());
}

std::optional<QString> optionalText(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return requiredText(json, key);
}

QString textOr(const QJsonObject &json, const QString &key, const QString &fallback)
{
    // An empty text is a value and is returned as it is, not replaced by the fallback.
    return optionalText(json, key).value_or(fallback);
}

QString writtenText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return {};
    if (value.isArray() || value.isObject())
        refuse(key, "a text");
    // Only a text, a number or a boolean gets this far; true becomes "true" and 12 becomes "12".
    return boundedText(key, value.toVariant().toString());
}

std::optional<QJsonObject> objectIfAny(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

QSet<QString> textSet(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        refuse(key, "a list of texts");
    QSet<QString> texts;
    for (const QJsonValue &item : value.toArray()) {
        // One item that is not a text refuses the whole list, so no partial set is returned.
        if (!item.isString())
            refuse(key, "a list of texts");
        // Duplicates fall together, including texts that differ only in the marks boundedText()
        // drops.
        texts.insert(boundedText(key, item.toString()));
    }
    return texts;
}

QStringList textList(const QJsonObject &json, const QString &key)
{
    QStringList texts;
    for (const QJsonValue &item : listOr(json, key)) {
        if (!item.isString())
            refuse(key, "a list of texts");
        texts.append(boundedText(key, item.toString()));
    }
    return texts;
}

QJsonArray requiredList(const QJsonObject &json, const QString &key) { return arrayOf(json.value(key), key); }

QJsonArray listOr(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return {};
    return requiredList(json, key);
}

QDateTime requiredDateTime(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toLocalTime();
    // An offset can carry a moment past the years a date-time is written in.
    const int year = moment.date().year();
    // The year is tested after conversion: "9999-12-31T23:30:00Z" falls in year 10000 where local
    // time is an hour ahead, and is refused. A value that is no string was read as an empty text
    // above and is refused here too.
    if (!value.isString() || !moment.isValid() || year < firstWrittenYear || year > lastWrittenYear)
        refuse(key, "an ISO 8601 date-time");
    return moment;
}

std::optional<QDateTime> optionalDateTime(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return requiredDateTime(json, key);
}

QJsonValue dateTimeJson(const std::optional<QDateTime> &time)
{
    // A local time is written without an offset, the form requiredDateTime() takes as local.
    return time ? QJsonValue(time->toLocalTime().toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

qint64 wholeNumberOr(const QJsonObject &json, const QString &key, qint64 fallback)
{
    if (isAbsent(json.value(key)))
        return fallback;
    return requiredWholeNumber(json, key);
}

qint64 requiredWholeNumber(const QJsonObject &json, const QString &key)
{
    const double number = requiredNumber(json, key);
    // The negated comparison would refuse NaN too, and the bound keeps the cast below within
    // qint64. 2^53 itself passes.
    if (!(std::abs(number) <= largestExactWhole))
        refuse(key, "a number");
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(std::trunc(number));
}

double requiredNumber(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        refuse(key, "a number");
    return value.toDouble();
}

std::optional<double> optionalNumber(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return requiredNumber(json, key);
}

// The number 1 and the text "true" are other JSON types, so they compare unequal.
bool strictFlag(const QJsonObject &json, const QString &key) { return json.value(key) == QJsonValue(true); }

} // namespace json_fields
