#pragma once
// What other features use of the bills. Until the bills land this is their smallest stand-in:
// every bills list is ready and empty.

#include "core/state/provider.h"

#include <QList>
#include <QString>

#include <tuple>

// One bill in a list.
struct BillBrief {
    QString id;
    QString number;
    QString status;
    QString guestName;
    QString mobile;
    double total = 0;
    double due = 0;

    bool operator==(const BillBrief &) const = default;
};

struct BillList {
    QList<BillBrief> items;

    bool operator==(const BillList &) const = default;
};

// Which bills: a filter ("all", "dues" …) and a search text.
struct BillListQuery {
    QString filter;
    QString q;

    bool operator==(const BillListQuery &) const = default;
    bool operator<(const BillListQuery &other) const { return std::tie(filter, q) < std::tie(other.filter, other.q); }
};

extern const AsyncFamily<BillList, BillListQuery> billListProvider;
