#pragma once
// The box for a reason in one's own words under a field of reasons to pick: hidden until the
// panel shows it for "other"; typing in it clears the field's error.

#include <QString>

class FieldBox;
class SetupInput;
struct Ctx;

SetupInput *reasonNote(const Ctx &ctx, FieldBox *reasons, int maxLength, const QString &key);
// Shows `text` as the field's error (none clears it), unless it shows already.
void showFieldError(FieldBox *field, const QString &text);
