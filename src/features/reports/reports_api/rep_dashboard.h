#pragma once
// The dashboard's answer: the chosen period's figures beside those of the period before, the
// chart's bars, the tour operators and everyone else, the room types, the dues by age and the
// next 30 nights. The few figures every view derives (fill, average, kept, old dues) are worked
// out here on each call, so every card, chart and print shows the same number.

#include "rep_records.h"
#include "rep_time.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// sold × 100 ÷ avail to the nearest whole number, halves away from zero; none when avail is 0.
std::optional<qint64> fillPct(qint64 sold, qint64 avail);

// Room nights sold, and there were to sell.
struct RepFilled {
    qint64 sold = 0;
    qint64 avail = 0;

    std::optional<qint64> pct() const { return fillPct(sold, avail); }

    static RepFilled fromJson(const QJsonObject &json);
    bool operator==(const RepFilled &) const = default;
};

struct RepEarned {
    double rooms = 0;
    // Food and other charges.
    double other = 0;
    // The total of the bills made.
    double billed = 0;

    double total() const { return rooms + other; }

    static RepEarned fromJson(const QJsonObject &json);
    bool operator==(const RepEarned &) const = default;
};

// Money taken.
struct RepMoney {
    QList<RepMode> byMode;
    double total = 0;
    // Given back.
    double back = 0;

    static RepMoney fromJson(const QJsonObject &json);
    bool operator==(const RepMoney &) const = default;
};

struct RepBookings {
    qint64 made = 0;
    qint64 walkIns = 0;
    qint64 cancelled = 0;
    qint64 guests = 0;

    static RepBookings fromJson(const QJsonObject &json);
    bool operator==(const RepBookings &) const = default;
};

// Tonight's house, in rooms.
struct RepTonight {
    qint64 guests = 0;
    qint64 arrived = 0;
    qint64 left = 0;
    qint64 toClean = 0;

    static RepTonight fromJson(const QJsonObject &json);
    bool operator==(const RepTonight &) const = default;
};

// The season in force.
struct RepSeasonAvg {
    QString name;
    // Room nights sold in it, and earned from rooms.
    qint64 sold = 0;
    double earned = 0;

    // Earned per room night; none when none was sold.
    std::optional<double> average() const { return sold == 0 ? std::nullopt : std::optional(earned / double(sold)); }

    static RepSeasonAvg fromJson(const QJsonObject &json);
    bool operator==(const RepSeasonAvg &) const = default;
};

// The figures of one period.
struct RepFigures {
    RepSpan span;
    RepFilled filled;
    RepEarned earned;
    RepMoney money;
    // From the account books; none while they have not started.
    std::optional<double> expenses;
    std::optional<QDate> expensesFrom;
    RepBookings bookings;
    std::optional<RepTonight> tonight;
    std::optional<RepSeasonAvg> season;

    // Earned less expenses; none without expenses.
    std::optional<double> kept() const;
    // Earned from rooms per room night sold; none when none was sold.
    std::optional<double> average() const;

    static RepFigures fromJson(const QJsonObject &json);
    bool operator==(const RepFigures &) const = default;
};

// One bar of the chart (a month or a night), and one night of the next 30.
struct RepBar {
    // "yyyy-mm" for a month, "yyyy-mm-dd" for a night.
    QString key;
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;
    // "now" for tonight or this month, "future" for what lies ahead; else the past.
    QString state;
    // The season's name; empty outside every season.
    QString season;
    // Rooms under repair.
    qint64 repair = 0;

    std::optional<qint64> pct() const { return fillPct(sold, avail); }
    bool isMonth() const { return key.size() == 7; }
    // The night, or the month's first day.
    QDate date() const;

    static RepBar fromJson(const QJsonObject &json);
    bool operator==(const RepBar &) const = default;
};

struct RepChart {
    // Month bars, else night bars.
    bool months = false;
    QList<RepBar> bars;
    // A reference period drawn across the chart, and its fill.
    std::optional<RepFilled> ref;
    std::optional<RepSpan> refSpan;

    static RepChart fromJson(const QJsonObject &json);
    bool operator==(const RepChart &) const = default;
};

struct RepType {
    QString name;
    qint64 rooms = 0;
    // Room nights sold, and to sell.
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;
    // The part of `sold` and of `earned` without AC.
    qint64 soldNoAc = 0;
    double earnedNoAc = 0;

    static RepType fromJson(const QJsonObject &json);
    bool operator==(const RepType &) const = default;
};

// Dues on bills now.
struct RepDues {
    // By the bill's age: 0–7 days, 8–30, 31–60, 61 or more.
    QList<double> buckets;
    double total = 0;
    // How many parties owe.
    qint64 guests = 0;

    // Due for 31 days or more; 0 without all four ages.
    double old() const;

    static RepDues fromJson(const QJsonObject &json);
    bool operator==(const RepDues &) const = default;
};

// The next 30 nights on the books.
struct RepBooks {
    qint64 nights = 0;
    double money = 0;
    QList<RepBar> bars;

    static RepBooks fromJson(const QJsonObject &json);
    bool operator==(const RepBooks &) const = default;
};

struct RepDashboard {
    // The period choice the figures are for.
    QString per;
    // The service's today.
    QDate today;
    // Where the hotel's records start.
    QDate started;
    RepFigures period;
    std::optional<RepFigures> before;
    RepChart chart;
    QList<RepParty> operators;
    // Everyone else, as one party.
    RepParty others;
    QList<RepType> types;
    RepDues dues;
    RepBooks books30;

    static RepDashboard fromJson(const QJsonObject &json);
    bool operator==(const RepDashboard &) const = default;
};
