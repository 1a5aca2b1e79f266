/*
 * Reads single fields from a JSON object, treating absent and null alike as empty. Text and number
 * readers throw through refuse on a type they cannot take; objectIfAny gives none instead.
 */
#include "json_fields.h"

#include <QVariant>

#include <cmath>
#include <stdexcept>
#include <string>

namespace release_json {

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double largestExactWhole = 9007199254740992.0; // 2^53

[[noreturn]] void refuse(QLatin1String key, const char *expected)
{
    throw std::invalid_argument("release feed: \"" + std::string(key.data(), key.size()) + "\" is not " + expected);
}

bool isEmpty(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

} // namespace

QString text(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (isEmpty(value))
        return {};
    if (value.isArray() || value.isObject())
        refuse(key, "a text");
    // Numbers and booleans are converted too: true becomes "true".
    return value.toVariant().toString();
}

qint64 wholeNumber(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (isEmpty(value))
        return 0;
    const double number = value.toDouble();
    if (!value.isDouble() || std::abs(number) > largestExactWhole)
        refuse(key, "a number");
    // Truncation goes toward zero: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<qint64>(std::trunc(number));
}

std::optional<QJsonObject> objectIfAny(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

} // namespace release_json
