/*
 * Filters the text of a time input first and cuts it to length afterwards, so dropped characters
 * take no place; "99:99" passes, as ranges are not checked.
 */
#include "clock_formatter.h"

#include "core/format/room_numbers.h"

EditValue ClockFormatter::format(const EditValue &edited) const
{
    QString kept;
    for (const QChar ch : latinDigits(edited.text))
        if ((ch >= u'0' && ch <= u'9') || ch == u':')
            kept += ch;
    kept.truncate(maxLength);
    if (kept == edited.text)
        return edited;
    return { kept, int(kept.size()) };
}
