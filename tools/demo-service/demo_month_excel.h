#pragma once
// One month of a hotel for the accountant's workbook, worked out at the moment asked from its
// bookings, bills, payments, books and guests: the bookings arriving in the month, every room on
// every night, the bills made, the money taken and given back, the expenses that stand, the guest
// register and today's dues. The current month runs to today. Money is summed in whole paise.

#include "demo_reports.h"

#include <QDate>
#include <QJsonObject>

#include <optional>

struct DemoMonthBooks {
    // The day the books start from; none before they are started.
    std::optional<QDate> started;
    // The books' expenses answer of the month and their ledger names: read only once started.
    QJsonObject expenses;
    QJsonObject ledgers;
};

// `month`: its first day, not after today's month.
QJsonObject demoMonthExcel(const DemoReportFacts &facts, const QDate &month, const DemoMonthBooks &books);
