/*
 * Reduces typed text to a bare ten-digit mobile and formats one for display. cleanMobile strips
 * prefixes from what typedDigits leaves but judges nothing, so its result has to pass isMobile
 * before it counts as a number.
 */
#include "mobile_number.h"

#include <algorithm>

namespace {

constexpr char16_t bengaliZero = u'\u09E6';
constexpr char16_t bengaliNine = u'\u09EF';

bool isLatinDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QString typedDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= bengaliZero && c <= bengaliNine)
            digits += QChar(u'0' + (c.unicode() - bengaliZero));
        else if (isLatinDigit(c))
            digits += c;
    }
    return digits;
}

QString cleanMobile(const QString &text)
{
    QString digits = typedDigits(text);
    // The length test protects a mobile that itself starts with 91: "9198765432" stays whole,
    // while "+91 98765 43210" gives twelve digits and loses two.
    if (digits.size() == 12 && digits.startsWith(u"91"))
        digits.remove(0, 2);
    if (digits.size() == 11 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

bool isMobile(const QString &text)
{
    // The size is tested first because front() needs a text that is not empty.
    if (text.size() != 10 || !(text.front() >= u'6' && text.front() <= u'9'))
        return false;
    return std::all_of(text.cbegin(), text.cend(), isLatinDigit);
}

QString showMobile(const QString &text)
{
    constexpr qsizetype half = 5;
    if (text.isEmpty())
        return QStringLiteral("—");
    if (text.size() != 2 * half)
        return text;
    return text.left(half) + u' ' + text.right(half);
}

QString exampleMobile() { return QStringLiteral("98765 43210"); }

QString mobileWords(const QString &text) { return text.isEmpty() ? text : showMobile(text); }
