/*
 * Works out the column widths of a report table, picks the texts a phone row shows, and tells
 * whether two tables look the same. The functions keep no state: each answers from the table it is
 * given. Painting and measuring both ask them, so a change here moves the drawn cells and the
 * laid-out heights together.
 */
#include "rep_table_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace RepTableRules {

// At least 1, so a sum of shares is 0 only when no column is flexible.
int flexOf(const RepCol &col) { return std::max(1, col.flex); }

qreal minWidth(const QList<RepCol> &cols)
{
    qreal fixed = 0;
    int shares = 0;
    for (const RepCol &col : cols) {
        if (col.width)
            fixed += *col.width;
        else
            shares += flexOf(col);
    }
    // One gap fewer than there are columns; the floor of 0 keeps a table without columns from
    // counting a negative gap.
    const qreal gaps = gap * std::max<qsizetype>(0, cols.size() - 1);
    return fixed + gaps + 2 * side + std::max(leastFlexPart, perFlex * shares);
}

// Takes the sides, gaps and fixed widths off first and splits the rest by flex: 400 left for flex
// 1 and 3 gives 100 and 300. When nothing is left, flexible columns get 0 and fixed ones keep
// their width.
QList<qreal> columnWidths(const QList<RepCol> &cols, qreal width)
{
    qreal free = width - 2 * side - gap * std::max<qsizetype>(0, cols.size() - 1);
    int shares = 0;
    for (const RepCol &col : cols) {
        if (col.width)
            free -= *col.width;
        else
            shares += flexOf(col);
    }
    QList<qreal> widths;
    for (const RepCol &col : cols)
        widths << (col.width ? *col.width : shares ? std::max<qreal>(0, free) * flexOf(col) / shares : 0);
    return widths;
}

int specialColumn(const RepTable &table, const RepRow &row) { return row.link ? 0 : table.main; }

// The last crumb is the table itself, so the way back is the one before it, if it has an action.
Back phoneBack(const RepTable &table, const Back &fallback)
{
    if (table.crumbs.size() >= 2) {
        const RepCrumb &before = table.crumbs[table.crumbs.size() - 2];
        if (before.action)
            return { before.label, before.action };
    }
    return fallback;
}

// The first column marked main wins.
std::optional<int> phoneMainColumn(const RepTable &table)
{
    for (int at = 0; at < table.cols.size(); ++at) {
        if (table.cols[at].ph == Ph::main)
            return at;
    }
    return std::nullopt;
}

// Rows may have fewer cells than there are columns; `column` must not be negative.
QString cellText(const QList<RCell> &cells, int column) { return column < cells.size() ? cells[column].text : QString(); }

// A sub "Room 4" and a sub column "Paid" holding 200 give "Room 4 · Paid 200". Empty cells and the
// column that already names the row are left out.
QString phoneSecondLine(const RepTable &table, const RepRow &row)
{
    QStringList pieces;
    if (!row.sub.isEmpty())
        pieces << row.sub;
    const int named = specialColumn(table, row);
    for (int at = 0; at < table.cols.size(); ++at) {
        const QString text = cellText(row.cells, at);
        if (table.cols[at].ph == Ph::sub && at != named && !text.isEmpty())
            pieces << table.cols[at].title + u' ' + text;
    }
    return pieces.join(u" · "_s);
}

QStringList phoneHeadWords(const RepTable &table)
{
    QStringList words { table.main < table.cols.size() ? table.cols[table.main].title : QString() };
    if (const std::optional<int> value = phoneMainColumn(table))
        words << table.cols[*value].title;
    return words;
}

qreal phoneHeadInset(const RepTable &table)
{
    const bool taps = std::any_of(table.rows.cbegin(), table.rows.cend(), [](const RepRow &row) { return bool(row.onTap); });
    return taps ? 32 : 12;
}

namespace {

// With both ends given, std::equal finds lists of different lengths unequal and reads past
// neither.
bool sameCells(const QList<RCell> &a, const QList<RCell> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const RCell &x, const RCell &y) { return x.text == y.text && x.number == y.number && x.date == y.date; });
}

// Functions cannot be compared, so for the tap and the reminder only their presence counts.
bool sameRow(const RepRow &a, const RepRow &b)
{
    return sameCells(a.cells, b.cells) && a.sub == b.sub && a.id == b.id && a.link == b.link && a.muted == b.muted
        && bool(a.onTap) == bool(b.onTap) && bool(a.remind) == bool(b.remind) && a.rollText == b.rollText
        && std::equal(a.tags.cbegin(), a.tags.cend(), b.tags.cbegin(), b.tags.cend(),
            [](const RepTag &x, const RepTag &y) { return x.text == y.text && x.tone == y.tone; });
}

bool sameCol(const RepCol &a, const RepCol &b)
{
    return a.title == b.title && a.width == b.width && a.flex == b.flex && a.numeric == b.numeric && a.ph == b.ph
        && a.sheetWidth == b.sheetWidth;
}

} // namespace

// True even when the actions differ, which is the case RepRows::take is for. The totals' presence
// is compared before their cells, so `b.totals` is read only when it is set.
bool sameOnScreen(const RepTable &a, const RepTable &b)
{
    const auto crumb = [](const RepCrumb &x, const RepCrumb &y) { return x.label == y.label && bool(x.action) == bool(y.action); };
    return a.key == b.key && a.title == b.title && a.subtitle == b.subtitle && a.note == b.note && a.subject == b.subject
        && a.empty == b.empty && a.main == b.main && bool(a.extra) == bool(b.extra) && a.rollCols == b.rollCols
        && a.narrowCols == b.narrowCols && a.totals.has_value() == b.totals.has_value()
        && (!a.totals || sameCells(*a.totals, *b.totals))
        && std::equal(a.crumbs.cbegin(), a.crumbs.cend(), b.crumbs.cbegin(), b.crumbs.cend(), crumb)
        && std::equal(a.cols.cbegin(), a.cols.cend(), b.cols.cbegin(), b.cols.cend(), sameCol)
        && std::equal(a.rows.cbegin(), a.rows.cend(), b.rows.cbegin(), b.rows.cend(), sameRow);
}

} // namespace RepTableRules
