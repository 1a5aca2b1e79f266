#pragma once
// The readers of bill answers, on top of json_fields: numbers are lenient (a number, or a text
// that reads as one, else 0), while texts, lists and records stay strict and throw
// std::invalid_argument naming the key.

#include "core/net/json_fields.h"

#include <QDate>

#include <optional>

namespace bill_fields {

// The lenient number of core/net/lenient_number.h: a JSON number as it came, or a text that
// writes one, else 0. A figure whose paise a double no longer holds exactly (beyond some 90 lakh
// crore rupees) throws.
double num(const QJsonObject &json, const QString &key);
// `num` cut toward zero.
qint64 whole(const QJsonObject &json, const QString &key);
// A non-empty text as an ISO 8601 date-time (a malformed one throws); none for anything else.
std::optional<QDateTime> clockTime(const QJsonObject &json, const QString &key);
// A "yyyy-mm-dd" local day; none for an absent or null key.
std::optional<QDate> day(const QJsonObject &json, const QString &key);
// The object under the key read by T::fromJson; none for an absent or null key, and another
// kind of value throws.
template <typename T> std::optional<T> nested(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return T::fromJson(json_fields::objectOf(value, key));
}

} // namespace bill_fields
