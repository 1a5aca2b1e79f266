/*
 * Reads one page of the day book from JSON and answers lookups on it. DayBookPage::fromJson hands
 * each part to its own reader, and daysIn folds the day totals into a list with one entry per
 * date. card and totalsOf then scan those lists from the front. Structs are filled by position, so
 * the readers must follow the field order of the header.
 */
#include "day_book_page.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

#include <algorithm>

using namespace acc_fields;
using namespace Qt::StringLiterals;

namespace {

QList<std::pair<QDate, DayBookTotals>> daysIn(const QJsonObject &json)
{
    const QString key = u"days"_s;
    QList<std::pair<QDate, DayBookTotals>> days;
    for (const QJsonValue &item : json_fields::listOr(json, key)) {
        const QJsonObject one = object(item, key);
        const QDate itsDay = dayAt(one, u"day"_s);
        const DayBookTotals totals = DayBookTotals::fromJson(one);
        // Searching the list, rather than using a sorted map, keeps the order sent. Days sent as
        // 2, 1, 2 end as 2, 1, with day 2 holding the totals of its second entry.
        const auto kept
            = std::find_if(days.begin(), days.end(), [&](const auto &entry) { return entry.first == itsDay; });
        if (kept != days.end())
            kept->second = totals;
        else
            days.append({ itsDay, totals });
    }
    return days;
}

} // namespace

DayBookTotals DayBookTotals::fromJson(const QJsonObject &json)
{
    return { whole(json, u"count"_s), num(json, u"debit"_s), num(json, u"credit"_s), num(json, u"due"_s) };
}

qint64 DayBookTotals::debitPaise() const { return paiseOf(debit); }

qint64 DayBookTotals::creditPaise() const { return paiseOf(credit); }

qint64 DayBookTotals::duePaise() const { return paiseOf(due); }

DayBookCard DayBookCard::fromJson(const QJsonObject &json)
{
    return { text(json, u"type"_s), whole(json, u"count"_s), num(json, u"amount"_s) };
}

DayBookPage DayBookPage::fromJson(const QJsonObject &json)
{
    return { list<Voucher>(json, u"items"_s), whole(json, u"skip"_s), flag(json, u"more"_s),
        list<DayBookCard>(json, u"cards"_s), daysIn(json),
        recordOrNone<DayBookTotals>(json, u"total"_s).value_or(DayBookTotals()) };
}

DayBookCard DayBookPage::card(const QString &type) const
{
    for (const DayBookCard &one : cards)
        if (one.type == type)
            return one;
    // Callers can show a type without a card as zeros, whereas totalsOf returns none and so keeps
    // a missing day apart from a day of zeros.
    return { type, 0, 0 };
}

std::optional<DayBookTotals> DayBookPage::totalsOf(const QDate &day) const
{
    for (const auto &[itsDay, totals] : days)
        if (itsDay == day)
            return totals;
    return std::nullopt;
}
