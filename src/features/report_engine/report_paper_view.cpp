#include "report_paper_view.h"

#include "core/doc/doc_column.h"
#include "core/doc/doc_fit.h"
#include "core/doc/doc_picture.h"
#include "core/doc/doc_row.h"
#include "core/doc/doc_text.h"
#include "core/format/date_format.h"
#include "core/format/number_format.h"
#include "core/paper/doc_type.h"
#include "features/bills/bill_hotel.h"

using namespace Qt::StringLiterals;

namespace {

const QColor groupFill(0xf1, 0xf5, 0xfa);
const QColor rowRule(0xc9, 0xd3, 0xe1);
constexpr qreal cellGap = 6;
constexpr qreal indentPerLevel = 10;

// The type of one paper: its base size by the sheet, its family by the document's language.
class PaperType {
public:
    PaperType(const ReportDoc &doc, const Paper::SheetSize &sheet)
        : bn(doc.bn)
        , base(sheet.narrow ? 9.5 : sheet.wide ? 11 : 9.8)
    { }

    Doc::TextStyle style(qreal scale = 1, int weight = QFont::Normal, QColor colour = Paper::ink(),
        Qt::Alignment align = Qt::AlignLeft) const
    {
        Doc::TextStyle style = Paper::documentText(bn, base * scale);
        style.weight = weight;
        style.color = colour;
        style.lineHeight = 1.4;
        style.align = align;
        return style;
    }
    Doc::TextStyle muted(qreal scale = 1, Qt::Alignment align = Qt::AlignLeft) const
    {
        return style(scale, QFont::Normal, Paper::quietInk(), align);
    }

    const bool bn;
    const qreal base;
};

QMarginsF marginsOf(const Paper::SheetSize &sheet)
{
    return sheet.wide ? QMarginsF(36, 30, 36, 22) : QMarginsF(22, 22, 22, 16);
}

Doc::BoxPtr marked(const ReportPaperView &view, const QString &key, Doc::BoxPtr box)
{
    return view.marks ? view.marks->mark(key, std::move(box)) : box;
}

// Who the report is given to, under the subtitle of every page (marked "recipient").
Doc::BoxPtr recipientLine(const ReportPaperView &view, const Doc::TextStyle &style)
{
    return marked(view, u"recipient"_s, Doc::text(view.doc.recipient, style));
}

Doc::BoxPtr fullHead(const ReportPaperView &view, const PaperType &type)
{
    QList<Doc::BoxPtr> lines { Doc::text(view.hotel.name, type.style(1.45, QFont::ExtraBold, Paper::ink(), Qt::AlignHCenter)) };
    if (!view.hotel.address.isEmpty())
        lines.append(Doc::text(view.hotel.address, type.muted(1, Qt::AlignHCenter)));
    if (!view.hotel.gstin.isEmpty())
        lines.append(Doc::text(u"GSTIN "_s + view.hotel.gstin, type.muted(1, Qt::AlignHCenter)));
    lines << Doc::space(8) << Doc::text(view.doc.title, type.style(1.25, QFont::Bold, Paper::ink(), Qt::AlignHCenter))
          << Doc::text(view.doc.subtitle, type.muted(1, Qt::AlignHCenter));
    if (!view.doc.recipient.isEmpty())
        lines << Doc::space(2)
              << recipientLine(view, type.style(1, QFont::DemiBold, Paper::ink(), Qt::AlignHCenter));
    lines << Doc::space(10);
    return Doc::column(lines);
}

Doc::BoxPtr laterHead(const ReportPaperView &view, const PaperType &type)
{
    QStringList pieces { view.hotel.name, view.doc.title, view.doc.subtitle };
    pieces.removeAll(QString());
    QList<Doc::BoxPtr> lines { Doc::text(pieces.join(u" · "_s), type.muted(0.9)) };
    if (!view.doc.recipient.isEmpty())
        lines.append(recipientLine(view, type.style(0.9, QFont::DemiBold)));
    lines.append(Doc::space(6));
    return Doc::column(lines);
}

// Cells side by side, each as wide as its column's weight allows.
Doc::BoxPtr tableLine(const ReportDoc &doc, const QList<Doc::BoxPtr> &cells, const Doc::Frame &frame)
{
    QList<Doc::Cell> line;
    for (int column = 0; column < doc.cols.size(); ++column)
        line.append(Doc::flex(cells[column], std::max(1, doc.cols[column].weight)));
    return Doc::row(line, { .gap = cellGap, .frame = frame });
}

Doc::BoxPtr tableHead(const ReportPaperView &view, const PaperType &type)
{
    QList<Doc::BoxPtr> cells;
    for (const RCol &col : view.doc.cols)
        cells.append(Doc::text(col.title, type.style(1, QFont::Bold, Paper::ink(), col.numeric ? Qt::AlignRight : Qt::AlignLeft)));
    return tableLine(view.doc, cells,
        { .padding = { 0, 5, 0, 5 }, .rule = Paper::ink(), .ruleWidth = 1, .ruleEdges = Qt::TopEdge | Qt::BottomEdge });
}

int weightOf(RKind kind)
{
    switch (kind) {
    case RKind::total:
    case RKind::group:
    case RKind::opening:
        return QFont::Bold;
    case RKind::sub:
        return QFont::DemiBold;
    case RKind::row:
        break;
    }
    return QFont::Normal;
}

Doc::BoxPtr paperCell(const ReportDoc &doc, const RRow &row, int column, const PaperType &type)
{
    Doc::TextStyle style = type.style(1, weightOf(row.kind), row.struck ? Paper::quietInk() : Paper::ink());
    style.strike = row.struck;
    const QString text = row.cell(column).text;
    if (doc.cols[column].numeric) {
        style.align = Qt::AlignRight;
        return Doc::fitted(Doc::text(text, style), Qt::AlignRight);
    }
    if (column != doc.tree)
        return Doc::text(text, style);
    QList<Doc::BoxPtr> label { Doc::text(text, style) };
    if (!row.note.isEmpty())
        label.append(Doc::text(row.note, type.muted(0.82)));
    return Doc::column(label, { .frame = { .padding = { indentPerLevel * row.depth, 0, 0, 0 } } });
}

Doc::Frame rowFrame(const RRow &row)
{
    if (row.kind == RKind::total)
        return { .padding = { 0, 6, 0, 6 }, .rule = Paper::ink(), .ruleWidth = 1, .ruleEdges = Qt::TopEdge | Qt::BottomEdge };
    return { .padding = { 0, 3.5, 0, 3.5 }, .fill = row.kind == RKind::group ? groupFill : QColor(Qt::transparent),
        .rule = rowRule, .ruleWidth = 0.6, .ruleEdges = Qt::BottomEdge };
}

Doc::BoxPtr tableRow(const ReportDoc &doc, const RRow &row, const PaperType &type)
{
    QList<Doc::BoxPtr> cells;
    for (int column = 0; column < doc.cols.size(); ++column)
        cells.append(paperCell(doc, row, column, type));
    return tableLine(doc, cells, rowFrame(row));
}

Doc::BoxPtr tail(const ReportPaperView &view, const PaperType &type)
{
    QList<Doc::BoxPtr> lines { Doc::space(10) };
    for (const QString &note : view.doc.notes)
        lines << Doc::text(note, type.style()) << Doc::space(2);
    return Doc::column(lines);
}

} // namespace

