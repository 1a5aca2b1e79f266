#pragma once
// Today's figures so far for the summary sent on WhatsApp, worked out at the moment asked from
// the hotel's bookings, bills, books and team: tonight's and tomorrow's rooms, today's arrivals,
// departures and rooms to clean, money taken by mode, bills, dues and expenses, and who may
// receive it (the signed-in user and the hotel's other members, with the numbers they saved).
// Money is summed in whole paise.

#include "demo_reports.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

struct DemoSummaryFacts {
    qint64 toClean = 0;
    // Today's expenses as the books list them; none before the books started.
    std::optional<QJsonArray> spentToday;
    // The signed-in user.
    QString userId;
    std::function<QString(const QString &userId)> mobileOf;
};

QJsonObject demoTodaySummary(const DemoReportFacts &facts, const DemoSummaryFacts &more);
