/*
 * Sets up a PaintedButton without box or border, in the link colour, with the icon after the
 * label.
 */
#include "link_button.h"

namespace {

// The wash of a text button: its own colour, faintly.
constexpr qreal linkWashAlpha = 0.08;

ButtonStyle linkStyle()
{
    // Half the minimum height, 18 of 36, rounds the ends of the wash fully at that height.
    return { .radius = LinkButton::minimum.height() / 2,
        .borderWidth = 0,
        .padding = { 8, 0, 8, 0 },
        .minimum = LinkButton::minimum,
        .label = { .size = 15, .weight = 600 },
        .iconSize = LinkButton::iconSize,
        .gap = 0,
        .iconTrails = true,
        .colors = [](const TolloraColors &c) {
            // A copy, so that the faint alpha does not touch the ink.
            QColor wash = c.link;
            wash.setAlphaF(linkWashAlpha);
            return ButtonColors { Qt::transparent, Qt::transparent, c.link, wash };
        } };
}

} // namespace

LinkButton::LinkButton(const QString &label, std::function<void()> onTap, const QString &icon, QWidget *parent)
    : PaintedButton(label, icon, std::move(onTap), linkStyle(), parent)
{ }
