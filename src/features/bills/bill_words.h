#pragma once
// The words of paper codes, edit and cancel reason codes and months that bill screens show.

#include <QDate>
#include <QString>

struct Ctx;

// "a4", "a5", "letter", "r80" or "r58"; any other code is the user's own size.
QString paperName(const Ctx &ctx, const QString &code);
// "1 bill", "3 bills" / "৩টি বিল".
QString billCount(const Ctx &ctx, qint64 count);
// The reason's label with the note after it in brackets; an unknown code shows the note alone.
QString billEditReason(const Ctx &ctx, const QString &code, const QString &note);
// A known reason's label alone; an unknown code shows the note.
QString billCancelReason(const Ctx &ctx, const QString &code, const QString &note);
// The bill number as a title words it: held together with word joiners, so a line that wraps
// never breaks it after a "/" or a "-".
QString wholeBillNumber(const QString &number);
// The full name of the date's month.
QString billMonth(const Ctx &ctx, const QDate &date);
