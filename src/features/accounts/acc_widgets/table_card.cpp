/*
 * Sizes, paints and describes the rows of a table, and sets them in a titled card. Heights come
 * from each row's cells when rows are set as a list, or from the source when they are lazy. Column
 * spans are worked out from the first row and kept until the width or the rows change; cellBoxes
 * turns them into the boxes of one row, which both painting and the tag's item start from.
 * Painting touches just the exposed rows, while paintedItems walks the whole table and so makes
 * each lazy row.
 */
#include "table_card.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal headWash = 0.5;

// heightOf, paintRow and tagItem all take their text size from here, so a change of size reaches
// measuring and painting together.
TextLook rowLook(TRowKind kind)
{
    switch (kind) {
    case TRowKind::head:
        return { .size = TableRows::headSize, .weight = QFont::Bold };
    case TRowKind::total:
        return { .size = TableRows::rowSize, .weight = QFont::ExtraBold };
    case TRowKind::normal:
        break;
    }
    return { .size = TableRows::rowSize };
}

} // namespace

int TableRows::heightOf(const TRow &row)
{
    // Plain text cells are not measured; the least height for the row's kind has to hold their
    // line.
    int tallest = 0;
    for (const TCell &cell : row.cells) {
        if (const auto *name = std::get_if<NameSubWords>(&cell))
            tallest = std::max(tallest, int(std::ceil(name->height(rowLook(row.kind).size))));
        else if (const auto *figure = std::get_if<NumWords>(&cell))
            tallest = std::max(tallest, int(std::ceil(figure->look().lineBox())));
    }
    // A normal row whose tallest cell is 20 needs 20 + 16 = 36 and is raised to 40; one with a 35
    // high name block takes 51.
    const int least = row.kind == TRowKind::normal ? TableRows::normalHeight : TableRows::headHeight;
    return std::max(least, tallest + 2 * TableRows::padY);
}

namespace {

QString wordsOf(const TCell &cell)
{
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    if (const auto *figure = std::get_if<NumWords>(&cell))
        return figure->text;
    const auto &name = std::get<NameSubWords>(cell);
    QStringList said { name.name, name.sub, name.tag };
    // A null QString equals an empty one, so this drops each missing part and leaves no stray
    // commas in what is read out.
    said.removeAll(QString());
    return said.join(u", "_s);
}

// The title of a card, painted on one line.
class CardTitle final : public PaintedControl {
public:
    explicit CardTitle(QString title)
        : PaintedControl(QAccessible::Heading, nullptr)
        , title(std::move(title))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return { int(look.width(title)), int(std::ceil(look.lineBox())) }; }
    // The title may be squeezed to nothing in width, so a long one doesn't force the card wider.
    QSize minimumSizeHint() const override { return { 0, sizeHint().height() }; }

protected:
    QString spokenName() const override { return title; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTextLine(painter, rect(), look, title, colors().ink);
    }

private:
    const TextLook look { .size = TableCard::titleSize, .weight = QFont::Bold };
    QString title;
};

} // namespace

TableRows::TableRows(QList<TRow> rows, QWidget *parent)
    : StackedRows(parent)
{
    setRows(std::move(rows));
}

void TableRows::setRows(QList<TRow> rows)
{
    // No real width equals -1, so the spans are made again even when the view keeps its width but
    // the new rows bring other columns.
    spansWidth = -1;
    placeRows(std::move(rows), heightOf);
}

void TableRows::setRows(TRowSource rows)
{
    spansWidth = -1;
    placeRows(std::move(rows));
}

