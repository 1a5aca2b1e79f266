#pragma once
// Children side by side. Each cell is a fixed width, its content's own width, or a share of the
// width the others leave; the row is as high as its highest cell.

#include "doc_frame.h"

#include <QList>

namespace Doc {

struct Cell {
    enum class Sizing { Fixed, Hug, Flex };
    BoxPtr box;
    Sizing sizing = Sizing::Flex;
    qreal value = 1; // the width of a fixed cell, the share of a flexible one
};

Cell fixed(qreal width, BoxPtr box);
Cell hug(BoxPtr box);
Cell flex(BoxPtr box, qreal share = 1);

struct RowLook {
    qreal gap = 0;
    // Where a cell lower than the row sits; Stretch makes every cell as high as the row.
    enum class Align { Top, Middle, Bottom, Stretch } align = Align::Top;
    Frame frame = {};
};

class Row final : public FramedBox {
public:
    explicit Row(QList<Cell> cells, RowLook look = {});

    qreal naturalWidth() const override;

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;

private:
    QList<qreal> cellWidths(qreal inner) const;

    QList<Cell> m_cells;
    RowLook m_look;
};

BoxPtr row(QList<Cell> cells, RowLook look = {});

} // namespace Doc
