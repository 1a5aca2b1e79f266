#pragma once
// Field readers for the session records. A value of the wrong JSON type throws
// std::invalid_argument naming the key; the optional readers give their fallback for an absent
// or null key.

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

namespace json_fields {

QJsonObject requiredObject(const QJsonObject &json, const QString &key);
QString requiredText(const QJsonObject &json, const QString &key);
QString textOr(const QJsonObject &json, const QString &key, const QString &fallback = {});
std::optional<QString> optionalText(const QJsonObject &json, const QString &key);
// A JSON list of texts.
QSet<QString> textSet(const QJsonObject &json, const QString &key);
// A JSON number cut toward zero.
qint64 wholeNumberOr(const QJsonObject &json, const QString &key, qint64 fallback);
// The value itself as an object, for readers handed a JSON value.
QJsonObject objectOf(const QJsonValue &value, const QString &what);

} // namespace json_fields
