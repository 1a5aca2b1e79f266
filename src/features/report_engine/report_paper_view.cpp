/*
 * Draws one page of a report as a column of boxes: a head, the table heading, the rows of the
 * page's slice, the notes and a foot. ReportColumnFit::of first measures the words of the whole
 * report and settles a width and a type scale for each column; heading and rows are then set with
 * that one fit, which keeps the cells in line. Measuring and drawing share titleStyle(),
 * cellStyle(), marginsOf() and cellGap, so a change to type or spacing has to reach both. When the
 * view has marks, the main parts are recorded under their keys as box() puts them together.
 */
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
// Taken off the room in ReportColumnFit::of and put between the cells in tableLine(): if the two
// differed, the columns would no longer add up to the sheet's inner width.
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

// box() pads the page with these and ReportColumnFit::of subtracts them from the sheet's width, so
// the columns fill what the padding leaves.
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

// The address, GSTIN and recipient lines are added only when there is text for them, so a hotel
// without a GSTIN gets no blank line.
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
    // Empty pieces go before the join, or a report without a subtitle would end in a stray
    // separator. A null QString compares equal to an empty one, so both are removed.
    pieces.removeAll(QString());
    QList<Doc::BoxPtr> lines { Doc::text(pieces.join(u" · "_s), type.muted(0.9)) };
    if (!view.doc.recipient.isEmpty())
        lines.append(recipientLine(view, type.style(0.9, QFont::DemiBold)));
    lines.append(Doc::space(6));
    return Doc::column(lines);
}

// Cells side by side, each as wide as its column was worked out.
Doc::BoxPtr tableLine(const ReportColumnFit &fit, const QList<Doc::BoxPtr> &cells, const Doc::Frame &frame)
{
    QList<Doc::Cell> line;
    for (int column = 0; column < cells.size(); ++column)
        line.append(Doc::fixed(fit.widths[column], cells[column]));
    return Doc::row(line, { .gap = cellGap, .frame = frame });
}

Doc::TextStyle titleStyle(const PaperType &type, const RCol &col, qreal scale)
{
    return type.style(scale, QFont::Bold, Paper::ink(), col.numeric ? Qt::AlignRight : Qt::AlignLeft);
}

