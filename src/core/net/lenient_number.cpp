#include "lenient_number.h"

#include <cmath>

double lenientNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0;
    // A yes/no writes a word, and lists and objects write nothing that reads as a number.
    const QString text = value.isString() ? value.toString() : QString();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

double lenientNumber(const QJsonObject &json, const QString &key) { return lenientNumber(json.value(key)); }

qint64 lenientWhole(const QJsonObject &json, const QString &key)
{
    constexpr double largestExactWhole = 9007199254740992.0;
    const double number = std::trunc(lenientNumber(json, key));
    return std::abs(number) <= largestExactWhole ? qint64(number) : 0;
}
