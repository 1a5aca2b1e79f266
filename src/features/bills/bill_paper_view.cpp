/*
 * Turns a bill document, or one page's slice of it, into a tree of boxes that the caller lays out
 * and paints. Building goes through a short-lived builder that fixes its type size and margins
 * from the sheet first, then stacks a head or a continuation line, the charges table, the tail if
 * the slice has it, and the footer. Nothing is measured here: when the view carries marks, the
 * parts that pages are cut by are wrapped on the way, and the page planner reads their places
 * after layout.
 */
#include "bill_paper_view.h"

#include "core/doc/doc_column.h"
#include "core/doc/doc_fit.h"
#include "core/doc/doc_layer.h"
#include "core/doc/doc_picture.h"
#include "core/doc/doc_row.h"
#include "core/doc/doc_text.h"
#include "core/doc/doc_wrap.h"
#include "core/paper/doc_type.h"

#include <numbers>

using namespace Qt::StringLiterals;

namespace {

const QColor hotelLineInk(0xFF2D3B52);
const QColor labelInk(0xFF3A4860);
const QColor headFill(0xFFEEF3FB);
const QColor subFill(0xFFF6F8FC);
const QColor cancelledRed(0xFFC62828);
const QColor oldCopyAmber(0xFFB26A00);

const Qt::Edges allEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr qreal boxRule = 1.5;
constexpr qreal cellRule = 1;
// The side of the square the logo is fitted into.
constexpr qreal logoSide = 34;
// Between a title that wraps and the copy pill under it.
constexpr qreal titleRunGap = 4;

// QMarginsF takes left, top, right, bottom, so the first number is for the sides and the second
// for above and below.
QMarginsF even(qreal across, qreal down) { return { across, down, across, down }; }

// Margins and the rule a framed box draws inside its padding.
QMarginsF ruled(QMarginsF padding, qreal rule) { return padding + QMarginsF(rule, rule, rule, rule); }

// Builds the paper of one view; a value per build, so the view itself stays a plain record.
class PaperBuilder {
public:
    // A narrow sheet wins over a wide one: wide is false whenever narrow is set, so the choices
    // below may test the two in either order.
    explicit PaperBuilder(const BillPaperView &view)
        : view(view)
        , doc(view.doc)
        , narrow(view.sheet.narrow)
        , wide(!narrow && view.sheet.wide)
        , x(narrow ? 10 : wide ? 12.5 : 11)
        , margins(narrow ? QMarginsF(16, 16, 16, 14) : wide ? QMarginsF(40, 34, 40, 28) : QMarginsF(24, 24, 24, 20))
        , base(baseStyle())
    {
    }

    // The footer is kept apart from the content so that on a printed page the spare height falls
    // between them. The stamp goes over the finished sheet and so takes no room in the layout of
    // the parts.
    Doc::BoxPtr paper() const
    {
        QList<Doc::BoxPtr> content;
        // The continuation line carries no mark. Where the rows of a later page start is read from
        // the table head's mark instead, which is there on every page.
        content.append(view.slice.withHead ? mark(u"head"_s, headBlock()) : continued());
        content.append(table());
        if (view.slice.withTail)
            content.append(mark(u"tail"_s, tailBlock()));
        QList<Doc::BoxPtr> parts { Doc::column(content) };
        // Takes up the height left over and pushes the footer down to the bottom margin. Without
        // it the paper is only as tall as its content, which is the height the page planner
        // compares with the sheet's to see whether a slice fits.
        if (view.forPrint)
            parts.append(Doc::flexibleSpace());
        parts.append(mark(u"foot"_s, footer()));
        const Doc::BoxPtr sheet = Doc::column(parts, { .frame = { .padding = margins, .fill = Qt::white } });
        // An angle of pi / 10 is 18 degrees.
        return doc.stamped ? Doc::layered(sheet, stamp(), { .align = { 0, -0.16 }, .angle = -std::numbers::pi / 10, .opacity = 0.78 })
                           : sheet;
    }

private:
    // Runs while the members are being initialised, so it may read only those declared before
    // base, such as doc and x.
    Doc::TextStyle baseStyle() const
    {
        Doc::TextStyle style = Paper::documentText(doc.bn(), x);
        style.color = Paper::ink();
        style.lineHeight = 1.45;
        return style;
    }

    // What a piece of text sets for itself. A size of 0 stands for the paper's base size x. The
    // initialisers that name these fields must keep to their order here, as C++ requires.
    struct Look {
        qreal size = 0;
        int weight = QFont::Normal;
        QColor color = Paper::ink();
        qreal lineHeight = 1.45;
        qreal letterSpacing = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };

