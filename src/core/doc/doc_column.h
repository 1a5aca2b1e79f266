#pragma once
// Children stacked top to bottom, each as wide as the column's inside. Given a height, the column
// shares what its children leave over among its flexible ones (a flexible space pushes what follows
// it to the bottom).

#include "doc_frame.h"

namespace Doc {

struct ColumnLook {
    qreal gap = 0;
    Frame frame = {};
};

class Column final : public FramedBox {
public:
    explicit Column(QList<BoxPtr> children, ColumnLook look = {});

    qreal naturalWidth() const override;

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;

private:
    qreal m_gap;
};

BoxPtr column(QList<BoxPtr> children, ColumnLook look = {});

} // namespace Doc
