/*
 * Turns single keys of a JSON object into texts, flags, numbers, times and lists, with a fixed
 * outcome for a key that is absent. A missing key and a JSON null count as the same thing
 * throughout. text(), requiredText() and texts() all get their strings from writtenForm(), so the
 * type check and the limits of boundedText() hold for each of them.
 */
#include "guest_fields.h"

#include <stdexcept>

namespace guest_fields {

namespace {

bool absent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

QString writtenForm(const QJsonValue &value, const QString &key)
{
    // toVariant().toString() would turn an object into an empty text, so both kinds are refused
    // here. The number 42 reads as "42".
    if (value.isArray() || value.isObject())
        throw std::invalid_argument(key.toStdString() + " is not a text");
    return json_fields::boundedText(key, value.toVariant().toString());
}

} // namespace

QString text(const QJsonObject &json, const QString &key, const QString &fallback)
{
    const QJsonValue value = json.value(key);
    return absent(value) ? fallback : writtenForm(value, key);
}

QString requiredText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (absent(value))
        throw std::invalid_argument(key.toStdString() + " is missing");
    return writtenForm(value, key);
}

// A missing key, null, 0 and the text "false" all count as true.
bool flagOrTrue(const QJsonObject &json, const QString &key) { return json.value(key) != QJsonValue(false); }

std::optional<qint64> wholeOrNone(const QJsonObject &json, const QString &key)
{
    if (absent(json.value(key)))
        return std::nullopt;
    return json_fields::requiredWholeNumber(json, key);
}

std::optional<QDateTime> timeOrNone(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // Arrays and objects give none here, where writtenForm() would throw.
    if (absent(value) || value.isArray() || value.isObject())
        return std::nullopt;
    const QString written = value.toVariant().toString();
    // A time with a zone is converted: 10:00Z reads as 15:30 on a machine at +05:30. One without a
    // zone is already local.
    if (const QDateTime time = QDateTime::fromString(written, Qt::ISODateWithMs); time.isValid())
        return time.timeSpec() == Qt::LocalTime ? time : time.toLocalTime();
    if (const QDate day = QDate::fromString(written, Qt::ISODate); day.isValid())
        return day.startOfDay();
    return std::nullopt;
}

QStringList texts(const QJsonObject &json, const QString &key)
{
    QStringList items;
    // A null item becomes an empty text and is not dropped, so the other items keep their
    // positions.
    for (const QJsonValue &item : json_fields::listOr(json, key))
        items.append(absent(item) ? QString() : writtenForm(item, key));
    return items;
}

std::optional<QJsonObject> present(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (absent(value))
        return std::nullopt;
    return json_fields::objectOf(value, key);
}

} // namespace guest_fields
