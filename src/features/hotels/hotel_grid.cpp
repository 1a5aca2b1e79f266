/*
 * Spreads the cards over one to three columns, counted from the width left inside the room
 * margins. setCells() fills an AutoGrid in an inner box, while setRoom() and resizeEvent() keep
 * its column count in step with the width. The grid owns the cells in `shown`.
 */
#include "hotel_grid.h"

#include "core/widgets/rooms/auto_grid.h"

namespace {

constexpr qreal anyCellWidth = 280;

} // namespace

int HotelGrid::columnsFor(int width)
{
    if (width >= threeFrom)
        return 3;
    return width >= twoFrom ? 2 : 1;
}

HotelGrid::HotelGrid(QWidget *parent)
    : QWidget(parent)
    , box(new QWidget(this))
    , grid(new AutoGrid(anyCellWidth, gap, 1, box))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HotelGrid::setCells(const QList<QWidget *> &cells)
{
    // takeAt() gives up the layout item alone, so deleting it leaves the card alive and a kept
    // card can be added again below.
    while (QLayoutItem *item = grid->takeAt(0))
        delete item;
    // Dropped cards are deleted at once, so this must not run from inside a handler of one of
    // them.
    for (QWidget *old : std::as_const(shown)) {
        if (!cells.contains(old))
            delete old;
    }
    shown = cells;
    for (QWidget *cell : cells)
        grid->addWidget(cell);
    updateGeometry();
}

void HotelGrid::setRoom(const QMargins &margins)
{
    if (margins == room)
        return;
    room = margins;
    grid->setContentsMargins(room);
    grid->setColumns(columnsAt(width()));
    updateGeometry();
}

// With 16 of room on each side, a grid 1020 wide has 988 for its cards and gets two columns, not
// three.
int HotelGrid::columnsAt(int width) const { return columnsFor(width - room.left() - room.right()); }

int HotelGrid::columns() const { return columnsAt(width()); }

int HotelGrid::heightForWidth(int width) const
{
    const int placed = columnsAt(this->width());
    const int measured = columnsAt(width);
    if (measured == placed)
        return grid->heightForWidth(width);
    // Measured at a width the cells do not stand at: counted there, then set back.
    grid->setColumns(measured);
    const int height = grid->heightForWidth(width);
    grid->setColumns(placed);
    return height;
}

QSize HotelGrid::sizeHint() const { return { grid->sizeHint().width(), heightForWidth(width()) }; }

QSize HotelGrid::minimumSizeHint() const { return grid->minimumSize(); }

void HotelGrid::resizeEvent(QResizeEvent *)
{
    grid->setColumns(columnsAt(width()));
    box->setGeometry(rect());
}
