#pragma once
// The readers of guests answers, on top of json_fields. Texts are taken in their written form (a
// number as its digits) and held to the texts' limits as json_fields holds them, flags are true
// only for JSON true, times that do not read are none; a value of the wrong JSON type throws
// std::invalid_argument naming the key.

#include "core/net/json_fields.h"

#include <optional>

namespace guest_fields {

// The written form of the value; the fallback for an absent or null key.
QString text(const QJsonObject &json, const QString &key, const QString &fallback = {});
// The written form of the value; an absent or null key throws, so a record without its id never
// reaches a request path.
QString requiredText(const QJsonObject &json, const QString &key);
// False only for JSON false.
bool flagOrTrue(const QJsonObject &json, const QString &key);
// A JSON number cut toward zero; none for an absent or null key.
std::optional<qint64> wholeOrNone(const QJsonObject &json, const QString &key);
// An ISO 8601 date or date-time; none for an absent, null or unreadable value.
std::optional<QDateTime> timeOrNone(const QJsonObject &json, const QString &key);
// Each item in its written form; an empty list for an absent or null key.
QStringList texts(const QJsonObject &json, const QString &key);
// The object under the key, none for an absent or null key; another kind of value throws.
std::optional<QJsonObject> present(const QJsonObject &json, const QString &key);
// The object under the key read by T::fromJson; T with every field at its default for an absent
// or null key.
template <typename T> T objectOr(const QJsonObject &json, const QString &key)
{
    const std::optional<QJsonObject> object = present(json, key);
    return object ? T::fromJson(*object) : T::fromJson({});
}
// The same, none for an absent or null key.
template <typename T> std::optional<T> objectOrNone(const QJsonObject &json, const QString &key)
{
    const std::optional<QJsonObject> object = present(json, key);
    return object ? std::optional<T>(T::fromJson(*object)) : std::nullopt;
}

} // namespace guest_fields
