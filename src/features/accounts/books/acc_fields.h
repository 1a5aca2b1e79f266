#pragma once
// The reading rules of every accounts answer. They are stricter than the bills' in two ways: a
// text key holding a number or a yes/no fails the read, and one malformed record fails the whole
// answer that holds it. Failures throw std::invalid_argument naming the key; numbers never fail.

#include "core/net/json_fields.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace acc_fields {

// The value as an object; null or anything else fails.
QJsonObject object(const QJsonValue &value, const QString &what);
// Absent or null: no records; otherwise a list whose every item is an object read by T::fromJson.
template <typename T> QList<T> list(const QJsonObject &json, const QString &key)
{
    return json_fields::recordsOr<T>(json, key);
}
// The object under the key read by T::fromJson; none for absent or null, another kind fails.
template <typename T> std::optional<T> recordOrNone(const QJsonObject &json, const QString &key)
{
    if (const QJsonValue value = json.value(key); value.isUndefined() || value.isNull())
        return std::nullopt;
    return T::fromJson(object(json.value(key), key));
}
// A JSON number as it came, else the number its text writes, else 0 (core/net/lenient_number.h).
// A figure past the paise a double holds exactly (some 90 lakh crore rupees) is no figure: 0.
double num(const QJsonObject &json, const QString &key);
// `num` cut toward zero.
qint64 whole(const QJsonObject &json, const QString &key);
// Absent or null give the empty text (or none); a number or a yes/no fails.
QString text(const QJsonObject &json, const QString &key);
std::optional<QString> textOrNone(const QJsonObject &json, const QString &key);
// Absent or null give none; anything but a JSON number fails.
std::optional<qint64> wholeOrNone(const QJsonObject &json, const QString &key);
// A number when present and not null, read as `num`.
std::optional<double> numOrNone(const QJsonObject &json, const QString &key);
// True only for the JSON true.
bool flag(const QJsonObject &json, const QString &key);
// False only for the JSON false.
bool flagUnlessFalse(const QJsonObject &json, const QString &key);
// A "yyyy-mm-dd" local day (ymdDate); absent, null, empty or malformed fail.
QDate dayAt(const QJsonObject &json, const QString &key);
std::optional<QDate> dayOrNoneAt(const QJsonObject &json, const QString &key);
// A "yyyy-mm" text as the first day of that month; "2025-04" is 1 April 2025.
QDate monthAt(const QJsonObject &json, const QString &key);
QDate monthOfText(const QString &text, const QString &key);
// An ISO 8601 date-time in local time; absent, null or unreadable fail.
QDateTime timeAt(const QJsonObject &json, const QString &key);
std::optional<QDateTime> timeOrNoneAt(const QJsonObject &json, const QString &key);
// A list of texts; absent or null give none, an item of another kind fails.
QStringList texts(const QJsonObject &json, const QString &key);

} // namespace acc_fields
