#pragma once
// What every report table's builder is handed besides its answer: the actions of the report
// body, and the few pieces all tables share. A builder is a pure function: it keeps no state,
// keeps the service's row order and sums its own totals, amounts in whole paise.

#include "features/reports/rep_table/rep_table.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

struct Ctx;

// Shows the same report kind with the query; an empty one shows its first table.
using RepGo = std::function<void(const QVariantMap &query)>;
// Opens a booking by its id.
using RepBooking = std::function<void(const QString &bookingId)>;

// Makes the row of chips a table shows under its note.
using RepChipsView = std::function<RepView(const QList<RepChip> &chips)>;

// A missing value.
inline const QString noValue = QStringLiteral("—");

// The fill of sold in avail as pctText writes it, with the rounded percentage behind it.
RCell fillCell(const Ctx &ctx, std::optional<qint64> pct);

// An amount, or "—" without a number for 0.
RCell amtOrNone(const Ctx &ctx, double amount);

// "1 time", "9 times", "0 times"; Bengali "১ বার".
QString timesText(const Ctx &ctx, qint64 times);

// "Grand Total"; Bengali "সর্বমোট".
QString grandTotal(const Ctx &ctx);

// A column of a fixed width, and one sharing the rest.
RepCol fixedCol(const QString &title, qreal width, bool numeric, Ph ph, qreal sheetWidth);
RepCol flexCol(const QString &title, int flex, Ph ph, qreal sheetWidth);

// Amounts summed exactly: each added as its whole paise.
class PaiseSum {
public:
    void add(double amount);
    double rupees() const { return double(paise_) / 100; }

private:
    qint64 paise_ = 0;
};
