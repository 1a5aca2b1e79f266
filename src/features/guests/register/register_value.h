#pragma once
// The wording of one cell of the police register, shared by the screen's table, the Form C lines
// and every paper and file the register is given as.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"

#include <QString>

// The cell of `row` for the field `key`; `index` is the row's 0-based place in the register.
// Times are shown in local time, a date of birth as "dd-MM-yyyy", codes in words, numbers and money
// in the context's digits; a field without special wording shows the row's text unchanged.
QString registerValue(const Ctx &ctx, const QString &key, const RegisterRow &row, qsizetype index);