    Doc::TextStyle style(const Look &look) const
    {
        // Size, weight, colour, line height, spacing and alignment are all taken from the look, so
        // a change to the colour or line height in baseStyle() reaches no text made here; the
        // defaults in Look have to change with it.
        Doc::TextStyle style = base;
        style.size = look.size > 0 ? look.size : x;
        style.weight = look.weight;
        style.color = look.color;
        style.lineHeight = look.lineHeight;
        style.letterSpacing = look.letterSpacing;
        style.align = look.align;
        return style;
    }

    Doc::BoxPtr words(const QString &text, const Look &look) const { return Doc::text(text, style(look)); }

    // An amount on one line, shrunk when the column is too narrow for it.
    Doc::BoxPtr oneLine(const QString &text, const Look &look) const
    {
        // Right alignment is set twice: in the text's own style, and for the place of the shrunk
        // text within its column.
        Look right = look;
        right.align = Qt::AlignRight;
        return Doc::fitted(Doc::text(text, style(right)), Qt::AlignRight);
    }

    Doc::BoxPtr mark(const QString &key, Doc::BoxPtr box) const
    {
        // Without marks the box goes through unchanged, so a measured paper and a painted one are
        // built from the same parts and have the same heights.
        return view.marks ? view.marks->mark(key, std::move(box)) : box;
    }

    // A box framed by a 1.5-pixel rule with rounded corners.
    static Doc::Frame boxFrame(QMarginsF padding = {})
    {
        // The padding asked for is the clear space inside the rule: 12 across becomes 13.5, of
        // which the rule takes 1.5.
        return { .padding = ruled(padding, boxRule), .rule = Paper::ink(), .ruleWidth = boxRule, .ruleEdges = allEdges, .radius = 8 };
    }

    // A line of ink; across a row that stretches its cells, as high as the row.
    static Doc::BoxPtr rule(qreal height = 0)
    {
        // Without a height the box has no content to give it one, so it shows only in a row that
        // stretches its cells, as between the two columns of hotelBox().
        return Doc::column({ height > 0 ? Doc::space(height) : nullptr }, { .frame = { .fill = Paper::ink() } });
    }

    // The children centred down a column that is given a height.
    static Doc::BoxPtr centredDown(QList<Doc::BoxPtr> children, QMarginsF padding)
    {
        // Equal flexible spaces at both ends share the spare height, so the shorter of the two
        // columns in hotelBox() stands centred beside the taller.
        children.prepend(Doc::flexibleSpace());
        children.append(Doc::flexibleSpace());
        return Doc::column(children, { .frame = { .padding = padding } });
    }

    // Scales a size meant for a base of 11 to this paper's base: fraction(10) is 10 on a middle
    // sheet, about 9.1 on a narrow one (x = 10) and about 11.4 on a wide one (x = 12.5).
    qreal fraction(qreal elevenths) const { return x * elevenths / 11; }

    Doc::BoxPtr logo() const
    {
        // A null image in the view differs from none at all: it says that decoding was already
        // tried and failed, so the bytes are not decoded again. Only a view without an image
        // decodes them here.
        const std::optional<QImage> image = view.logo ? view.logo : decodedLogo(doc.logo);
        if (!image || image->isNull())
            return nullptr;
        // Keeps the logo's proportions, so 200 by 100 is shown at 34 by 17. A logo smaller than
        // the square is enlarged to it.
        const QSizeF shown = QSizeF(image->size()).scaled(logoSide, logoSide, Qt::KeepAspectRatio);
        return Doc::column({ Doc::picture(*image, shown, Qt::AlignHCenter), Doc::space(2) });
    }

    Doc::BoxPtr hotelColumn() const
    {
        // The first entry is null when there is no logo; the space under the logo is part of
        // logo()'s own box, so it goes with it.
        QList<Doc::BoxPtr> lines { logo(),
            words(doc.hotelName, { .size = wide ? 21.0 : narrow ? 14.0 : 16.0, .weight = 800, .lineHeight = 1.2,
                                     .letterSpacing = 0.3, .align = Qt::AlignHCenter }) };
        for (const QString &line : doc.hotelLines)
            lines.append(words(line, { .size = fraction(10) * (wide ? 1.05 : 1), .color = hotelLineInk, .lineHeight = 1.4,
                                         .align = Qt::AlignHCenter }));
        if (doc.gstLine)
            lines.append(words(*doc.gstLine, { .size = fraction(10), .weight = 700, .lineHeight = 1.4, .align = Qt::AlignHCenter }));
        return centredDown(lines, even(12, 10));
    }

