#pragma once
// A text button: the label in the link colour, then an icon (a chevron unless told otherwise).

#include "core/widgets/controls/painted_button.h"

class LinkButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr QSizeF minimum { 40, 36 };
    static constexpr qreal iconSize = 18;

    LinkButton(const QString &label, std::function<void()> onTap, const QString &icon = QStringLiteral("chevron_right"),
        QWidget *parent = nullptr);
};
