#pragma once
// The words of the books: amounts, dates, clock times, voucher types and numbers, payment modes
// and change reasons, in the context's language, as every account screen, print and message
// writes them. Amounts take Indian grouping, Bengali digits in Bengali, and "−" (U+2212) as
// their minus; "Dr" and "Cr" stay English. Each is a pure function of its inputs.

#include <QDate>
#include <QDateTime>
#include <QString>

struct Ctx;

namespace AccWordsX {

// "bn" in Bengali, else "en": the language ledger names, reports and links are asked in.
QString lang(const Ctx &ctx);
// The absolute amount with two decimals, no sign, no "₹": 12,34,567.50.
QString amt(const Ctx &ctx, double amount);
// Rupees with paise, rounded to the paisa: ₹1,500, ₹1,234.50, −₹0.50.
QString rupees2(const Ctx &ctx, double amount);
// Whole rupees, rounded half away from zero, the sign from the amount: −₹1,235, −₹0.
QString rupees(const Ctx &ctx, double amount);
// 1,500.00 Dr, 20.00 Cr; a zero balance 0.00 with no side.
QString drcr(const Ctx &ctx, double balance);
// "05-Apr-25"; Bengali "d MMM yy".
QString tallyDate(const Ctx &ctx, const QDate &day);
// tallyDate, ", " and the weekday: 05-Apr-25, Saturday.
QString tallyDay(const Ctx &ctx, const QDate &day);
// The local clock time in the locale's 12- or 24-hour form ("9:05 AM").
QString hm(const Ctx &ctx, const QDateTime &moment);
// "April 2025".
QString monthName(const Ctx &ctx, const QDate &date);
// A voucher's number: a bill number (sales) as it is; any other number that reads as a whole
// number in the locale's number form ("0012" is 12), else as it is.
QString vNo(const Ctx &ctx, const QString &type, const QString &number);
// "Sales", "Receipt", "Payment", "Contra", "Journal"; another code as it is; " Cancel" after a
// reversal's word.
QString vType(const Ctx &ctx, const QString &type, bool reversal = false);
// The payment mode's label; "—" for none.
QString modeWord(const Ctx &ctx, const QString &mode);
// Why an entry was changed or cancelled; for a code without words of its own the note, else
// "Other".
QString entryReason(const Ctx &ctx, const QString &reason, const QString &note);

} // namespace AccWordsX

// The first day of the date's month.
QDate monthStart(const QDate &date);
// 1 April that starts the date's financial year.
QDate fyStart(const QDate &date);