    Doc::BoxPtr factsColumn() const
    {
        QList<Doc::BoxPtr> facts;
        // The label takes the width of its words and the value gets the rest, so a long value
        // wraps in its own part without squeezing the label.
        for (const BillFact &fact : doc.facts)
            facts.append(Doc::row({ Doc::hug(words(fact.label, { .size = fraction(10), .color = labelInk, .lineHeight = 1.5 })),
                                      Doc::flex(words(fact.value, { .size = fraction(10), .weight = 600, .lineHeight = 1.5,
                                                                      .align = Qt::AlignRight })) },
                { .gap = 8 }));
        return centredDown(facts, even(10, 7));
    }

    Doc::BoxPtr hotelBox() const
    {
        // A narrow sheet has no room for two columns, so the facts go under the hotel with a level
        // rule between them.
        if (narrow)
            return Doc::column({ hotelColumn(), rule(boxRule), factsColumn() }, { .frame = boxFrame() });
        // The width left beside the rule is shared 5 : 4. Stretching is needed both for the
        // upright rule, which has no height of its own, and for centredDown(), which needs spare
        // height to share out.
        return Doc::row({ Doc::flex(hotelColumn(), 125), Doc::fixed(boxRule, rule()), Doc::flex(factsColumn(), 100) },
            { .align = Doc::RowLook::Align::Stretch, .frame = boxFrame() });
    }

    Doc::BoxPtr titleLine() const
    {
        const Doc::BoxPtr title
            = words(doc.title, { .size = fraction(12), .weight = 800, .letterSpacing = fraction(1.3), .align = Qt::AlignHCenter });
        const QMarginsF space { 0, 9, 0, 7 };
        // Without a copy label there is no pill to place, so the title stands alone with the same
        // space around it.
        if (doc.copyLabel.isEmpty())
            return Doc::column({ title }, { .frame = { .padding = space } });
        const Doc::BoxPtr pill = Doc::column({ words(doc.copyLabel, { .size = fraction(9), .weight = 600, .letterSpacing = 0.4 }) },
            { .frame = { .padding = ruled(even(7, 1), cellRule), .rule = Paper::ink(), .ruleWidth = cellRule,
                           .ruleEdges = allEdges, .radius = 99 } });
        // A title too long for the line wraps across the whole width, the pill centred under it.
        return Doc::column({ Doc::wrap({ title, pill }, { .gap = 10, .runGap = titleRunGap, .centred = true }) },
            { .frame = { .padding = space } });
    }

    Doc::BoxPtr factWrap(const QList<BillFact> &facts) const
    {
        QList<Doc::BoxPtr> shown;
        // Label and value are runs of one text, so the wrap moves a fact to the next line as a
        // whole.
        for (const BillFact &fact : facts)
            shown.append(Doc::richText({ { fact.label + u": "_s, style({ .color = labelInk, .lineHeight = 1.6 }) },
                                           { fact.value, style({ .weight = 600, .lineHeight = 1.6 }) } },
                style({ .lineHeight = 1.6 })));
        return Doc::wrap(shown, { .gap = 14, .runGap = 2 });
    }

    Doc::BoxPtr guestBox() const
    {
        QList<Doc::BoxPtr> lines { Doc::richText(
            { { doc.guestTitle + u"  "_s, style({ .color = labelInk, .lineHeight = 1.6 }) },
                { doc.guestName, style({ .size = fraction(12), .weight = 700, .lineHeight = 1.6 }) } },
            style({ .lineHeight = 1.6 })) };
        lines.append(factWrap(doc.guestFacts));
        // An empty wrap would still be a line of the box, so the tax facts are added only when
        // there are some.
        if (!doc.taxFacts.isEmpty())
            lines.append(factWrap(doc.taxFacts));
        return Doc::column(lines, { .frame = boxFrame(even(12, 7)) });
    }

    Doc::BoxPtr headBlock() const { return Doc::column({ hotelBox(), titleLine(), guestBox() }); }

