#include "bill_fields.h"

#include "features/setup/setup_data/setup_dates.h"

#include <cmath>
#include <stdexcept>

namespace bill_fields {

namespace {

// Past this many rupees a figure no longer holds every paisa exactly; no bill comes near it.
constexpr double largestFigure = 9007199254740992.0 / 100;

// A JSON number as it came, or the number its text writes; 0 when none.
double numberIn(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A number beyond a double's range cannot be written back.
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0;
    // A yes/no writes a word and lists and objects write nothing that reads as a number.
    const QString text = value.isString() ? value.toString() : QString();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

} // namespace

double num(const QJsonObject &json, const QString &key)
{
    const double number = numberIn(json, key);
    if (std::abs(number) > largestFigure)
        throw std::invalid_argument(key.toStdString() + ": a figure beyond any bill's");
    return number;
}

qint64 whole(const QJsonObject &json, const QString &key)
{
    // Beyond 2^53 a double no longer holds every whole number; such a count is no count.
    constexpr double largestExactWhole = 9007199254740992.0;
    const double number = std::trunc(numberIn(json, key));
    return std::abs(number) <= largestExactWhole ? qint64(number) : 0;
}

std::optional<QDateTime> clockTime(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return json_fields::requiredDateTime(json, key);
}

std::optional<QDate> day(const QJsonObject &json, const QString &key)
{
    const std::optional<QString> text = json_fields::optionalText(json, key);
    if (!text)
        return std::nullopt;
    return ymdDate(*text);
}

} // namespace bill_fields
