#pragma once
// The translucent action button of a page header on the page band: a white icon and label.

#include "core/widgets/controls/painted_button.h"

class GlassButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;

    GlassButton(const QString &label, std::function<void()> onTap, const QString &icon, const QString &key = {},
        QWidget *parent = nullptr);
};
