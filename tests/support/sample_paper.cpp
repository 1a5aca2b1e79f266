/*
 * Lays out one page of a bill as a column of document boxes, in English or Bengali. samplePaper()
 * puts the parts in order, and the helpers above it each build a part, a text or a style. The
 * slice decides whether the head and the totals are present and which rows stand between them,
 * while the table heading and the foot come with every slice. Parts that go through marks.mark()
 * are recorded under a key as they are appended.
 */
#include "sample_paper.h"

#include "core/doc/doc_column.h"
#include "core/doc/doc_picture.h"
#include "core/doc/doc_row.h"
#include "core/doc/doc_text.h"
#include "core/paper/doc_type.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QColor ink(0x16, 0x24, 0x3a);
const QColor muted(0x6b, 0x76, 0x86);
const QColor rule(0xd8, 0xdd, 0xe4);

// Takes the base from Paper::documentText() for the script and size, then overwrites weight,
// colour and line height, so a change to those three there does not show here.
Doc::TextStyle styleOf(const SamplePaper &paper, double size, int weight = 400, QColor color = ink)
{
    Doc::TextStyle style = Paper::documentText(paper.bengali, size);
    style.weight = weight;
    style.color = color;
    style.lineHeight = 1.45;
    return style;
}

Doc::TextStyle rightAligned(Doc::TextStyle style)
{
    // The style came in by value, so tableLine() can right-align three cells and still use its own
    // copy for the first.
    style.align = Qt::AlignRight;
    return style;
}

QString words(const SamplePaper &paper, const QString &en, const QString &bn) { return paper.bengali ? bn : en; }

QImage logo()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x6f, 0xeb));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(4, 4, 88, 88));
    return image;
}

Doc::BoxPtr head(const SamplePaper &paper)
{
    const Doc::BoxPtr facts = Doc::column({
        Doc::text(words(paper, u"Hotel Sagarika"_s, u"হোটেল সাগরিকা"_s), styleOf(paper, 16, 700)),
        Doc::text(words(paper, u"12 Beach Road, Digha, West Bengal 721428"_s, u"১২ বিচ রোড, দিঘা, পশ্চিমবঙ্গ ৭২১৪২৮"_s),
            styleOf(paper, 9.8, 400, muted)),
        Doc::text(u"GSTIN 19ABCDE1234F1Z5"_s, styleOf(paper, 9.8, 400, muted)),
    });
    return Doc::column({
        Doc::row({ Doc::hug(Doc::picture(logo(), QSizeF(40, 40))), Doc::flex(facts) }, { .gap = 12 }),
        Doc::space(14),
        Doc::text(words(paper, u"Tax invoice 24-25/0042"_s, u"কর চালান ২৪-২৫/০০৪২"_s), styleOf(paper, 13, 600)),
        Doc::space(10),
    });
}

// Needs at least four cells, since they are read by index. The heading and the rows both come
// through here, so their columns share widths: 50 + 70 + 80 plus three gaps of 8 take 224, and the
// name gets what is left.
Doc::BoxPtr tableLine(const SamplePaper &paper, const QStringList &cells, int weight)
{
    const Doc::TextStyle style = styleOf(paper, 9.8, weight);
    return Doc::row({ Doc::flex(Doc::text(cells[0], style)), Doc::fixed(50, Doc::text(cells[1], rightAligned(style))),
                        Doc::fixed(70, Doc::text(cells[2], rightAligned(style))),
                        Doc::fixed(80, Doc::text(cells[3], rightAligned(style))) },
        { .gap = 8, .frame = { .padding = { 0, 5, 0, 5 }, .rule = rule, .ruleWidth = 1, .ruleEdges = Qt::BottomEdge } });
}

