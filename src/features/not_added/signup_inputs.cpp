#include "signup_inputs.h"

#include "features/setup/room_numbers.h"

EditValue MobileFormatter::format(const EditValue &edited) const
{
    QString kept = latinDigits(edited.text);
    kept.removeIf([](QChar c) { return !(c >= u'0' && c <= u'9') && c != u' ' && c != u'+'; });
    return kept == edited.text ? edited : EditValue { kept, int(kept.size()) };
}

EditValue UpperFormatter::format(const EditValue &edited) const
{
    // Upper-casing can change the length (ß becomes SS): the caret is kept within the text.
    const QString upper = edited.text.toUpper();
    return { upper, int(std::min<qsizetype>(edited.caret, upper.size())) };
}
