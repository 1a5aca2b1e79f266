#pragma once
// Where a print went and what a file was saved as, worded alike by the bill, account-book and
// report sentences.

#include "core/theme/ctx.h"

#include <QString>

// The paper a print went on, as the place printed on: "A4", "a 3-inch roll"; any other code is
// the hotel's own size.
QString printPaper(const Ctx &ctx, const QString &code);
// The same as the place of "printed on …": in Bengali with the locative "-এ", except on a roll,
// whose words carry it already ("৩ ইঞ্চি রোলে").
QString printedOn(const Ctx &ctx, const QString &code);
// "Excel" for "xlsx", "Picture" for "picture", any other format in capitals.
QString fileFormat(const Ctx &ctx, const QString &code);
// A report's name with what it was made for in brackets, when it was made for something.
QString withSubject(const QString &report, const QString &subject);
// "Printed <report> on <paper>", from the paper's code.
QString printedSentence(const Ctx &ctx, const QString &report, const QString &paperCode);
// "Exported <report> as <format>", from the format's code.
QString exportedSentence(const Ctx &ctx, const QString &report, const QString &formatCode);
