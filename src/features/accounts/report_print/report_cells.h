#pragma once
// The cells and words every printed form of the books is made of, in the print's language.

#include "features/report_engine/report_doc.h"

#include <QDate>
#include <QHash>
#include <QString>

struct Ctx;

namespace AccCells {

// The day as "dd-MMM-yy" ("d MMM yy" in Bengali), the date behind it.
RCell date(const Ctx &ctx, const QDate &day);

// The days of one document in words, each worded once: a long book has many lines a day, and
// wording a date asks the system's time zone.
class DateWords {
public:
    explicit DateWords(const Ctx &ctx)
        : ctx(ctx)
    { }
    const QString &text(const QDate &day);
    RCell cell(const QDate &day) { return { text(day), std::nullopt, day }; }

private:
    const Ctx &ctx;
    QHash<QDate, QString> worded;
};
// The unsigned amount, the signed number behind it; the blank cell at exactly zero.
RCell amount(const Ctx &ctx, double amount);
// The same, "0.00" with the number 0 at zero.
RCell amount0(const Ctx &ctx, double amount);
// The balance with its side ("1,500.00 Dr"), the signed number behind it.
RCell balance(const Ctx &ctx, double balance);
// The period in words: the long date for one day, else "5 Mar to 9 Mar".
QString period(const Ctx &ctx, const QDate &from, const QDate &to);
// A document of the books with its words in the print's language: key, title and subtitle set,
// the Bengali flag from the context.
ReportDoc doc(const Ctx &ctx, const QString &key, const QString &title, const QString &subtitle);
// A column of the form.
RCol col(const Ctx &ctx, const QString &en, const QString &bn, int weight, bool numeric, double xlsxWidth);

} // namespace AccCells
