#pragma once
// A number on a small filled mark: a step's number in a circle, a numbered line's on a rounded
// square.

#include "core/theme/tollora_colors.h"
#include "text_look.h"

#include <QWidget>

#include <optional>

struct NumberMarkLook {
    qreal side;
    // Half the side makes a circle.
    qreal radius;
    QColor TolloraColors::*fill;
    QColor TolloraColors::*ink;
    // None draws the number in the widget's own font, bold.
    std::optional<TextLook> text;
};

class NumberMark final : public QWidget {
public:
    NumberMark(QString number, NumberMarkLook look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString number;
    NumberMarkLook look;
};
