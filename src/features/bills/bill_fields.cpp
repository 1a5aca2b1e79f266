/*
 * Reads numbers, times and days out of bill answers, adding a size limit and the handling of
 * missing values to the shared JSON readers.
 */
#include "bill_fields.h"

#include "core/net/lenient_number.h"
#include "features/setup/setup_data/setup_dates.h"

#include <cmath>
#include <stdexcept>

namespace bill_fields {

namespace {

// Past this many rupees a figure no longer holds every paisa exactly; no bill comes near it.
constexpr double largestFigure = 9007199254740992.0 / 100;

} // namespace

double num(const QJsonObject &json, const QString &key)
{
    const double number = lenientNumber(json, key);
    // The absolute value makes the limit hold for negative figures too; a figure exactly at the
    // limit still passes.
    if (std::abs(number) > largestFigure)
        throw std::invalid_argument(key.toStdString() + ": a figure beyond any bill's");
    return number;
}

qint64 whole(const QJsonObject &json, const QString &key) { return lenientWhole(json, key); }

std::optional<QDateTime> clockTime(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // Only a missing, non-text or empty value counts as no time. Any other text goes to the strict
    // reader, so a malformed time is reported instead of being taken as absent.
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
