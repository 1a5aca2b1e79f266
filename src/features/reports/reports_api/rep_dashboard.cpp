/*
 * Reads the dashboard's JSON into plain value structs and works out the figures derived from them.
 * RepDashboard::fromJson is the way in: it passes nested objects down to the fromJson of their own
 * struct, and the rep_json helpers read the single values. Parts that may be absent stay empty
 * optionals instead of becoming zeros, and the derived figures rely on that difference.
 */
#include "rep_dashboard.h"

#include "rep_json.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace rep_json;

// Working in double keeps the fraction that integer division would drop: 1 of 8 is 12.5 and gives
// 13. The result is not capped, so 11 sold of 10 gives 110.
std::optional<qint64> fillPct(qint64 sold, qint64 avail)
{
    if (avail == 0)
        return std::nullopt;
    return std::llround(double(sold) * 100 / double(avail));
}

// The braces fill the members in the order the struct declares them. Fields of one type can be
// swapped without a compile error, so a change of order in the header must be made here too; the
// same holds for the other braced returns below.
RepFilled RepFilled::fromJson(const QJsonObject &json) { return { whole(json, "sold"_L1), whole(json, "avail"_L1) }; }

RepEarned RepEarned::fromJson(const QJsonObject &json)
{
    return { num(json, "rooms"_L1), num(json, "other"_L1), num(json, "billed"_L1) };
}

RepMoney RepMoney::fromJson(const QJsonObject &json)
{
    return { list<RepMode>(json, "byMode"_L1), num(json, "total"_L1), num(json, "back"_L1) };
}

RepBookings RepBookings::fromJson(const QJsonObject &json)
{
    return { whole(json, "made"_L1), whole(json, "walkIns"_L1), whole(json, "cancelled"_L1), whole(json, "guests"_L1) };
}

RepTonight RepTonight::fromJson(const QJsonObject &json)
{
    return { whole(json, "guests"_L1), whole(json, "arrived"_L1), whole(json, "left"_L1), whole(json, "toClean"_L1) };
}

RepSeasonAvg RepSeasonAvg::fromJson(const QJsonObject &json)
{
    return { text(json, "name"_L1), whole(json, "sold"_L1), num(json, "earned"_L1) };
}

// Unknown expenses give no answer rather than a full profit. The result can be negative: rooms
// 900, other 100 and expenses 1200 give -200. `billed` plays no part.
std::optional<double> RepFigures::kept() const
{
    if (!expenses)
        return std::nullopt;
    return earned.rooms + earned.other - *expenses;
}

// Food and other charges are left out: 12000 from rooms over 8 nights sold is 1500, whatever
// `other` holds.
std::optional<double> RepFigures::average() const
{
    if (filled.sold == 0)
        return std::nullopt;
    return earned.rooms / double(filled.sold);
}

RepFigures RepFigures::fromJson(const QJsonObject &json)
{
    RepFigures figures;
    figures.span = RepSpan::fromJson(m(json, "span"_L1));
    figures.filled = RepFilled::fromJson(m(json, "filled"_L1));
    figures.earned = RepEarned::fromJson(m(json, "earned"_L1));
    figures.money = RepMoney::fromJson(m(json, "money"_L1));
    // Reading this with num() would lose the difference between no account books and expenses of
    // 0, on which kept() depends.
    figures.expenses = numOrNull(json, "expenses"_L1);
    figures.expensesFrom = dayOrNull(json, "expensesFrom"_L1);
    figures.bookings = RepBookings::fromJson(m(json, "bookings"_L1));
    if (const std::optional<QJsonObject> tonight = mOrNull(json, "tonight"_L1))
        figures.tonight = RepTonight::fromJson(*tonight);
    if (const std::optional<QJsonObject> season = mOrNull(json, "season"_L1))
        figures.season = RepSeasonAvg::fromJson(*season);
    return figures;
}

// The key's length picks the reading: 7 characters go to parseMonth, anything else is read as an
// ISO date. A key that cannot be read gives an invalid QDate, so check isValid() before using it.
QDate RepBar::date() const
{
    if (isMonth())
        return parseMonth(key).value_or(QDate());
    return QDate::fromString(key, Qt::ISODate);
}

RepBar RepBar::fromJson(const QJsonObject &json)
{
    RepBar bar;
    bar.key = text(json, "key"_L1);
    bar.sold = whole(json, "sold"_L1);
    bar.avail = whole(json, "avail"_L1);
    bar.earned = num(json, "earned"_L1);
    bar.state = text(json, "state"_L1);
    bar.season = text(json, "season"_L1);
    bar.repair = whole(json, "repair"_L1);
    return bar;
}

RepChart RepChart::fromJson(const QJsonObject &json)
{
    RepChart chart;
    chart.months = flag(json, "months"_L1);
    chart.bars = list<RepBar>(json, "bars"_L1);
    // `ref` and `refSpan` are read apart, so one can be set without the other; test both before
    // using them together.
    if (const std::optional<QJsonObject> ref = mOrNull(json, "ref"_L1))
        chart.ref = RepFilled::fromJson(*ref);
    if (const std::optional<QJsonObject> span = mOrNull(json, "refSpan"_L1))
        chart.refSpan = RepSpan::fromJson(*span);
    return chart;
}

RepType RepType::fromJson(const QJsonObject &json)
{
    RepType type;
    text(json, "id"_L1);
    type.name = text(json, "name"_L1);
    type.rooms = whole(json, "rooms"_L1);
    type.sold = whole(json, "sold"_L1);
    type.avail = whole(json, "avail"_L1);
    type.earned = num(json, "earned"_L1);
    type.soldNoAc = whole(json, "soldNoAc"_L1);
    type.earnedNoAc = num(json, "earnedNoAc"_L1);
    return type;
}

// The size test guards the two index reads. Buckets of 100, 50, 30 and 20 give 30 + 20 = 50.
double RepDues::old() const { return buckets.size() < 4 ? 0 : buckets[2] + buckets[3]; }

// `total` is taken as sent, not summed from the buckets, so nothing here makes the two agree.
RepDues RepDues::fromJson(const QJsonObject &json)
{
    return { numbers(json, "buckets"_L1), num(json, "total"_L1), whole(json, "guests"_L1) };
}

RepBooks RepBooks::fromJson(const QJsonObject &json)
{
    return { whole(json, "nights"_L1), num(json, "money"_L1), list<RepBar>(json, "bars"_L1) };
}

RepDashboard RepDashboard::fromJson(const QJsonObject &json)
{
    RepDashboard dashboard;
    dashboard.per = text(json, "per"_L1);
    dashboard.today = day(json, "today"_L1);
    dateTime(json, "now"_L1);
    dashboard.started = day(json, "started"_L1);
    // This period and the one before go through the same reader, which keeps their figures
    // comparable; `before` stays empty when the answer has none.
    dashboard.period = RepFigures::fromJson(m(json, "period"_L1));
    if (const std::optional<QJsonObject> before = mOrNull(json, "before"_L1))
        dashboard.before = RepFigures::fromJson(*before);
    dashboard.chart = RepChart::fromJson(m(json, "chart"_L1));
    dashboard.operators = list<RepParty>(json, "operators"_L1);
    dashboard.others = RepParty::fromJson(m(json, "others"_L1));
    dashboard.types = list<RepType>(json, "types"_L1);
    dashboard.dues = RepDues::fromJson(m(json, "dues"_L1));
    dashboard.books30 = RepBooks::fromJson(m(json, "books30"_L1));
    return dashboard;
}
