#pragma once
// A box kept on one line: its content laid out at its own width and, when that is wider than the
// box, shrunk as a whole to fit, so a long amount gets smaller instead of wrapping.

#include "doc_box.h"

#include <Qt>

namespace Doc {

class Fitted final : public Box {
public:
    // `align` places the content across the box when it is narrower than the box.
    Fitted(BoxPtr content, Qt::Alignment align);
    ~Fitted() override;

    qreal naturalWidth() const override { return m_content->naturalWidth(); }
    // How much the content is shrunk by: 1 when it fits.
    qreal scale() const { return m_scale; }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    BoxPtr m_content;
    Qt::Alignment m_align;
    qreal m_scale = 1;
    qreal m_left = 0;
};

BoxPtr fitted(BoxPtr content, Qt::Alignment align = Qt::AlignLeft);

} // namespace Doc
