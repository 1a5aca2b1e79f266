#pragma once
// Children side by side at their own widths, going on to a new run when the next does not fit;
// a child wider than the box gets the whole width and wraps inside.

#include "doc_frame.h"

namespace Doc {

struct WrapLook {
    qreal gap = 0;
    qreal runGap = 0;
    // Each run centred across the box, and each child in the middle of its run's height.
    bool centred = false;
};

class Wrap final : public FramedBox {
public:
    Wrap(QList<BoxPtr> children, WrapLook look);

    qreal naturalWidth() const override;

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;

private:
    // Places a laid-out run, `used` wide and `height` tall, at `top`.
    void placeRun(const QList<Box *> &run, qreal used, qreal height, qreal top, qreal width);

    WrapLook m_look;
};

BoxPtr wrap(QList<BoxPtr> children, WrapLook look = {});

} // namespace Doc