QString ReportPaperView::footText() const
{
    const ReportPaperView &view = *this;
    const auto digits = [&](const QString &text) { return view.doc.bn ? bnDigits(text) : text; };
    QStringList pieces;
    if (!view.printedBy.isEmpty())
        pieces.append(view.printedBy);
    pieces.append(digits(formatDatePattern(Language::En, view.time, u"d MMM yyyy, h:mm a"_s)));
    if (view.slice.pages > 1)
        pieces.append(digits(QString::number(view.slice.page) + u'/' + QString::number(view.slice.pages)));
    return pieces.join(u" · "_s) + u" · "_s;
}

namespace {

Doc::BoxPtr foot(const ReportPaperView &view, const PaperType &type)
{
    const Doc::TextStyle style = type.muted(0.8, Qt::AlignHCenter);
    QList<Doc::TextRun> runs { { view.footText(), style } };
    runs.append(Paper::wordmark(style));
    return Doc::column({ Doc::space(8), Doc::richText(runs, style) });
}

} // namespace

Doc::BoxPtr ReportPaperView::box() const
{
    const PaperType type(doc, sheet);
    QList<Doc::BoxPtr> parts { slice.withHead ? marked(*this, u"head"_s, fullHead(*this, type)) : laterHead(*this, type) };
    parts.append(marked(*this, u"tableHead"_s, tableHead(*this, type)));
    const int to = std::min(int(doc.rows.size()), slice.to.value_or(int(doc.rows.size())));
    for (int i = std::max(0, slice.from); i < to; ++i)
        parts.append(marked(*this, ReportMarks::rowKey(i), tableRow(doc, doc.rows[i], type)));
    if (slice.withTail)
        parts.append(marked(*this, u"tail"_s, tail(*this, type)));
    if (fixed)
        parts.append(Doc::flexibleSpace());
    parts.append(marked(*this, u"foot"_s, foot(*this, type)));
    return Doc::column(parts, { .frame = { .padding = marginsOf(sheet), .fill = Qt::white } });
}