QString rowName(const SamplePaper &paper, int i)
{
    const QString room = QString::number(101 + i);
    QString name = words(paper, u"Room "_s + room + u" · AC Deluxe"_s, u"ঘর "_s + room + u" · শীতাতপ ডিলাক্স"_s);
    // Rows 2, 5, 8 and so on get the long name, so a paper has rows of unequal height to cut
    // between.
    if (i % 3 == 2)
        name += words(paper, u", extra bed and breakfast for two guests on every night of the stay"_s,
            u", প্রতি রাতে দুজন অতিথির জন্য বাড়তি খাট ও প্রাতরাশ"_s);
    return name;
}

// The amounts are fixed texts that agree with each other (18,000 + 1,080 + 1,080 = 20,160); they
// do not follow the number of rows.
Doc::BoxPtr tail(const SamplePaper &paper)
{
    const Doc::TextStyle label = styleOf(paper, 9.8);
    const Doc::TextStyle total = styleOf(paper, 12, 700);
    const auto line = [&](const QString &name, const QString &amount, const Doc::TextStyle &style) {
        return Doc::row({ Doc::flex(Doc::text(name, rightAligned(style))), Doc::fixed(100, Doc::text(amount, rightAligned(style))) });
    };
    return Doc::column({
        Doc::space(8),
        line(words(paper, u"Taxable value"_s, u"করযোগ্য মূল্য"_s), u"18,000.00"_s, label),
        line(u"CGST 6%"_s, u"1,080.00"_s, label),
        line(u"SGST 6%"_s, u"1,080.00"_s, label),
        line(words(paper, u"Total"_s, u"মোট"_s), u"₹20,160.00"_s, total),
        Doc::space(12),
        Doc::text(words(paper, u"Thank you for staying with us."_s, u"আমাদের সঙ্গে থাকার জন্য ধন্যবাদ।"_s), styleOf(paper, 9.8, 400, muted)),
    });
}

Doc::BoxPtr foot(const SamplePaper &paper)
{
    const QString page = QString::number(paper.slice.page) + u" / "_s + QString::number(paper.slice.pages);
    const Doc::TextStyle style = styleOf(paper, 8.5, 400, muted);
    return Doc::row({ Doc::flex(Doc::text(words(paper, u"Printed by Rina Das"_s, u"ছাপিয়েছেন রিনা দাস"_s), style)),
                        Doc::hug(Doc::text(page, style)) },
        { .frame = { .padding = { 0, 6, 0, 0 }, .rule = rule, .ruleWidth = 1, .ruleEdges = Qt::TopEdge } });
}

} // namespace

Doc::BoxPtr samplePaper(const SamplePaper &paper, Paper::PaperMarks &marks)
{
    QList<Doc::BoxPtr> parts;
    if (paper.slice.withHead)
        parts.append(head(paper));
    parts.append(marks.mark(u"tableHead"_s,
        tableLine(paper, { words(paper, u"Item"_s, u"বিবরণ"_s), words(paper, u"Nights"_s, u"রাত"_s),
                             words(paper, u"Rate"_s, u"দর"_s), words(paper, u"Amount"_s, u"টাকা"_s) },
            600)));
    // `to` is exclusive and falls back to the row count; with 8 rows, a slice from 5 to 12 gives
    // rows 5, 6 and 7.
    const int to = std::min(paper.rows, paper.slice.to.value_or(paper.rows));
    // i counts over the whole paper, so a row keeps its key, room number and nights whichever
    // slice it lands in.
    for (int i = paper.slice.from; i < to; ++i)
        parts.append(marks.mark(Paper::PaperMarks::rowKey(i),
            tableLine(paper, { rowName(paper, i), QString::number(1 + i % 4), u"1,500.00"_s, u"4,500.00"_s }, 400)));
    if (paper.slice.withTail)
        parts.append(marks.mark(u"tail"_s, tail(paper)));
    // Spare height goes between the last part and the foot, which keeps the foot at the bottom of
    // a short page.
    parts.append(Doc::flexibleSpace());
    parts.append(marks.mark(u"foot"_s, foot(paper)));
    const double margin = paper.sheet.wide ? 48 : 36;
    return Doc::column(parts, { .frame = { .padding = { margin, margin, margin, margin }, .fill = Qt::white } });
}
