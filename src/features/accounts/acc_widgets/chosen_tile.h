#pragma once
// A tile of a set of which one is chosen: the chosen one in the blue tint inside a 2-pixel border
// of the primary colour, the others in the fill colour inside a 1-pixel line; a change is drawn
// over 200 ms. Screen readers hear it as chosen or not.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QPainterPath>

class ChosenTile : public PaintedControl {
public:
    static constexpr int changeMs = 200;
    static constexpr qreal radius = 12;

    bool chosen() const { return isSelected(); }
    void setChosen(bool chosen, Motion how = Motion::Animated);

protected:
    ChosenTile(QAccessible::Role role, bool chosen, QWidget *parent = nullptr);

    // The tile's box as far as it is chosen now, with the press feedback; its shape.
    QPainterPath paintTile(QPainter &painter) const;
    // 0 for a tile not chosen, 1 for the chosen one, between the two while it changes.
    qreal chosenShare() const { return shown.value(); }

private:
    ValueAnimation shown;
};
