#pragma once
// Readers of the release feed's fields. Absent or null fields take their empty value; a field of
// another JSON type throws std::invalid_argument naming the field.

#include <QJsonObject>
#include <QString>

#include <optional>

namespace release_json {

// A text; a number or a yes/no is taken as its written form.
QString text(const QJsonObject &json, QLatin1String key);
// Any number, its fraction dropped; 0 when absent.
qint64 wholeNumber(const QJsonObject &json, QLatin1String key);
// The object under the key, none when the key holds anything else.
std::optional<QJsonObject> objectIfAny(const QJsonObject &json, QLatin1String key);

} // namespace release_json
