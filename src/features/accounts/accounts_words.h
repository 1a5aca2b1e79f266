#pragma once
// The words of the books: amounts, dates, clock times, voucher types and numbers, payment modes
// and change reasons, in the context's language, as every account screen, print and message
// writes them. Amounts take Indian grouping, Bengali digits in Bengali, and "−" (U+2212) as
// their minus; "Dr" and "Cr" stay English. Each is a pure function of its inputs.

#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstddef>
#include <iterator>
#include <optional>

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
QString vNo(const Ctx &ctx, const Voucher &voucher);
// "Sales", "Receipt", "Payment", "Contra", "Journal"; another code as it is; " Cancel" after a
// reversal's word.
QString vType(const Ctx &ctx, const QString &type, bool reversal = false);
// The payment mode's label; "—" for none.
QString modeWord(const Ctx &ctx, const QString &mode);
// The ledger's name in the context's language; "—" for none or an id the books do not hold.
QString ledgerName(const Ctx &ctx, const AccBooks &books, const std::optional<QString> &id);
// The group's name in Tally ("Profit & Loss A/c" for the empty code); empty for an unknown code.
// The other code a top group goes by: the service names sales, purchases, capital and loans by
// Tally's short code ("sales") or its full one ("sales_accounts"); empty for any other code.
QString groupTwin(const QString &code);
QString groupTally(const Ctx &ctx, const AccBooks &books, const QString &code);
// The group's name in the context's language ("Profit and loss account" for the empty code), a
// group the books hold under its twin code by that group; an unknown code as it is.
QString groupName(const Ctx &ctx, const AccBooks &books, const QString &code);
// Why an entry was changed or cancelled; for a code without words of its own the note, else
// "Other".
QString entryReason(const Ctx &ctx, const QString &reason, const QString &note);

} // namespace AccWordsX

// The two Particulars lines of an entry, as the day book, statements and the entry view show it.
struct Particulars {
    QString first;
    QString second;
    bool operator==(const Particulars &) const = default;
};
Particulars particulars(const Ctx &ctx, const AccBooks &books, const Voucher &voucher);

// The amounts an entry shows under Debit and under Credit in the day book; one of them is 0.
struct DayBookSides {
    double debit = 0;
    double credit = 0;
    bool operator==(const DayBookSides &) const = default;
};
DayBookSides dayBookSide(const Voucher &voucher);

// The books' ledgers, in their order, whose group lies under the group of `code` (the group
// itself included): a lazy view, read afresh each time it is walked.
class LedgersUnder {
public:
    class iterator {
    public:
        using value_type = AccLedger;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        const AccLedger &operator*() const { return of->books.ledgers[at]; }
        const AccLedger *operator->() const { return &**this; }
        iterator &operator++();
        iterator operator++(int);
        bool operator==(const iterator &other) const { return at == other.at; }

    private:
        friend class LedgersUnder;
        iterator(const LedgersUnder *of, qsizetype at);
        void skipOthers();

        const LedgersUnder *of = nullptr;
        qsizetype at = 0;
    };

    LedgersUnder(AccBooks books, QString code);

    iterator begin() const { return { this, 0 }; }
    iterator end() const { return { this, books.ledgers.size() }; }
    QList<AccLedger> toList() const;

private:
    bool fits(const AccLedger &ledger) const;

    AccBooks books;
    QString code;
};
LedgersUnder ledgersUnder(const AccBooks &books, const QString &code);

// The first day of the date's month.
QDate monthStart(const QDate &date);
// 1 April that starts the date's financial year.
QDate fyStart(const QDate &date);
