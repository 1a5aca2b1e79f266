#pragma once
// The words and the few sums of the GST tab: what a hotel without a GSTIN is told, the tiles'
// figures and lines, the rates, SAC labels, bill numbers, the dates note and the advances'
// total. Sums are added in paise from amounts rounded once; every other figure is as sent.

#include "features/accounts/books/gst_month.h"

#include <QDate>
#include <QList>
#include <QString>

struct Ctx;

namespace GstWords {

// Four tiles a row from this width, else two.
constexpr int fourTilesFrom = 900;
inline int tilesPerRow(int width) { return width >= fourTilesFrom ? 4 : 2; }

// The no-GSTIN card's text for a month of `plainBills` bills without GST.
QString plainBills(const Ctx &ctx, qint64 plainBills);
// Bills issued less the cancelled ones.
qint64 billsShown(const GstMonth &month);
// "2 cancelled" ("২টি বাতিল"), or "—" with none.
QString cancelledLine(const Ctx &ctx, const GstMonth &month);
// The month's own rates of its SAC lines (B2B, then B2C), "5%" with none, then the SAC codes.
QString taxableLine(const Ctx &ctx, const GstMonth &month);
// Each rate once in first-seen order, "5%, 12%"; "—" with none.
QString rates(const Ctx &ctx, const QList<SacLine> &lines);
qint64 taxPaise(const GstTotals &totals);
qint64 taxPaise(const SacLine &line);
// "Food" for 996331, "Room stays" for any other code.
QString sacLabel(const Ctx &ctx, const QString &sac);
// "1 bill", "N bills"; Bengali "Nটি বিল".
QString billCount(const Ctx &ctx, qint64 count);
// "first to last: N bills, C cancelled"; "—" without a first number.
QString billRange(const Ctx &ctx, const GstMonth &month);
// The hotel's state: its code, "-" and its name.
QString placeOfSupply(const Ctx &ctx, const GstMonth &month);
// A B2B party's state, empty without one.
QString guestState(const Ctx &ctx, const GstBillRow &bill);
// When the month's bills stop changing and both returns are due.
QString datesNote(const Ctx &ctx, const GstMonth &month);
qint64 advancesPaise(const GstMonth &month);

} // namespace GstWords
