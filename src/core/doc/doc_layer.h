#pragma once
// A box laid over another, as a stamp over a page: the base sets the size, the top box takes its
// own width and lies where `align` puts it (-1 to 1 across and down, 0 the centre), turned about
// its centre and seen through.

#include "doc_box.h"

#include <QPointF>

namespace Doc {

struct LayerLook {
    QPointF align;
    // Radians, clockwise; negative turns against the clock.
    qreal angle = 0;
    qreal opacity = 1;
};

class Layered final : public Box {
public:
    Layered(BoxPtr base, BoxPtr top, LayerLook look);
    ~Layered() override;

    qreal naturalWidth() const override { return m_base->naturalWidth(); }
    qreal flex() const override { return m_base->flex(); }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    BoxPtr m_base;
    BoxPtr m_top;
    LayerLook m_look;
};

BoxPtr layered(BoxPtr base, BoxPtr top, LayerLook look);

} // namespace Doc
