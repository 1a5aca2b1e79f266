#include "rep_table_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace RepTableRules {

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
    const qreal gaps = gap * std::max<qsizetype>(0, cols.size() - 1);
    return fixed + gaps + 2 * side + std::max(leastFlexPart, perFlex * shares);
}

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

Back phoneBack(const RepTable &table, const Back &fallback)
{
    if (table.crumbs.size() >= 2) {
        const RepCrumb &before = table.crumbs[table.crumbs.size() - 2];
        if (before.action)
            return { before.label, before.action };
    }
    return fallback;
}

std::optional<int> phoneMainColumn(const RepTable &table)
{
    for (int at = 0; at < table.cols.size(); ++at) {
        if (table.cols[at].ph == Ph::main)
            return at;
    }
    return std::nullopt;
}

QString cellText(const QList<RCell> &cells, int column) { return column < cells.size() ? cells[column].text : QString(); }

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

qreal phoneHeadInset(const RepTable &table)
{
    const bool taps = std::any_of(table.rows.cbegin(), table.rows.cend(), [](const RepRow &row) { return bool(row.onTap); });
    return taps ? 32 : 12;
}

} // namespace RepTableRules
