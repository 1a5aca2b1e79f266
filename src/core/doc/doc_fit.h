#pragma once
// A box kept to one line: laid out at its content's own width and, when that is wider than the
// place it gets, drawn scaled down to fit (an amount that must not wrap in its column).

#include "doc_box.h"

namespace Doc {

class ScaledDown final : public Box {
public:
    explicit ScaledDown(BoxPtr content);
    ~ScaledDown() override;

    qreal naturalWidth() const override { return m_content->naturalWidth(); }
    // 1 while the content fits.
    qreal scale() const { return m_scale; }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    BoxPtr m_content;
    qreal m_scale = 1;
};

BoxPtr scaledDown(BoxPtr content);

} // namespace Doc