    Doc::BoxPtr continued() const
    {
        // The bill's number is found by its place: whatever comes first in the document's facts is
        // printed here. Reordering the facts changes this line on every page after the first.
        const QString number = doc.facts.isEmpty() ? QString() : doc.facts.first().value;
        return Doc::column({ words(doc.title + u" · "_s + number + u" · "_s + doc.guestName,
                               { .size = fraction(10), .weight = 600, .color = Paper::quietInk() }) },
            { .frame = { .padding = { 0, 0, 0, 2 } } });
    }

    // The width between the margins. It still includes the 1.5 rules of the table's frame on both
    // sides; the flexible middle column gives up those 3 pixels, since the outer two are fixed.
    qreal innerWidth() const { return view.sheet.widthPx() - margins.left() - margins.right(); }
    // The head and the charge lines both use this width and amountWidth(), which is what keeps
    // their upright rules in line although each line is a row of its own.
    qreal firstWidth() const { return 0.27 * innerWidth(); }
    // A fifth of the width but at least 74, which takes over when the inner width is below 370. An
    // amount too long even so is shrunk by oneLine().
    qreal amountWidth() const { return std::max(0.2 * innerWidth(), 74.0); }

    // One cell of the charges table, ruled on its right unless it is the amount's.
    static Doc::BoxPtr cell(QList<Doc::BoxPtr> content, bool lastColumn)
    {
        if (lastColumn)
            return Doc::column(content, { .frame = { .padding = even(7, 3.5) } });
        // The right padding grows by the rule's width, so the words keep 7 clear pixels on both
        // sides, as in the last column.
        return Doc::column(content, { .frame = { .padding = { 7, 3.5, 7 + cellRule, 3.5 }, .rule = Paper::ink(),
                                          .ruleWidth = cellRule, .ruleEdges = Qt::RightEdge } });
    }

    // A line of the table: its cells as high as the tallest, a rule under it.
    static Doc::BoxPtr tableLine(QList<Doc::Cell> cells, QColor fill = Qt::transparent)
    {
        // Stretching brings each cell's right rule down to the line's bottom; with cells of their
        // own height the rule would stop short beside a taller one. The bottom padding is the room
        // for the rule under the line.
        return Doc::row(cells, { .align = Doc::RowLook::Align::Stretch,
                                   .frame = { .padding = { 0, 0, 0, cellRule }, .fill = fill, .rule = Paper::ink(),
                                       .ruleWidth = cellRule, .ruleEdges = Qt::BottomEdge } });
    }

    Doc::BoxPtr headLine() const
    {
        // value() gives an empty string for a missing index, so a document with fewer than three
        // heads leaves cells blank instead of reading past the list.
        const Look head { .size = fraction(10), .weight = 700 };
        const QString third = doc.heads.value(2);
        return tableLine({ Doc::fixed(firstWidth(), cell({ words(doc.heads.value(0), head) }, false)),
                             Doc::flex(cell({ words(doc.heads.value(1), head) }, false)),
                             Doc::fixed(amountWidth(), cell({ oneLine(third, head) }, true)) },
            headFill);
    }

    Doc::BoxPtr chargeLine(const PaperRow &row) const
    {
        QList<Doc::BoxPtr> text { words(row.text, {}) };
        // The second line is added only when it has words, since an empty one would make the row
        // taller and shift the page breaks.
        if (!row.subText.isEmpty())
            text.append(words(row.subText, { .size = wide ? x * 0.84 : fraction(9.5), .color = Paper::quietInk() }));
        return tableLine({ Doc::fixed(firstWidth(), cell({ words(row.label, { .weight = 600 }) }, false)),
                             Doc::flex(cell(text, false)),
                             Doc::fixed(amountWidth(), cell({ oneLine(row.amount, {}) }, true)) });
    }

    Look totalLook(TotalLook look) const
    {
        // Sub and Less keep the size and weight of the charge lines; Total and Balance stand out
        // by both. The return after the switch covers a value outside the four.
        switch (look) {
        case TotalLook::Sub:
            return {};
        case TotalLook::Less:
            return { .color = hotelLineInk };
        case TotalLook::Total:
            return { .size = wide ? x * 1.08 : fraction(12), .weight = 800 };
        case TotalLook::Balance:
            return { .size = fraction(12.5), .weight = 800 };
        }
        return {};
    }

    static QColor totalFill(TotalLook look)
    {
        return look == TotalLook::Sub ? subFill : look == TotalLook::Total ? headFill : QColor(Qt::transparent);
    }

