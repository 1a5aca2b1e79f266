#include "number_format.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int mostDecimals = 3;

// The whole and fractional digits of |value| rounded half up to `maxDecimals` decimals, worked
// on the shortest decimal form of the double so 0.0005 rounds as written.
struct Digits {
    QString whole;
    QString fraction;
};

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
    // Most amounts stand on a whole unit once scaled; those need no decimal text: their shortest
    // form rounds to that unit.
    const double scaled = std::abs(value) * std::pow(10.0, decimals);
    if (const double unit = std::nearbyint(scaled); scaled < 1e12 && std::abs(scaled - unit) < 1e-6)
        return value < 0 ? -qint64(unit) : qint64(unit);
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
    const Digits digits = roundedDigits(std::abs(value), 2);
    QString text = grouped(digits.whole, pattern) + u'.' + digits.fraction.leftJustified(2, u'0');
    if (value < 0 && (digits.whole != QLatin1String("0") || !digits.fraction.isEmpty()))
        text.prepend(u'-');
    return pattern == NumberPattern::Bn ? bnDigits(text) : text;
}