Doc::BoxPtr tableHead(const ReportPaperView &view, const PaperType &type, const ReportColumnFit &fit)
{
    QList<Doc::BoxPtr> cells;
    for (int column = 0; column < view.doc.cols.size(); ++column)
        cells.append(Doc::text(view.doc.cols[column].title, titleStyle(type, view.doc.cols[column], fit.scales[column])));
    return tableLine(fit, cells,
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

// Shared with widestWords(): bold words are set wider than plain ones, so a word has to be
// measured at the weight it is drawn in.
Doc::TextStyle cellStyle(const PaperType &type, const RRow &row, qreal scale)
{
    return type.style(scale, weightOf(row.kind), row.struck ? Paper::quietInk() : Paper::ink());
}

Doc::BoxPtr paperCell(const ReportDoc &doc, const RRow &row, int column, const PaperType &type, qreal scale)
{
    Doc::TextStyle style = cellStyle(type, row, scale);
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
    // The indent is padding on the left of label and note together: at depth 2 both start 20
    // further in. widestWords() counts the same indent.
    return Doc::column(label, { .frame = { .padding = { indentPerLevel * row.depth, 0, 0, 0 } } });
}

Doc::Frame rowFrame(const RRow &row)
{
    if (row.kind == RKind::total)
        return { .padding = { 0, 6, 0, 6 }, .rule = Paper::ink(), .ruleWidth = 1, .ruleEdges = Qt::TopEdge | Qt::BottomEdge };
    return { .padding = { 0, 3.5, 0, 3.5 }, .fill = row.kind == RKind::group ? groupFill : QColor(Qt::transparent),
        .rule = rowRule, .ruleWidth = 0.6, .ruleEdges = Qt::BottomEdge };
}

Doc::BoxPtr tableRow(const ReportDoc &doc, const RRow &row, const PaperType &type, const ReportColumnFit &fit)
{
    QList<Doc::BoxPtr> cells;
    for (int column = 0; column < doc.cols.size(); ++column)
        cells.append(paperCell(doc, row, column, type, fit.scales[column]));
    return tableLine(fit, cells, rowFrame(row));
}

// The widest few words of a column as a line measures them, each with the style it is set in and
// the indent before it: the widest of them is found by laying these out alone.
struct WordAt {
    QString word;
    Doc::TextStyle style;
    qreal indent = 0;
    // The indent plus the quick width; the list is kept in order of this, widest first.
    qreal roughly = 0;
};
constexpr int measuredWords = 8;
// The quick measure ranks words about as the layout does: this hair of room covers a word it
// ranked a little too low.
constexpr qreal wordSlack = 1.01;

// Gathers up to eight candidates for the widest word from the heading and the cells of every row,
// so that only these, not each word of a long report, are laid out in full. Text is split at
// spaces because a line can break there.
QList<WordAt> widestWords(const ReportDoc &doc, const PaperType &type, int column)
{
    QList<WordAt> widest;
    QHash<int, Doc::LineMeasure> measures;
    const auto offer = [&](const QString &text, const Doc::TextStyle &style, qreal indent) {
        // One measure is kept per weight and strike, as the size is the same throughout a call.
        // Doubling the weight leaves the lowest bit for the strike: 700 gives 1400 plain and 1401
        // struck.
        const int key = style.weight * 2 + int(style.strike);
        auto measure = measures.find(key);
        if (measure == measures.end())
            measure = measures.insert(key, Doc::LineMeasure(style));
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const qreal roughly = indent + measure->width(word);
            // Once the list is full, a word no wider than its last entry can't get in. Any other
            // goes before the first narrower one, and the ninth drops off.
            if (widest.size() == measuredWords && roughly <= widest.last().roughly)
                continue;
            const auto at = std::ranges::find_if(widest, [&](const WordAt &each) { return each.roughly < roughly; });
            widest.insert(at, { word, style, indent, roughly });
            if (widest.size() > measuredWords)
                widest.removeLast();
        }
    };
    offer(doc.cols[column].title, titleStyle(type, doc.cols[column], 1), 0);
    for (const RRow &row : doc.rows)
        offer(row.cell(column).text, cellStyle(type, row, 1), column == doc.tree ? indentPerLevel * row.depth : 0);
    return widest;
}

// How wide the widest of `words` is laid out, its type `scale` times its size.
qreal laidWidth(const QList<WordAt> &words, qreal scale)
{
    qreal widest = 0;
    for (const WordAt &each : words) {
        Doc::TextStyle style = each.style;
        // Only the type shrinks, not the indent: an indent of 20 before a word 80 wide comes to
        // about 60 at half size, not 50.
        style.size *= scale;
        widest = std::max(widest, each.indent + Doc::text(each.word, style)->naturalWidth());
    }
    return widest;
}

// The size a column's words are set at so the widest fits `width`: type does not shrink quite in
// proportion, so the widest words are laid out again at the smaller size.
qreal scaleToFit(const QList<WordAt> &words, qreal need, qreal width)
{
    qreal scale = 1;
    // Each round shrinks by what is still too much: 100 into 50 gives 0.5, and if that is laid out
    // at 60, the next scale is 0.5 × 50 / 60, about 0.42. The 0.3 test ends the search and is not
    // a floor, since one step can land below it.
    for (qreal laid = need; laid > width && scale > 0.3; laid = laidWidth(words, scale) * wordSlack)
        scale *= width / laid;
    return scale;
}

} // namespace

