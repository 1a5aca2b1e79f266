#pragma once
// How every report answer is read: lenient for values, strict for shape. An absent or unreadable
// number is 0 and an absent text the empty text, but a missing or malformed day, date-time or
// required object, a list that is no list or a text that is no text throws
// std::invalid_argument naming the key, so an answer is read whole or not at all.
// Date-times written with a zone are turned into the hotel's local time as they are read.

#include "core/net/json_fields.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace rep_json {

// A JSON number as it is, a text read as a decimal number; anything else 0.
double num(const QJsonObject &json, const QString &key);
// `num` without its fraction.
qint64 whole(const QJsonObject &json, const QString &key);
// `num`, none when absent or null.
std::optional<double> numOrNull(const QJsonObject &json, const QString &key);
// True only for the JSON value true.
bool flag(const QJsonObject &json, const QString &key);
// A text; the empty text when absent.
QString text(const QJsonObject &json, const QString &key);
std::optional<QString> textOrNull(const QJsonObject &json, const QString &key);
// "yyyy-mm-dd": three "-"-separated whole numbers, as a calendar date; required.
QDate day(const QJsonObject &json, const QString &key);
std::optional<QDate> dayOrNull(const QJsonObject &json, const QString &key);
// An ISO 8601 date-time, required; in local time.
QDateTime dateTime(const QJsonObject &json, const QString &key);
std::optional<QDateTime> clockOrNull(const QJsonObject &json, const QString &key);
// The object under the key, required.
QJsonObject m(const QJsonObject &json, const QString &key);
// The whole answer, which must be an object.
QJsonObject m(const QJsonValue &answer, const QString &what);
// Texts in order; an item that is not a text is taken as its written form.
QStringList strings(const QJsonObject &json, const QString &key);
// Each item read as `num`, or as `whole`.
QList<double> numbers(const QJsonObject &json, const QString &key);
QList<qint64> wholes(const QJsonObject &json, const QString &key);

// Each object of the list read by T::fromJson, in order; absent gives an empty list, an item
// that is no object fails.
template <typename T> QList<T> list(const QJsonObject &json, const QString &key)
{
    return json_fields::recordsOr<T>(json, key);
}

} // namespace rep_json
