/*
 * Turns typed amounts into integer paise and back into text, and filters what an input accepts.
 * The filter works character by character and does not judge the number, so a text such as "1.2.3"
 * passes it and is refused by readPaise(). Both know the Bengali digits: the filter leaves them as
 * typed, and the reader maps them to ASCII.
 */
#include "typed_amount.h"

#include "core/format/number_format.h"

#include <QValidator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// More whole digits than any hotel's amount, and few enough that paise never overflow.
constexpr int mostWholeDigits = 13;

// The ten Bengali digits are consecutive in Unicode, so the distance from ০ is the value: ৫
// becomes 5.
QChar latinDigit(QChar c)
{
    return c >= u'০' && c <= u'৯' ? QChar(u'0' + (c.unicode() - u'০')) : c;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class AmountFilter final : public QValidator {
public:
    using QValidator::QValidator;

    // Edits the text in place. The caret moves back by the characters dropped before it: "1a2"
    // with the caret at 3 becomes "12" with the caret at 2.
    State validate(QString &text, int &caret) const override
    {
        QString kept;
        int keptBeforeCaret = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (!taken(text.at(i)))
                continue;
            kept += text.at(i);
            if (i < caret)
                ++keptBeforeCaret;
        }
        text = kept;
        caret = keptBeforeCaret;
        return Acceptable;
    }

private:
    static bool taken(QChar c) { return isDigit(c) || (c >= u'০' && c <= u'৯') || c == u'.' || c == u','; }
};

} // namespace

std::optional<qint64> readPaise(const QString &text, Minus minus)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c != u',')
            plain += latinDigit(c);
    }
    plain = plain.trimmed();
    const bool negative = minus == Minus::allowed && plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    // One side of the point is enough: ".5" is 50 paise and "5." is 500, but "." alone is refused.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // A second point lands in the fraction and fails the digit test. Thirteen whole digits stay
    // below 10^15 paise, far inside a qint64.
    if (whole.size() > mostWholeDigits || !std::all_of(whole.begin(), whole.end(), isDigit)
        || !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    // Rounded on the written digits, never through a double: "0.005" is one paisa.
    const qint64 paise = whole.toLongLong() * 100 + roundedUnits((u"0."_s + fraction).toDouble(), 2);
    return negative ? -paise : paise;
}

QString plainAmount(qint64 paise)
{
    const QString sign = paise < 0 ? u"-"_s : QString();
    const qint64 magnitude = qAbs(paise);
    if (magnitude % 100 == 0)
        return sign + QString::number(magnitude / 100);
    // The padding keeps the place of a small remainder: 1205 gives "12.05", not "12.5".
    return sign + QString::number(magnitude / 100) + u'.' + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QValidator *amountFilter(QObject *parent) { return new AmountFilter(parent); }
