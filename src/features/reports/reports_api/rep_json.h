#pragma once
// How every report answer is read: lenient for values, strict for shape. An absent or unreadable
// number is 0 and an absent text the empty text, but a missing or malformed day, date-time or
// required object, a list that is no list or a text that is no text throws
// std::invalid_argument naming the key, so an answer is read whole or not at all.
// Date-times written with a zone are turned into the hotel's local time as they are read.

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace rep_json {

// Keys are compared as Latin-1 text, as the service writes them: quicker to find in an answer
// than UTF-16 ones, thousands of times in a long report.
using Key = QLatin1StringView;

// A JSON number as it is, a text read as a decimal number; anything else 0.
double num(const QJsonObject &json, Key key);
// `num` without its fraction.
qint64 whole(const QJsonObject &json, Key key);
// `num`, none when absent or null.
std::optional<double> numOrNull(const QJsonObject &json, Key key);
// True only for the JSON value true.
bool flag(const QJsonObject &json, Key key);
// A text; the empty text when absent.
QString text(const QJsonObject &json, Key key);
std::optional<QString> textOrNull(const QJsonObject &json, Key key);
// "yyyy-mm-dd": three "-"-separated whole numbers, as a calendar date; required.
QDate day(const QJsonObject &json, Key key);
std::optional<QDate> dayOrNull(const QJsonObject &json, Key key);
// An ISO 8601 date-time, required; in local time.
QDateTime dateTime(const QJsonObject &json, Key key);
std::optional<QDateTime> clockOrNull(const QJsonObject &json, Key key);
// The object under the key, required.
QJsonObject m(const QJsonObject &json, Key key);
// The object under the key when it is there and not null; anything else there fails.
std::optional<QJsonObject> mOrNull(const QJsonObject &json, Key key);
// The whole answer, which must be an object.
QJsonObject m(const QJsonValue &answer, const QString &what);
// Texts in order; an item that is not a text is taken as its written form.
QStringList strings(const QJsonObject &json, Key key);
// Each item read as `num`, or as `whole`.
QList<double> numbers(const QJsonObject &json, Key key);
QList<qint64> wholes(const QJsonObject &json, Key key);

// Each object of the list read by T::fromJson, in order; absent gives an empty list, an item
// that is no object fails.
// The list under the key; absent gives an empty list, anything but a list fails.
QJsonArray listOf(const QJsonObject &json, Key key);
// An item of that list, which must be an object.
QJsonObject itemOf(const QJsonValue &item, Key key);

template <typename T> QList<T> list(const QJsonObject &json, Key key)
{
    const QJsonArray items = listOf(json, key);
    QList<T> records;
    records.reserve(items.size());
    for (const QJsonValue &item : items)
        records.append(T::fromJson(itemOf(item, key)));
    return records;
}

} // namespace rep_json
