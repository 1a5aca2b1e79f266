#pragma once
// Children side by side at their own widths, going on to a new run when the next does not fit;
// a child wider than the box gets the whole width and wraps inside.

#include "doc_frame.h"

namespace Doc {

struct WrapLook {
    qreal gap = 0;
    qreal runGap = 0;
};

class Wrap final : public FramedBox {
public:
    Wrap(QList<BoxPtr> children, WrapLook look);

    qreal naturalWidth() const override;

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;

private:
    WrapLook m_look;
};

BoxPtr wrap(QList<BoxPtr> children, WrapLook look = {});

} // namespace Doc
