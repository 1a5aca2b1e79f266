#include "number_format.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

constexpr int mostDecimals = 3;

// The whole and fractional digits of |value| rounded half up to `maxDecimals` decimals, worked
// on the shortest decimal form of the double so 0.0005 rounds as written.
struct Digits {
    QString whole;
    QString fraction;
};

// Below this a value's units fit a double's precision with room to spare.
constexpr double quickBelow = 1e12;
// A value this near a whole number of units has no further digit that could round it.
constexpr double nearWhole = 1e-6;

// The common case of money and counts: a value with no more decimals than asked, seen in its
// units without writing its shortest form out (which is what a long book spends its time on).
std::optional<qint64> quickUnits(double magnitude, int maxDecimals)
{
    if (!(magnitude < quickBelow) || maxDecimals < 0 || maxDecimals > 3)
        return std::nullopt;
    const double units = magnitude * std::pow(10.0, maxDecimals);
    const double whole = std::floor(units + 0.5);
    if (std::abs(units - whole) >= nearWhole)
        return std::nullopt;
    return qint64(whole);
}

Digits roundedDigits(double magnitude, int maxDecimals)
{
    const QString exact = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = exact.indexOf(u'.');
    QString whole = point < 0 ? exact : exact.left(point);
    QString fraction = point < 0 ? QString() : exact.mid(point + 1);
    if (fraction.size() > maxDecimals) {
        const bool up = fraction.at(maxDecimals) >= u'5';
        fraction.truncate(maxDecimals);
        QString digits = whole + fraction;
        for (qsizetype i = digits.size() - 1; up && i >= 0; --i) {
            const bool carry = digits.at(i) == u'9';
            digits[i] = carry ? u'0' : QChar(digits.at(i).unicode() + 1);
            if (!carry)
                break;
            if (i == 0)
                digits.prepend(u'1');
        }
        whole = digits.left(digits.size() - maxDecimals);
        fraction = digits.right(maxDecimals);
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return {whole, fraction};
}

QString grouped(const QString &whole, NumberPattern pattern)
{
    QString out;
    // Groups are counted from the right: three first, then three (or two, in Indian grouping).
    const int later = pattern == NumberPattern::En ? 3 : 2;
    qsizetype end = whole.size();
    int size = 3;
    while (end > size) {
        out.prepend(u',' + whole.mid(end - size, size));
        end -= size;
        size = later;
    }
    return whole.left(end) + out;
}

// `units` of a 10^-decimals written straight into their characters, as formatNumber and
// formatAmount write them: the whole part grouped, the decimals (their trailing zeros only with
// `keepZeros`), and a minus only before a value that is not zero.
QString unitsText(qint64 units, int decimals, bool keepZeros, bool negative, NumberPattern pattern)
{
    constexpr int room = 48;
    char16_t text[room];
    int at = room;
    const char16_t zero = pattern == NumberPattern::Bn ? u'০' : u'0';
    qint64 whole = units;
    bool fraction = false;
    for (int place = 0; place < decimals; ++place) {
        const auto digit = int(whole % 10);
        whole /= 10;
        if (fraction || keepZeros || digit != 0) {
            text[--at] = char16_t(zero + digit);
            fraction = true;
        }
    }
    if (fraction)
        text[--at] = u'.';
    // Groups are counted from the right: three first, then three (or two, in Indian grouping).
    int size = 3;
    int inGroup = 0;
    do {
        if (inGroup == size) {
            text[--at] = u',';
            inGroup = 0;
            size = pattern == NumberPattern::En ? 3 : 2;
        }
        text[--at] = char16_t(zero + whole % 10);
        whole /= 10;
        ++inGroup;
    } while (whole > 0);
    if (negative && units != 0)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(text + at), room - at);
}

} // namespace

QString bnDigits(QString text)
{
    for (QChar &c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(u'০' + (c.unicode() - u'0'));
    }
    return text;
}

qint64 roundedUnits(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    if (const std::optional<qint64> quick = quickUnits(std::abs(value), decimals))
        return value < 0 ? -*quick : *quick;
    const Digits digits = roundedDigits(std::abs(value), decimals);
    const qint64 units = (digits.whole + digits.fraction.leftJustified(decimals, u'0')).toLongLong();
    return value < 0 ? -units : units;
}

QString formatNumber(double value, NumberPattern pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    if (const std::optional<qint64> units = quickUnits(std::abs(value), mostDecimals))
        return unitsText(*units, mostDecimals, false, value < 0, pattern);
    const Digits digits = roundedDigits(std::abs(value), mostDecimals);
    QString text = grouped(digits.whole, pattern);
    if (!digits.fraction.isEmpty())
        text += u'.' + digits.fraction;
    // A value that rounds to zero has no sign.
    if (value < 0 && (digits.whole != QLatin1String("0") || !digits.fraction.isEmpty()))
        text.prepend(u'-');
    return pattern == NumberPattern::Bn ? bnDigits(text) : text;
}

QString formatAmount(double value, NumberPattern pattern)
{
    if (std::isfinite(value)) {
        if (const std::optional<qint64> paise = quickUnits(std::abs(value), 2))
            return unitsText(*paise, 2, true, value < 0, pattern);
    }
    const Digits digits = roundedDigits(std::abs(value), 2);
    QString text = grouped(digits.whole, pattern) + u'.' + digits.fraction.leftJustified(2, u'0');
    if (value < 0 && (digits.whole != QLatin1String("0") || !digits.fraction.isEmpty()))
        text.prepend(u'-');
    return pattern == NumberPattern::Bn ? bnDigits(text) : text;
}
