/*
 * Records boxes while a view is built and, once it is laid out, turns them into the measures page
 * breaking needs. The same PaperMarks must therefore serve both steps.
 */
#include "paper_marks.h"

#include "core/doc/doc_error.h"

namespace Paper {

namespace {

Doc::Span spanOf(const Doc::Offscreen &layout, const Doc::BoxRef &box, const QString &key)
{
    const std::optional<Doc::Span> span = layout.span(box);
    // Naming the key in the error shows which part the view failed to mark or lay out.
    if (!span)
        throw Doc::DocError(("the document has no part \"" + key + "\" laid out").toStdString());
    return *span;
}

} // namespace

Doc::BoxPtr PaperMarks::mark(const QString &key, Doc::BoxPtr box)
{
    boxes.insert(key, box);
    return box;
}

MeasuredTable measureTable(const Doc::Offscreen &layout, const PaperMarks &marks, int rows)
{
    MeasuredTable table {
        .tableHead = spanOf(layout, marks.tableHead(), QStringLiteral("tableHead")),
        .foot = spanOf(layout, marks.foot(), QStringLiteral("foot")),
        .tail = spanOf(layout, marks.tail(), QStringLiteral("tail")),
    };
    table.tableEnd = table.tableHead.bottom;
    // Rows go in index order, so the last one sets where the table ends.
    for (int i = 0; i < rows; ++i) {
        const Doc::Span row = spanOf(layout, marks.row(i), PaperMarks::rowKey(i));
        table.rowHeights.append(row.height());
        table.tableEnd = row.bottom;
    }
    return table;
}

} // namespace Paper