    Doc::BoxPtr totalLine(const PaperTotal &total) const
    {
        const Look look = totalLook(total.look);
        // The note is a run of the same text as the label, smaller and quieter, so the two wrap
        // together.
        QList<Doc::TextRun> label { { total.label, style(look) } };
        if (!total.note.isEmpty())
            label.append({ u" ("_s + total.note + u")"_s, style({ .size = fraction(9.5), .color = Paper::quietInk() }) });
        // Two cells instead of three: the label spans the first two columns, and the amount has
        // the same fixed width as in the charge lines, so the amounts stay in one column.
        return tableLine({ Doc::flex(cell({ Doc::richText(label, style(look)) }, false)),
                             Doc::fixed(amountWidth(), cell({ oneLine(total.amount, look) }, true)) },
            totalFill(total.look));
    }

    // The table's head is repeated on every page, with or without rows under it. A slice from 0 to
    // 0 without a tail draws the head alone, which the page planner uses to find where rows begin
    // on a later page.
    Doc::BoxPtr table() const
    {
        QList<Doc::BoxPtr> lines { mark(u"tableHead"_s, headLine()) };
        // A slice without an end runs to the last row. Both ends are held within the list, so a
        // slice reaching past it draws the rows there are.
        const int end = std::min<int>(view.slice.to.value_or(doc.rows.size()), doc.rows.size());
        // The key is the row's index in the whole bill, not on the page, so row 12 is marked as 12
        // on whichever page it stands.
        for (int i = std::max(0, view.slice.from); i < end; ++i)
            lines.append(mark(Paper::PaperMarks::rowKey(i), chargeLine(doc.rows.at(i))));
        // The totals come and go with the tail but are lines of the table, so they lie outside the
        // box marked "tail". Room for them has to be counted from the end of the rows, not from
        // the tail's top.
        if (view.slice.withTail)
            for (const PaperTotal &total : doc.totals)
                lines.append(totalLine(total));
        const Doc::BoxPtr framed = Doc::column(lines, { .frame = { .padding = ruled({}, boxRule), .rule = Paper::ink(),
                                                          .ruleWidth = boxRule, .ruleEdges = allEdges } });
        return Doc::column({ Doc::space(9), framed });
    }

    // One line of the SAC summary: the code and four figures, 8 : 10 shares.
    Doc::BoxPtr sacLine(const QStringList &cells, const Look &look, QColor fill, bool ruleAbove) const
    {
        QList<Doc::Cell> shown;
        // With five cells the code gets 8 of 48 parts and each figure 10. The shares depend on the
        // number of cells, so a row lines up with the heads only when it has as many.
        for (int i = 0; i < cells.size(); ++i) {
            const bool last = i == cells.size() - 1;
            const Doc::BoxPtr content = i == 0 ? words(cells.at(i), look) : oneLine(cells.at(i), look);
            const Doc::Frame frame = last ? Doc::Frame { .padding = even(6, 3) }
                                          : Doc::Frame { .padding = { 6, 3, 6 + cellRule, 3 }, .rule = Paper::ink(),
                                                .ruleWidth = cellRule, .ruleEdges = Qt::RightEdge };
            shown.append(Doc::flex(Doc::column({ content }, { .frame = frame }), i == 0 ? 8 : 10));
        }
        // The rule is above the line here, not below as in tableLine(), so the last line has no
        // rule against the frame's own. The padding and the rule's width go to 0 together, or the
        // head would keep an empty strip.
        return Doc::row(shown, { .align = Doc::RowLook::Align::Stretch,
                                   .frame = { .padding = { 0, ruleAbove ? cellRule : 0, 0, 0 }, .fill = fill, .rule = Paper::ink(),
                                       .ruleWidth = ruleAbove ? cellRule : 0, .ruleEdges = Qt::TopEdge } });
    }

    Doc::BoxPtr sacSummary() const
    {
        QList<Doc::BoxPtr> lines { sacLine(doc.sacHeads, { .size = fraction(9.5), .weight = 700 }, headFill, false) };
        for (const QStringList &row : doc.sacRows)
            lines.append(sacLine(row, { .size = fraction(9.5) }, Qt::transparent, true));
        return Doc::column({ Doc::space(7),
            Doc::column(lines, { .frame = { .padding = ruled({}, boxRule), .rule = Paper::ink(), .ruleWidth = boxRule,
                                     .ruleEdges = allEdges } }) });
    }

    Doc::BoxPtr signature(const QString &caption, const Look &look) const
    {
        // The caller's look is shared with the note, so only a copy is centred.
        Look centred = look;
        centred.align = Qt::AlignHCenter;
        // The 28 blank pixels above the line are the room to sign in.
        return Doc::column({ Doc::space(28), rule(cellRule), Doc::space(3), words(caption, centred) });
    }

