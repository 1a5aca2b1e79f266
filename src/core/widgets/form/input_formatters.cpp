/*
 * Rewrites a field's text through its validator. validate strips the direction marks, passes the
 * rest to the formatter's own format, and writes the resulting text and caret back.
 */
#include "input_formatters.h"

#include "core/format/bidi_controls.h"
#include "core/format/room_numbers.h"

#include <algorithm>

namespace {

EditValue caretAtEnd(const QString &text) { return { text, int(text.size()) }; }

// The first |length| characters, one fewer when the cut would split a surrogate pair.
QString cutTo(const QString &text, qsizetype length)
{
    // Cutting a letter followed by a surrogate pair to 2 would keep half the pair, so only the
    // letter stays.
    if (text.size() > length && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

EditValue withoutBidiControls(const EditValue &edited)
{
    // Only marks before the caret shift it: with two among the first five characters, caret 5
    // becomes 3. The clamp keeps the iterator inside the text.
    const auto before = edited.text.cbegin() + std::clamp<qsizetype>(edited.caret, 0, edited.text.size());
    return { withoutBidiControls(edited.text), int(edited.caret - std::count_if(edited.text.cbegin(), before, isBidiControl)) };
}

QValidator::State InputFormatter::validate(QString &input, int &pos) const
{
    const EditValue shown = format(withoutBidiControls(EditValue { input, pos }));
    input = shown.text;
    pos = shown.caret;
    return Acceptable;
}

DigitsFormatter::DigitsFormatter(int maxDigits, QObject *parent)
    : InputFormatter(parent)
    , maxDigits(maxDigits)
{ }

EditValue DigitsFormatter::format(const EditValue &edited) const
{
    QString digits = latinDigits(edited.text);
    // Other characters go before the cut, so they use up none of the limit: 12-34 with a limit of
    // 4 gives 1234.
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return caretAtEnd(digits.left(maxDigits));
}

EditValue RoomNumberFormatter::format(const EditValue &edited) const
{
    const QString cleaned = cutTo(latinDigits(edited.text), roomNumberMaxLength);
    return cleaned == edited.text ? edited : caretAtEnd(cleaned);
}

EditValue UpperFormatter::format(const EditValue &edited) const
{
    // Upper-casing can change the length (ß becomes SS): the caret is kept within the text.
    const QString upper = edited.text.toUpper();
    return { upper, int(std::min<qsizetype>(edited.caret, upper.size())) };
}

EditValue UpperCaseFormatter::format(const EditValue &edited) const
{
    QString upper = latinDigits(edited.text).toUpper();
    // Only the plain space is removed; tabs and other blanks stay.
    upper.remove(u' ');
    return caretAtEnd(upper);
}
