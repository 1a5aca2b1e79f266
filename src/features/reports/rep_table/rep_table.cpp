#include "rep_table.h"

#include "core/format/l10n_x.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int lightestFixed = 4;
constexpr int heaviestFixed = 30;
constexpr int weightPerShare = 18;

RCol printedCol(const RepCol &col) { return { col.title, printedWeight(col), col.numeric, col.sheetWidth }; }

// The row's sub line and its tags' words, joined by " · ".
QString noteOf(const RepRow &row)
{
    QStringList parts;
    if (!row.sub.isEmpty())
        parts << row.sub;
    for (const RepTag &tag : row.tags)
        parts << tag.text;
    return parts.join(u" · "_s);
}

RRow printedRow(const RepRow &row)
{
    return { .cells = row.cells, .kind = RKind::row, .depth = 0, .note = noteOf(row), .struck = false,
        .rollLabel = row.rollText };
}

} // namespace

int printedWeight(const RepCol &col)
{
    if (col.width)
        return std::clamp(int(std::lround(*col.width / 10)), lightestFixed, heaviestFixed);
    // A share of 0 counts as 1 on paper as on screen, so no column prints without room.
    return std::max(col.flex, 1) * weightPerShare;
}

ReportDoc RepTable::doc(const Ctx &ctx) const
{
    ReportDoc doc;
    doc.key = key;
    doc.title = title;
    doc.subtitle = subtitle;
    doc.subject = subject.value_or(subtitle);
    for (const RepCol &col : cols)
        doc.cols << printedCol(col);
    // A long table's rows and its totals, without growing the list on the way.
    doc.rows.reserve(rows.size() + 1);
    for (const RepRow &row : rows) {
        if (!row.link)
            doc.rows << printedRow(row);
    }
    if (totals)
        doc.rows << RRow { .cells = *totals, .kind = RKind::total };
    if (!note.isEmpty())
        doc.notes << note;
    doc.bn = L10nX::isBn(ctx);
    doc.tree = main;
    doc.rollCols = rollCols;
    doc.rollColsNarrow = narrowCols;
    return doc;
}
