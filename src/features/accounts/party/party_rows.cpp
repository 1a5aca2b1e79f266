/*
 * Paints the choice rows of the party panels and the bordered box that stacks them. A row measures
 * its text in textWidth(), and both its height and its painting build on that, so the two agree on
 * where lines wrap. The box leaves one-pixel gaps in its layout and fills them as dividing lines,
 * relying on the positions the layout gave its rows.
 */
#include "party_rows.h"

#include "core/paint/rounded_box.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowAcross = 14;
constexpr int rowDown = 11;
constexpr int markGap = 12;
constexpr int tagGap = 10;
constexpr qreal boxRadius = 12;
const TextLook rowTitleLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook rowLineLook { .size = 12.5, .lineHeight = 1.35 };

} // namespace

PartyRadioRow::PartyRadioRow(const QString &key, const QString &title, const QString &line, bool chosen,
    std::optional<PartyRowTag> tag, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::RadioButton, parent)
    , heading(title)
    , subline(line)
    , tag(std::move(tag))
{
    setObjectName(key);
    setTap(std::move(onTap));
    setSelected(chosen);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Reads out title, line and tag with commas between, skipping an empty line or a missing tag so
// that no stray comma is left.
QString PartyRadioRow::spokenName() const
{
    QStringList parts { heading };
    if (!subline.isEmpty())
        parts << subline;
    if (tag)
        parts << tag->text;
    return parts.join(u", "_s);
}

// The room left for words. At a width of 480 without a tag it is 480 - 28 - 20 - 12 = 420; a tag
// 60 wide takes 70 more and leaves 350. It does not go below 40, however narrow the row.
qreal PartyRadioRow::textWidth(int width) const
{
    const qreal tagWidth = tag ? Tag::measure(tag->text).width() + tagGap : 0;
    return std::max<qreal>(40, width - 2 * rowAcross - markSide - markGap - tagWidth);
}

// A row is at least as tall as its radio mark: a title 18 high with no second line counts as 20,
// and 11 above and below make 42.
int PartyRadioRow::heightForWidth(int width) const
{
    const qreal room = textWidth(width);
    qreal tall = rowTitleLook.paragraphHeight(heading, room);
    if (!subline.isEmpty())
        tall += 2 + rowLineLook.paragraphHeight(subline, room);
    return int(std::ceil(std::max<qreal>(tall, markSide) + 2 * rowDown));
}

QSize PartyRadioRow::sizeHint() const { return { 480, heightForWidth(480) }; }

void PartyRadioRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset and rounded, so the tint stays inside the box's corners.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 9, 9);
    if (isChosen())
        painter.fillPath(shape, c.blueSoft);
    QColor wash = c.link;
    wash.setAlphaF(0.06);
    // Painted after the tint of a chosen row, so the feedback shows on chosen rows too.
    paintFeedback(painter, shape, wash);
    const QRectF mark(rowAcross, rowDown + 1, markSide, markSide);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(isChosen() ? c.primary : c.muted, 2));
    // The pen is 2 wide and centred on its path, so an inset of 1 keeps the ring within the 20 of
    // the mark. The dot, inset by 5, is 10 across and leaves 3 clear inside the ring.
    painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    if (isChosen()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        painter.drawEllipse(mark.adjusted(5, 5, -5, -5));
    }
    const qreal left = rowAcross + markSide + markGap;
    const qreal room = textWidth(width());
    qreal y = rowDown;
    const qreal titleTall = rowTitleLook.paragraphHeight(heading, room);
    drawParagraph(painter, QRectF(left, y, room, titleTall), rowTitleLook, heading, c.ink);
    y += titleTall + 2;
    if (!subline.isEmpty())
        drawParagraph(painter, QRectF(left, y, room, height() - y), rowLineLook, subline, c.muted);
    if (tag) {
        // The same measure was taken off in textWidth(), so the tag at the right edge keeps clear
        // of the words.
        const QSizeF size = Tag::measure(tag->text);
        Tag::paint(painter, QRectF(QPointF(width() - rowAcross - size.width(), rowDown), size), ctx(), tag->text,
            tag->tone);
    }
}

namespace {

// The margin of 1 keeps the rows off the border, and the spacing of 1 makes the gaps that
// paintEvent colours. Adding the rows to the layout makes them children of the box.
class PartyBox final : public QWidget {
public:
    explicit PartyBox(const QList<QWidget *> &rows)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(1, 1, 1, 1);
        column->setSpacing(1);
        for (QWidget *row : rows)
            column->addWidget(row);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, c.surface, c.line, 1);
        // The thin lines between rows: the one-pixel gaps of the layout, drawn in the line colour.
        const QList<QWidget *> shown = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *row : shown) {
            // The first row stands at 1 and gets no line above it. If it is 42 tall it ends at 43,
            // the next row starts at 44, and the line fills 43 to 44. Hidden rows are passed over.
            if (row->isVisible() && row->y() > 2)
                painter.fillRect(QRectF(1, row->y() - 1, width() - 2, 1), c.line);
        }
    }
};

} // namespace

QWidget *partyBox(const QList<QWidget *> &rows) { return new PartyBox(rows); }
