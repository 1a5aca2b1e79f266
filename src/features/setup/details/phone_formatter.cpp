/*
 * Drops the characters a phone field does not take, then cuts the rest to maxLength; an edit that
 * needed neither is returned as it came, position included.
 */
#include "phone_formatter.h"

namespace {

bool phoneChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'\u09E6' && c <= u'\u09EF') || c == u' ' || c == u'+' || c == u'-';
}

} // namespace

EditValue PhoneFormatter::format(const EditValue &edited) const
{
    QString kept = edited.text;
    kept.removeIf([](QChar c) { return !phoneChar(c); });
    // Cut after the filter, so dropped characters do not count towards the 20.
    kept.truncate(maxLength);
    return kept == edited.text ? edited : EditValue { kept, int(kept.size()) };
}