ReportColumnFit ReportColumnFit::of(const ReportDoc &doc, const Paper::SheetSize &sheet)
{
    const PaperType type(doc, sheet);
    const QMarginsF margins = marginsOf(sheet);
    const int count = int(doc.cols.size());
    const qreal room = sheet.widthPx() - margins.left() - margins.right() - cellGap * std::max(0, count - 1);
    int weights = 0;
    // A weight below 1 counts as 1, here and in the shares, so such a column still gets room and
    // the shares add up to the whole.
    for (const RCol &col : doc.cols)
        weights += std::max(1, col.weight);
    QList<qreal> shares, needs;
    QList<QList<WordAt>> words;
    qreal short_ = 0, spare = 0;
    for (int column = 0; column < count; ++column) {
        shares.append(room * std::max(1, doc.cols[column].weight) / std::max(1, weights));
        words.append(widestWords(doc, type, column));
        needs.append(laidWidth(words[column], 1) * wordSlack);
        short_ += std::max(0.0, needs[column] - shares[column]);
        spare += std::max(0.0, shares[column] - needs[column]);
    }
    ReportColumnFit fit;
    // Widths keep their sum. With a room of 300 and weights 1 and 2 the shares are 100 and 200.
    // Needs of 130 and 150 make 30 short and 50 spare: the widths become 130 and 170. Needs of 180
    // and 170 make 80 short and only 30 spare: the first gets 100 + 80 × 30 / 80 = 130, the second
    // gives all it can and keeps 170, and the first column's type is set smaller.
    for (int column = 0; column < count; ++column) {
        const qreal share = shares[column], need = needs[column];
        qreal width = share;
        if (need > share) // takes what it lacks, or as much of it as the others can spare
            width = short_ <= spare ? need : share + (need - share) * spare / short_;
        else if (short_ > 0) // gives of its spare room, as much as the others lack
            width = share - (share - need) * std::min(1.0, short_ / spare);
        fit.widths.append(width);
        // Words are set smaller until the longest fits.
        fit.scales.append(need > width ? scaleToFit(words[column], need, width) : 1);
    }
    return fit;
}

namespace {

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
    // The date is always written in English; a Bengali document changes only its digits, as it
    // does for the page number.
    pieces.append(digits(formatDatePattern(Language::En, view.time, u"d MMM yyyy, h:mm a"_s)));
    if (view.slice.pages > 1)
        pieces.append(digits(QString::number(view.slice.page) + u'/' + QString::number(view.slice.pages)));
    // Ends with a separator because foot() sets the wordmark right after it on the same line.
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
    // The fit reads every row of the report, not just this slice, so pages that each work it out
    // agree; passing `columns` saves measuring again for each page. `own` keeps the result alive
    // for the reference below.
    const std::optional<ReportColumnFit> own = columns ? std::nullopt : std::optional(ReportColumnFit::of(doc, sheet));
    const ReportColumnFit &fit = columns ? *columns : *own;
    QList<Doc::BoxPtr> parts { slice.withHead ? marked(*this, u"head"_s, fullHead(*this, type)) : laterHead(*this, type) };
    parts.append(marked(*this, u"tableHead"_s, tableHead(*this, type, fit)));
    // `to` is one past the last row, and without it the slice runs to the end. Both ends are held
    // inside the report: 10 to 25 of 20 rows draws rows 10 to 19.
    const int to = std::min(int(doc.rows.size()), slice.to.value_or(int(doc.rows.size())));
    for (int i = std::max(0, slice.from); i < to; ++i)
        parts.append(marked(*this, ReportMarks::rowKey(i), tableRow(doc, doc.rows[i], type, fit)));
    if (slice.withTail)
        parts.append(marked(*this, u"tail"_s, tail(*this, type)));
    // Takes up the height left over, which puts the foot at the bottom of a page laid out as high
    // as the paper.
    if (fixed)
        parts.append(Doc::flexibleSpace());
    parts.append(marked(*this, u"foot"_s, foot(*this, type)));
    return Doc::column(parts, { .frame = { .padding = marginsOf(sheet), .fill = Qt::white } });
}
