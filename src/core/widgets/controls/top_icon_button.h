#pragma once
// The square icon button of page headers, in the plain look or in the look for the page band.
// Its tooltip is also what screen readers hear.

#include "core/widgets/controls/painted_button.h"

class TopIconButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr qreal side = 40;
    static constexpr qreal radius = 12;
    static constexpr qreal iconSize = 20;

    TopIconButton(const QString &icon, const QString &tooltip, std::function<void()> onTap, bool onBand = false,
        QWidget *parent = nullptr);

protected:
    QString spokenName() const override { return toolTip(); }
};
