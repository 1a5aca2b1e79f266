/*
 * Sets up a PaintedButton with the translucent band colours, which are the same whatever the
 * colour set.
 */
#include "glass_button.h"

#include "core/widgets/controls/band_colors.h"

namespace {

ButtonStyle glassStyle()
{
    // No minimum is given: a default QSizeF is negative, so content and padding alone decide the
    // size.
    return { .radius = GlassButton::radius,
        .padding = { 14, 10, 14, 10 },
        .label = { .size = 14.5, .weight = 600 },
        .iconSize = 18,
        .gap = 8,
        .colors = BandColors::glass };
}

} // namespace

GlassButton::GlassButton(
    const QString &label, std::function<void()> onTap, const QString &icon, const QString &key, QWidget *parent)
    : PaintedButton(label, icon, std::move(onTap), glassStyle(), parent)
{
    setObjectName(key);
}
