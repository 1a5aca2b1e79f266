/*
 * Turns cells into widths, then places their boxes side by side. Layout first resolves each width,
 * lays the boxes out to find the highest, and then aligns or stretches them against the row's
 * height. The cells drive the layout, while the base class paints the same boxes from its own
 * list.
 */
#include "doc_row.h"

namespace Doc {

Cell fixed(qreal width, BoxPtr box) { return { std::move(box), Cell::Sizing::Fixed, width }; }
Cell hug(BoxPtr box) { return { std::move(box), Cell::Sizing::Hug, 0 }; }
Cell flex(BoxPtr box, qreal share) { return { std::move(box), Cell::Sizing::Flex, share }; }

namespace {

QList<Cell> withBoxes(QList<Cell> cells)
{
    // The base drops null boxes from its list too, so both lists hold the same boxes, and an empty
    // cell takes neither width nor gap.
    cells.removeIf([](const Cell &cell) { return !cell.box; });
    return cells;
}

QList<BoxPtr> boxesOf(const QList<Cell> &cells)
{
    QList<BoxPtr> boxes;
    for (const Cell &cell : cells)
        boxes.append(cell.box);
    return boxes;
}

} // namespace

// The base is built before the members, so boxesOf reads the cells before they are moved into
// m_cells.
Row::Row(QList<Cell> cells, RowLook look)
    : FramedBox(look.frame, boxesOf(cells))
    , m_cells(withBoxes(std::move(cells)))
    , m_look(look)
{
}

qreal Row::naturalWidth() const
{
    // Without the lower bound of 0, an empty row would count minus one gap.
    qreal total = m_look.gap * std::max<qsizetype>(0, m_cells.size() - 1);
    for (const Cell &cell : m_cells)
        total += cell.sizing == Cell::Sizing::Fixed ? cell.value : cell.box->naturalWidth();
    return total + frame().padding.left() + frame().padding.right();
}

// With 330 inside, a gap of 10 and cells fixed 80, hug 60, flex 1 and flex 3, the three gaps leave
// 300, the first two cells leave 160, and the flexible ones get 40 and 120.
QList<qreal> Row::cellWidths(qreal inner) const
{
    QList<qreal> widths;
    qreal left = inner - m_look.gap * std::max<qsizetype>(0, m_cells.size() - 1);
    qreal shares = 0;
    for (const Cell &cell : m_cells) {
        const qreal own = cell.sizing == Cell::Sizing::Fixed ? cell.value
            : cell.sizing == Cell::Sizing::Hug               ? cell.box->naturalWidth()
                                                             : 0;
        widths.append(own);
        left -= own;
        if (cell.sizing == Cell::Sizing::Flex)
            shares += cell.value;
    }
    // Shares wait for a second loop because a later fixed or hugging cell still reduces what is
    // left. When nothing is left, flexible cells get width 0.
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].sizing == Cell::Sizing::Flex && shares > 0)
            widths[i] = std::max<qreal>(0, left) * m_cells[i].value / shares;
    return widths;
}

qreal Row::layoutContent(qreal width, std::optional<qreal> height)
{
    const QList<qreal> widths = cellWidths(innerWidth(width));
    qreal highest = 0;
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        highest = std::max(highest, m_cells[i].box->layout(widths[i]));
    // A given height replaces the highest cell's, even when it is smaller.
    const qreal inner = innerHeight(height).value_or(highest);

    qreal x = innerOrigin().x();
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        Box &box = *m_cells[i].box;
        // Stretching needs the row's height, so it is a second layout, and it must come before
        // size() is read below.
        if (m_look.align == RowLook::Align::Stretch)
            box.layout(widths[i], inner);
        const qreal room = inner - box.size().height();
        const qreal dy = m_look.align == RowLook::Align::Middle ? room / 2
            : m_look.align == RowLook::Align::Bottom            ? room
                                                                : 0;
        place(box, QPointF(x, innerOrigin().y() + dy));
        x += widths[i] + m_look.gap;
    }
    return outerHeight(inner);
}

BoxPtr row(QList<Cell> cells, RowLook look) { return std::make_shared<Row>(std::move(cells), look); }

} // namespace Doc
