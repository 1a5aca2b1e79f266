/*
 * Builds the hidden free-text reason input and sets or clears the picker's error; every edit of
 * the input calls that setter with an empty text.
 */
#include "reason_note.h"

#include "core/format/l10n_x.h"
#include "field_box.h"
#include "setup_input.h"

using namespace Qt::StringLiterals;

SetupInput *reasonNote(const Ctx &ctx, FieldBox *reasons, int maxLength, const QString &key)
{
    const QString placeholder = tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s);
    // The handler keeps a bare pointer, so `reasons` must outlive the input.
    auto *note = new SetupInput({ .hintText = placeholder,
        .onChanged = [reasons](const QString &) { showFieldError(reasons, {}); },
        .maxLength = maxLength,
        .semanticsLabel = placeholder,
        .key = key });
    note->hide();
    return note;
}

void showFieldError(FieldBox *field, const QString &text)
{
    if (field->noteShown() != text)
        field->setNote({}, text);
}
