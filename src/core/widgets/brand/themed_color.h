#pragma once
// A colour a view is given and reads at paint time: a fixed one (the splash's white at 78 %), or a
// field of the current colour set (`&TolloraColors::muted`), which follows a theme change.

#include "core/theme/tollora_colors.h"

#include <QColor>

#include <variant>

class ThemedColor {
public:
    ThemedColor(const QColor &fixed)
        : choice(fixed)
    { }
    ThemedColor(QColor TolloraColors::*field)
        : choice(field)
    { }

    QColor in(const TolloraColors &colors) const;

private:
    std::variant<QColor, QColor TolloraColors::*> choice;
};