// The columns' spans at this width, made once: every row of a table shares the first row's
// columns.
const QList<std::pair<qreal, qreal>> &TableRows::columnSpans() const
{
    if (spansWidth == width())
        return spans;
    // An empty table has no first row to ask for its columns.
    const QList<TCol> cols = rowCount() == 0 ? QList<TCol>() : row(0).cols;
    // Three columns in a view 400 wide leave 400 - 28 - 20 = 352 for the cells.
    const qreal inner = std::max<qreal>(0, width() - 2 * padX - cellGap * std::max<qsizetype>(0, cols.size() - 1));
    qreal fixed = 0;
    int flexes = 0;
    for (const TCol &col : cols) {
        if (col.width)
            fixed += *col.width;
        else
            flexes += std::max(0, col.flex);
    }
    // With 352 inside, one column fixed at 100 and flexes of 2 and 1, a share is 252 / 3 = 84,
    // giving 168 and 84. When the fixed columns use up all the room, the flexible ones become zero
    // wide.
    const qreal share = flexes > 0 ? std::max<qreal>(0, inner - fixed) / flexes : 0;
    spans.clear();
    qreal x = padX;
    for (const TCol &col : cols) {
        const qreal wide = col.width ? qreal(*col.width) : share * std::max(0, col.flex);
        spans.append({ x, wide });
        x += wide + cellGap;
    }
    spansWidth = width();
    return spans;
}

QList<QRectF> TableRows::cellBoxes(int index) const
{
    const QRect place = rowRect(index);
    QList<QRectF> boxes;
    for (const auto &[x, wide] : columnSpans())
        boxes.append(QRectF(x, place.top() + padY, wide, place.height() - 2 * padY));
    // The indent takes its room out of the first cell, so the figures stay in their columns.
    if (!boxes.isEmpty())
        boxes.first().setLeft(std::min(boxes.first().right(), boxes.first().left() + row(index).indent));
    return boxes;
}

// The order is the layering: the kind's wash, the row's tint over it, the cells, the rules, and
// the press feedback on top.
void TableRows::paintRow(QPainter &painter, int index, const PressLook &look) const
{
    const TRow &row = this->row(index);
    const TolloraColors &c = Ctx::of(this).colors;
    const QRect place = rowRect(index);
    if (row.kind == TRowKind::head) {
        QColor wash = c.blueSoft;
        wash.setAlphaF(wash.alphaF() * headWash);
        painter.fillRect(place, wash);
    } else if (row.kind == TRowKind::total) {
        painter.fillRect(place, c.fill);
    }
    if (row.tint)
        painter.fillRect(place, row.tint->in(c));
    const TextLook text = rowLook(row.kind);
    // The row's own ink wins, then the head's colour, then muted, so a head marked muted still
    // looks like a head.
    const QColor ink = row.ink ? row.ink->in(c) : row.kind == TRowKind::head ? c.link : row.muted ? c.muted : c.ink;
    QList<QRectF> boxes = cellBoxes(index);
    if (!row.icon.isEmpty() && !boxes.isEmpty()) {
        QRectF &first = boxes.first();
        // The box already has its indent taken off, so the icon moves in with its level; the words
        // then start 26 further on, 8 past the 18 wide icon.
        const QRectF mark(first.left(), first.center().y() - TRow::iconSize / 2, TRow::iconSize, TRow::iconSize);
        Icon::paint(painter, mark, row.icon, row.iconInk ? row.iconInk->in(c) : ink, TRow::iconSize);
        first.setLeft(std::min(first.right(), first.left() + TRow::iconRoom));
    }
    // Columns come from the first row, so a row may have more cells than boxes or fewer; the
    // surplus on either side is skipped.
    for (qsizetype i = 0; i < std::min(row.cells.size(), boxes.size()); ++i) {
        const TCell &cell = row.cells[i];
        if (const auto *words = std::get_if<QString>(&cell))
            drawTextLine(painter, boxes[i], text, *words, ink);
        else if (const auto *figure = std::get_if<NumWords>(&cell))
            paintNumText(painter, boxes[i], *figure, c, ink);
        else
            paintNameSub(painter, boxes[i], std::get<NameSubWords>(cell), text.size, c, ink);
    }
    painter.setPen(QPen(c.line, 1));
    // QRect::bottom() is the last pixel itself, not the edge after it, so adding 0.5 centres the
    // rule in that pixel; right() needs + 1 for the same reason.
    const qreal bottom = place.bottom() + 0.5;
    painter.drawLine(QPointF(place.left(), bottom), QPointF(place.right() + 1, bottom));
    if (row.kind != TRowKind::normal)
        painter.drawLine(QPointF(place.left(), place.top() + 0.5), QPointF(place.right() + 1, place.top() + 0.5));
    if (row.onTap) {
        QPainterPath shape;
        shape.addRect(place);
        paintPressFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14), c.primary, look);
    }
}

