/*
 * Sets up a PaintedButton as a fixed square with an icon and no label. The band flag picks only
 * the colour function; radius, size and icon size are the same in both looks.
 */
#include "top_icon_button.h"

#include "core/widgets/controls/band_colors.h"

namespace {

ButtonColors plainColors(const TolloraColors &c) { return { c.surface, c.line, c.ink, c.barHover }; }

ButtonStyle iconStyle(bool onBand)
{
    return { .radius = TopIconButton::radius,
        .minimum = { TopIconButton::side, TopIconButton::side },
        .iconSize = TopIconButton::iconSize,
        .colors = onBand ? BandColors::glass : plainColors };
}

} // namespace

TopIconButton::TopIconButton(
    const QString &icon, const QString &tooltip, std::function<void()> onTap, bool onBand, QWidget *parent)
    : PaintedButton(QString(), icon, std::move(onTap), iconStyle(onBand), parent)
{
    setToolTip(tooltip);
    // Fixed both ways, so a layout does not stretch the square.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
