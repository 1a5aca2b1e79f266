#pragma once
// The wording the bills list and the dues share: bills grouped by the day they were made, in
// the answer's order, and the counts and day words of both.

#include "features/bills/bill_answers.h"
#include "features/bills/bill_words.h"

#include <QDate>
#include <QList>

struct Ctx;

// A run of bills made on one day: `count` bills from `first` in the list.
struct BillDay {
    QDate day;
    int first = 0;
    int count = 0;

    bool operator==(const BillDay &) const = default;
};

// One pass in the order given: a new group wherever the local day of making changes, so a day
// that comes back after another starts a group of its own.
QList<BillDay> billDays(const QList<BillBrief> &items);

// "3 bills · ₹4,200": every bill counted, the cancelled ones left out of the sum.
QString billDayLine(const Ctx &ctx, const QList<BillBrief> &items, const BillDay &day);
// "Today", "1 day", "3 days"; Bengali "আজ", "৩ দিন".
QString dueDays(const Ctx &ctx, qint64 days);
