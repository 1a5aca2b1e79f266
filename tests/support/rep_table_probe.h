#pragma once
// What report table tests read off a built table: its texts, titles, crumbs and tags, and
// whether its totals add up to the paisa.

#include "core/theme/ctx.h"
#include "features/reports/rep_table/rep_table.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>

inline const Ctx enCtx {};
inline const Ctx bnCtx { .language = Language::Bn };

inline QStringList textsOf(const QList<RCell> &cells)
{
    QStringList texts;
    for (const RCell &cell : cells)
        texts << cell.text;
    return texts;
}

inline QStringList titlesOf(const RepTable &table)
{
    QStringList titles;
    for (const RepCol &col : table.cols)
        titles << col.title;
    return titles;
}

// Each crumb's label, " ›" after one that acts.
inline QStringList crumbsOf(const RepTable &table)
{
    QStringList labels;
    for (const RepCrumb &crumb : table.crumbs)
        labels << crumb.label + (crumb.action ? QStringLiteral(" ›") : QString());
    return labels;
}

inline QStringList tagsOf(const RepRow &row)
{
    QStringList texts;
    for (const RepTag &tag : row.tags)
        texts << tag.text;
    return texts;
}

inline bool anyLatinDigit(const QString &text) { return text.contains(QRegularExpression(QStringLiteral("[0-9]"))); }

// In paise, so a sum is checked exactly.
inline qint64 paiseOf(const RCell &cell) { return std::llround(cell.number.value_or(0) * 100); }

// Each of the columns summed by hand over the rows that print, against its total.
inline void checkTotalsAddUp(const RepTable &table, const QList<int> &summed)
{
    for (const int col : summed) {
        qint64 sum = 0;
        for (const RepRow &row : table.rows) {
            if (!row.link && col < row.cells.size())
                sum += paiseOf(row.cells[col]);
        }
        QCOMPARE(sum, paiseOf(table.totals->at(col)));
    }
}
