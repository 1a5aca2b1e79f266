#pragma once
// Field readers for the records the service sends. A value of the wrong JSON type throws
// std::invalid_argument naming the key; the optional readers give their fallback for an absent
// or null key. A text longer than `longestText` is refused too: no name, address or note comes
// near it, and a view never has to lay out a runaway one; marks that turn a text's direction are
// dropped (bidi_controls.h).

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace json_fields {

inline constexpr qsizetype longestText = 65536;

// A text as read, refused past the longest a record may hold, without marks that turn its
// direction; every text reader gives its texts through it.
QString boundedText(const QString &key, const QString &text);
QJsonObject requiredObject(const QJsonObject &json, const QString &key);
QString requiredText(const QJsonObject &json, const QString &key);
QString textOr(const QJsonObject &json, const QString &key, const QString &fallback = {});
std::optional<QString> optionalText(const QJsonObject &json, const QString &key);
// A text, where a number or a yes/no is taken as its written form; "" when absent.
QString writtenText(const QJsonObject &json, const QString &key);
// A JSON list of texts.
QSet<QString> textSet(const QJsonObject &json, const QString &key);
// The same in the order sent; absent or null gives an empty list.
QStringList textList(const QJsonObject &json, const QString &key);
// A JSON list; the second reader gives an empty list for an absent or null key.
QJsonArray requiredList(const QJsonObject &json, const QString &key);
QJsonArray listOr(const QJsonObject &json, const QString &key);
// A JSON number cut toward zero; numbers beyond 2^53 are refused, since a double no longer holds
// every whole number there.
qint64 wholeNumberOr(const QJsonObject &json, const QString &key, qint64 fallback);
qint64 requiredWholeNumber(const QJsonObject &json, const QString &key);
// A JSON number kept as it came, fraction and all.
double requiredNumber(const QJsonObject &json, const QString &key);
std::optional<double> optionalNumber(const QJsonObject &json, const QString &key);
// True only for the JSON value true; anything else, or no key, is false.
bool strictFlag(const QJsonObject &json, const QString &key);
// An ISO 8601 date-time in local time: one written with a zone or an offset is converted, one
// without (the service's hotel-local times) is taken as it is. One whose local time falls outside
// the years 1 to 9999 is refused, since it could not be written back.
QDateTime requiredDateTime(const QJsonObject &json, const QString &key);
std::optional<QDateTime> optionalDateTime(const QJsonObject &json, const QString &key);
// A date-time written back as the service writes it (ISO 8601 in local time), null for none.
QJsonValue dateTimeJson(const std::optional<QDateTime> &time);
// Each object of the list under the key read by T::fromJson, in the order sent; the second
// reader gives an empty list for an absent or null key.
template <typename T> QList<T> requiredRecords(const QJsonObject &json, const QString &key);
template <typename T> QList<T> recordsOr(const QJsonObject &json, const QString &key);
// The object under the key, none when the key holds anything else.
std::optional<QJsonObject> objectIfAny(const QJsonObject &json, const QString &key);
// The value itself as an object, for readers handed a JSON value.
QJsonObject objectOf(const QJsonValue &value, const QString &what);
// The value itself as a list.
QJsonArray arrayOf(const QJsonValue &value, const QString &what);

namespace detail {
template <typename T> QList<T> recordsOf(const QJsonArray &items, const QString &key)
{
    QList<T> records;
    records.reserve(items.size());
    for (const QJsonValue &item : items)
        records.append(T::fromJson(objectOf(item, key)));
    return records;
}
} // namespace detail

template <typename T> QList<T> requiredRecords(const QJsonObject &json, const QString &key)
{
    return detail::recordsOf<T>(requiredList(json, key), key);
}

template <typename T> QList<T> recordsOr(const QJsonObject &json, const QString &key)
{
    return detail::recordsOf<T>(listOr(json, key), key);
}

} // namespace json_fields