    Doc::BoxPtr noteAndSignatures() const
    {
        const Look look { .size = wide ? x * 0.88 : fraction(9.5), .lineHeight = 1.5 };
        Look strong = look;
        strong.weight = 700;
        // An empty note prints a dash, so the label does not end in nothing.
        const Doc::BoxPtr note = Doc::richText(
            { { doc.noteLabel + u": "_s, style(strong) }, { doc.note.isEmpty() ? u"—"_s : doc.note, style(look) } }, style(look));
        // On a narrow sheet the note takes the full width with the two signatures side by side
        // under it. Otherwise the three share a row 13 : 10 : 10 after two gaps of 10, set to the
        // bottom so that a long note does not leave the signatures hanging at its top.
        const Doc::BoxPtr inside = narrow
            ? Doc::column({ note, Doc::row({ Doc::flex(signature(doc.signLabel, look)), Doc::fixed(10, Doc::space(0)),
                                      Doc::flex(signature(doc.forHotel, look)) }) })
            : Doc::row({ Doc::flex(note, 13), Doc::fixed(10, Doc::space(0)), Doc::flex(signature(doc.signLabel, look), 10),
                           Doc::fixed(10, Doc::space(0)), Doc::flex(signature(doc.forHotel, look), 10) },
                { .align = Doc::RowLook::Align::Bottom });
        return Doc::column({ Doc::space(12), Doc::column({ inside }, { .frame = boxFrame(even(12, 9)) }) });
    }

    Doc::BoxPtr tailBlock() const
    {
        QList<Doc::BoxPtr> parts;
        // The heads decide: without them the summary is left out, whatever rows the document
        // holds.
        if (!doc.sacHeads.isEmpty())
            parts.append(sacSummary());
        parts.append(Doc::space(7));
        parts.append(Doc::richText({ { doc.wordsLabel + u": "_s, style({ .lineHeight = 1.5 }) },
                                       { doc.words, style({ .weight = 700, .lineHeight = 1.5 }) } },
            style({ .lineHeight = 1.5 })));
        parts.append(noteAndSignatures());
        return Doc::column(parts);
    }

    Doc::BoxPtr footer() const
    {
        const Look quiet { .size = fraction(8.5), .color = Paper::quietInk(), .lineHeight = 1.4, .align = Qt::AlignHCenter };
        // The page and the number of pages come from the slice, so a slice has to carry its final
        // numbers before the page is painted. The wordmark is a run of the same text and wraps
        // with it.
        QList<Doc::TextRun> runs { { doc.footerFor(view.slice.page, view.slice.pages) + u" "_s, style(quiet) } };
        runs.append(Paper::wordmark(style(quiet)));
        const Doc::BoxPtr line = Doc::richText(runs, style(quiet));
        return Doc::column({ Doc::space(8), line });
    }

    Doc::BoxPtr stamp() const
    {
        // An old copy's colour and smaller size win when a bill is both old and cancelled; the
        // word itself comes from the document.
        const QColor colour = doc.oldCopy ? oldCopyAmber : cancelledRed;
        const Doc::BoxPtr word = words(doc.stamp, { .size = doc.oldCopy ? 32.0 : 40.0, .weight = 900, .color = colour,
                                                      .lineHeight = 1.2, .letterSpacing = 4.8, .align = Qt::AlignHCenter });
        return Doc::column({ word }, { .frame = { .padding = ruled(even(22, 6), 4), .rule = colour, .ruleWidth = 4,
                                           .ruleEdges = allEdges, .radius = 10 } });
    }

    // The view and its document are held by reference, so a builder must not outlive the view. The
    // order of these members matters: they are initialised from top to bottom, and margins and x
    // need narrow and wide, as base needs x.
    const BillPaperView &view;
    const BillDoc &doc;
    const bool narrow;
    const bool wide;
    const qreal x;
    const QMarginsF margins;
    const Doc::TextStyle base;
};

} // namespace

Doc::BoxPtr BillPaperView::build() const { return PaperBuilder(*this).paper(); }

std::optional<QImage> decodedLogo(const std::optional<QByteArray> &bytes)
{
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    QImage image = QImage::fromData(*bytes);
    // Bytes that are no image give none, never a null image, so a caller can tell a logo by the
    // optional alone.
    if (image.isNull())
        return std::nullopt;
    return image;
}
