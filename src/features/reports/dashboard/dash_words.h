#pragma once
// What the dashboard says, worked out from its answer in the context's language: the eight key
// figures with their changes against the period before, the chart's title, legend, labels and
// lines, and the cards' small tables. Pure functions, so every view, test and picture reads the
// same words. Money the client works out (sums, averages, differences, weights) runs in whole
// paise first.

#include "core/routing/location.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

namespace Dash {

// How a change is measured: whole percentages in points, amounts in rupees, else in percent of
// the earlier figure.
enum class Cmp { points, rupees, percent };
enum class Tone { up, down, warn, same };

struct Change {
    QString text;
    Tone tone = Tone::same;
    // Rose or fell; none without a change or a figure (then no arrow).
    std::optional<bool> up;

    bool operator==(const Change &) const = default;
};

// `now` against `before`; for `costs` a rise is the bad news.
Change change(const Ctx &ctx, Cmp measure, std::optional<double> now, std::optional<double> before, bool costs = false);
// "vs yesterday", "vs November", "vs 2025–26", "vs 1–15 November"; Bengali "…-এর তুলনায়".
QString vsWords(const Ctx &ctx, const QString &per, const RepSpan &span);

struct Kpi {
    QString key;
    QString icon;
    QString label;
    QString value;
    // May hold a line feed; empty shows nothing.
    QString sub;
    QString vs;
    std::optional<Change> change;
    // Where a tap goes; none: not tappable.
    std::optional<Location> target;
    bool alarm = false;

    bool operator==(const Kpi &) const = default;
};

// The eight key figures in their order; the expenses and kept cards go somewhere only with
// `canAccounts`.
QList<Kpi> kpis(const Ctx &ctx, const RepDashboard &dash, bool canAccounts);
// The note under the figures: only for "year" without a year before.
std::optional<QString> noteText(const Ctx &ctx, const RepDashboard &dash);

// "Jan" … "Dec"; Bengali "জানু" … "ডিসে".
QString monthAbbr(const Ctx &ctx, const QDate &date);
// "5 May".
QString nightShort(const Ctx &ctx, const QDate &date);
QString chartTitle(const Ctx &ctx, const RepDashboard &dash);
// "% of rooms each night", "% of room nights".
QString chartUnit(const Ctx &ctx, const RepChart &chart);

enum class Swatch { stayed, now, books, season };
struct LegendEntry {
    Swatch swatch;
    QString label;

    bool operator==(const LegendEntry &) const = default;
};
// Stayed, now, on the books (only with a future bar), then each season once in first-seen order.
QList<LegendEntry> legend(const Ctx &ctx, const RepChart &chart);

// The line naming the fullest night or month that is not ahead.
QString fullestLine(const Ctx &ctx, const RepChart &chart);

struct Picked {
    QString title;
    QString figures;
    QString link;
    // "rep-open-month" or "rep-open-night".
    QString linkKey;
    Location target;
};
Picked picked(const Ctx &ctx, const RepBar &bar);

// The reference line's percentage and its label (only with its span).
std::optional<int> refPct(const RepChart &chart);
std::optional<QString> refLabel(const Ctx &ctx, const RepDashboard &dash);

// Between neighbouring bars: 4 up to 20 bars, 2 up to 40, else 1.
int barGap(qsizetype count);
// Every 5th night on a phone with more than 16 bars, else every one.
int labelEvery(bool phone, qsizetype count);
// The label under the bar at `at`; empty for none.
QString barLabel(const Ctx &ctx, const QList<RepBar> &bars, qsizetype at, int every, bool mini);
// What screen readers hear of a bar: "Mon 5 May 70%".
QString barName(const Ctx &ctx, const RepBar &bar);

struct MiniRow {
    QStringList cells;
    std::optional<Location> target;
    QString sub;

    bool operator==(const MiniRow &) const = default;
};

struct MiniTable {
    QStringList head;
    QList<MiniRow> rows;
    QStringList foot;
    // 0 for the one flexible column (the first), else a fixed width.
    QList<qreal> widths;

    bool operator==(const MiniTable &) const = default;
};

MiniTable operatorsTable(const Ctx &ctx, const RepDashboard &dash, bool compact);
MiniTable typesTable(const Ctx &ctx, const RepDashboard &dash, bool compact);

// Each mode's share of the stacked bar in thousandths, held to 1..1000.
QList<int> moneyWeights(const RepMoney &money);
// "−" for a negative amount, then the whole rupees of its size: "−₹250".
QString signedMoney(const Ctx &ctx, double amount);

struct DueLine {
    QString age;
    // Of the largest bucket, 0 to 1.
    qreal share = 0;
    QString amount;

    bool operator==(const DueLine &) const = default;
};
// One line for each of the first four buckets the answer has.
QList<DueLine> dueLines(const Ctx &ctx, const RepDues &dues);
// "Total · 2 guests".
QString duesTotalLabel(const Ctx &ctx, const RepDues &dues);

QString booksSentence(const Ctx &ctx, const RepBooks &books);

} // namespace Dash
