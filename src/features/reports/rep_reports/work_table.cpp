/*
 * Builds the table of what each person did in a period: one row of counts per person and a row of
 * sums. The same `counts` helper writes both, so the totals always sit under the figures they add
 * up. When a history action is given, tapping a row passes that person's record to it.
 */
#include "work_table.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "features/reports/rep_table/rep_cells.h"

using namespace Qt::StringLiterals;

namespace {

// The text reads "9 times" while the cell keeps 9 as its number.
RCell timesCell(const Ctx &ctx, qint64 times) { return { timesText(ctx, times), double(times), std::nullopt }; }

// The order must match the six columns after Role in workTable. Money taken is how often money was
// taken, not an amount.
QList<RCell> counts(const Ctx &ctx, const RepWorkRow &person)
{
    return { nCell(ctx, person.bookings), nCell(ctx, person.checkedIn), nCell(ctx, person.checkedOut), nCell(ctx, person.bills),
        timesCell(ctx, person.moneyTimes), nCell(ctx, person.expenses) };
}

RepRow personRow(const Ctx &ctx, const RepWorkRow &person, const RepHistory &history)
{
    RepRow row { .cells = { rt(person.name), rt(person.role.isEmpty() ? noValue : roleLabel(ctx, person.role)) } };
    row.cells << counts(ctx, person);
    // An empty std::function throws when called, so the tap is set only when there is an action.
    // The whole record is copied, as the tap outlives this call.
    if (history)
        row.onTap = [history, person] { history(person); };
    row.id = person.userId;
    return row;
}

} // namespace

RepTable workTable(const Ctx &ctx, const RepWork &work, const QString &periodText, const RepHistory &history)
{
    RepTable table { .key = u"work"_s, .title = tr2(ctx, u"Work by person"_s, u"কে কী কাজ করলেন"_s), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Person"_s, u"কে"_s), 2, Ph::none, 22),
        fixedCol(tr2(ctx, u"Role"_s, u"রোল"_s), 100, false, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Bookings made"_s, u"বুকিং নিলেন"_s), 92, true, Ph::main, 12),
        fixedCol(tr2(ctx, u"Rooms checked in"_s, u"চেক-ইন রুম"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Rooms checked out"_s, u"চেক-আউট রুম"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Bills made"_s, u"বিল বানালেন"_s), 76, true, Ph::sub, 10),
        fixedCol(tr2(ctx, u"Money taken"_s, u"টাকা নিলেন"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Expenses written"_s, u"খরচ লিখলেন"_s), 100, true, Ph::sub, 12) };
    // A record serves as the running sum so that `counts` can format it; its name and role are
    // never used. The counts must start at zero from the record's own defaults.
    RepWorkRow sums;
    for (const RepWorkRow &person : work.people) {
        table.rows << personRow(ctx, person, history);
        sums.bookings += person.bookings;
        sums.checkedIn += person.checkedIn;
        sums.checkedOut += person.checkedOut;
        sums.bills += person.bills;
        sums.moneyTimes += person.moneyTimes;
        sums.expenses += person.expenses;
    }
    // Two leading cells and six counts make the eight the columns need.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(QString()) } + counts(ctx, sums);
    if (history)
        table.note = tr2(ctx, u"Tap a name: History opens with only their steps."_s, u"নামে চাপলে ইতিহাস খোলে, শুধু তাঁর কাজ।"_s);
    // Counted from 0, 2 is Bookings made and 5 is Bills made.
    table.rollCols = { 2, 5 };
    table.narrowCols = { 2 };
    return table;
}
