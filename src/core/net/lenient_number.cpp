#include "lenient_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Up to 15 digits a whole number below 2^53 holds them, and a power of ten up to 10^15 is exact,
// so one division gives the nearest double, as the general reader would.
constexpr int plainDigits = 15;
constexpr std::array<double, plainDigits + 1> powersOfTen { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
    1e11, 1e12, 1e13, 1e14, 1e15 };

// "1250.50" or "-3": an optional minus, digits and at most one point between digits, worked out
// by hand, many times quicker than the general reader; none for any other text.
std::optional<double> plainDecimal(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    qint64 digits = 0;
    int count = 0;
    int fraction = -1;
    for (qsizetype at = negative ? 1 : 0; at < text.size(); ++at) {
        const char16_t ch = text[at].unicode();
        if (ch == u'.' && fraction < 0 && count > 0) {
            fraction = 0;
            continue;
        }
        if (ch < u'0' || ch > u'9' || ++count > plainDigits)
            return std::nullopt;
        digits = digits * 10 + (ch - u'0');
        if (fraction >= 0)
            ++fraction;
    }
    if (count == 0 || fraction == 0)
        return std::nullopt;
    const double number = double(digits) / powersOfTen[std::max(fraction, 0)];
    return negative ? -number : number;
}

} // namespace

double lenientNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0;
    // A yes/no writes a word, and lists and objects write nothing that reads as a number.
    if (!value.isString())
        return 0;
    const QString text = value.toString();
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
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