void TableRows::paintEvent(QPaintEvent *event)
{
    if (rowCount() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card's round corners, wherever this view stands in it.
    if (QWidget *card = parentWidget()) {
        QPainterPath corners;
        // The path is in this view's coordinates, so the card's top lies at -y(): a view standing
        // 50 down clips with a shape that starts at -50.
        corners.addRoundedRect(QRectF(0, -y(), width(), card->height()), TolloraCard::radius, TolloraCard::radius);
        painter.setClipPath(corners);
    }
    const int last = stack.rowAt(event->rect().bottom());
    for (int i = stack.rowAt(event->rect().top()); i <= last; ++i) {
        const int press = stack.pressOf(i);
        // A row without a tap has no press state to look up; the default look only fills the
        // argument.
        paintRow(painter, i, press >= 0 ? pressLook(press) : PressLook {});
    }
}

QList<PaintedItem> TableRows::paintedItems() const
{
    QList<PaintedItem> items;
    items.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i) {
        const TRow &one = row(i);
        QStringList words;
        for (const TCell &cell : one.cells) {
            if (const QString said = wordsOf(cell); !said.isEmpty())
                words << said;
        }
        items.append({ .key = keyOf(i),
            .rect = rowRect(i),
            .role = one.onTap ? QAccessible::Button : QAccessible::Row,
            .name = words.join(u", "_s),
            .pressable = bool(one.onTap),
            .expandable = one.open.has_value(),
            .expanded = one.open.value_or(false) });
        // The tag follows its row as an item of its own, so it can be found by `tagKey` apart from
        // the row.
        if (!one.tagKey.isEmpty())
            items.append(tagItem(i));
    }
    return items;
}

PaintedItem TableRows::tagItem(int index) const
{
    const TRow &one = row(index);
    const QList<QRectF> boxes = cellBoxes(index);
    for (qsizetype i = 0; i < std::min(one.cells.size(), boxes.size()); ++i) {
        // The first name cell that has a tag gives the box, rounded outwards to whole pixels.
        if (const auto *name = std::get_if<NameSubWords>(&one.cells[i]); name && !name->tag.isEmpty())
            return { .key = one.tagKey,
                .rect = nameSubTagBox(boxes[i], *name, rowLook(one.kind).size).toAlignedRect(),
                .name = name->tag };
    }
    // With no tag in the cells, the key still leads somewhere: to the whole row, with no name.
    return { .key = one.tagKey, .rect = rowRect(index) };
}

QString TableRows::itemsName() const { return tr2(Ctx::forMeasuring(this), u"Table"_s, u"সারণি"_s); }

TableCard::TableCard(TableCardOptions options, QWidget *parent)
    : QWidget(parent)
    , body(new TableRows(std::move(options.rows)))
{
    setObjectName(options.key);
    auto *inside = new QWidget;
    auto *column = columnOf(inside);
    if (!options.title.isEmpty()) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(16, 14, 16, 10);
        line->setSpacing(10);
        // The stretch of 1 gives the title the spare width and pushes the trailing widget to the
        // end.
        line->addWidget(new CardTitle(options.title), 1);
        if (options.trailing)
            line->addWidget(options.trailing);
        column->addLayout(line);
    }
    column->addWidget(body);
    // Without padding the washes and rules run to the card's edge, which is why TableRows clips
    // its own painting to the round corners.
    columnOf(this)->addWidget(new TolloraCard(inside, { .padding = {} }));
}

void TableCard::setRows(QList<TRow> rows) { body->setRows(std::move(rows)); }

void TableCard::setRows(TRowSource rows) { body->setRows(std::move(rows)); }
