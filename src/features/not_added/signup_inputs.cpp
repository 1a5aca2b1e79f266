/*
 * Bengali digits turn Latin before the filter runs, which would otherwise drop them; a changed
 * text puts the caret at its end.
 */
#include "signup_inputs.h"

#include "core/format/room_numbers.h"

EditValue MobileFormatter::format(const EditValue &edited) const
{
    QString kept = latinDigits(edited.text);
    kept.removeIf([](QChar c) { return !(c >= u'0' && c <= u'9') && c != u' ' && c != u'+'; });
    return kept == edited.text ? edited : EditValue { kept, int(kept.size()) };
}
