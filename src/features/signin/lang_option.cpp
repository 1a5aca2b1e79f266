/*
 * Draws one option of a pill and blends it between a clear and a chosen look. One value, `fill`,
 * drives the blend: choose() sends it towards 0 or 1, its frames ask for repaints, and
 * paintEvent() mixes the two colour pairs by it. The selected state does not wait for the blend,
 * as choose() sets it first.
 */
#include "lang_option.h"

#include "core/theme/linear_gradient.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr QRgb onDarkChosenInk = 0xFF005ED4;
constexpr qreal optionWashAlpha = 0.08;

struct OptionColors {
    QColor fill;
    QColor ink;
};

OptionColors chosenColors(const TolloraColors &c, bool onDark)
{
    return onDark ? OptionColors { Qt::white, QColor::fromRgba(onDarkChosenInk) } : OptionColors { c.primary, Qt::white };
}

OptionColors clearColors(const TolloraColors &c, bool onDark)
{
    return { Qt::transparent, onDark ? QColor(Qt::white) : c.muted };
}

TextLook lookAt(qreal chosen)
{
    // A weight cannot be blended, so it flips halfway: 0.49 gives Medium, 0.5 gives DemiBold.
    return { .size = LangOption::textSize, .weight = chosen >= 0.5 ? QFont::DemiBold : QFont::Medium };
}

} // namespace

LangOption::LangOption(const QString &label, bool onDark, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::RadioButton, parent)
    , text(label)
    , onDark(onDark)
    , fill(this, 0)
{
    setTap(std::move(onTap));
    setSelected(false);
    fill.onFrame([this] { update(); });
}

void LangOption::choose(bool chosen, Motion how)
{
    setSelected(chosen);
    fill.animateTo(chosen ? 1 : 0, blend, Easing::linear, how);
}

QSize LangOption::sizeHint() const
{
    // Sized by the heavier weight, so a choice never moves the pill.
    return { int(std::ceil(lookAt(1).width(text) + 2 * padding)), int(height) };
}

// A ring in the fill's own colour would not show: the chosen option's ring is its ink, and on the
// blue band a clear option's ring is white.
QColor LangOption::focusRingColor() const
{
    // The ring switches once, in mid-blend: at 0.4 it is still the clear option's, at 0.6 the
    // chosen one's.
    if (fill.value() > 0.5)
        return chosenColors(colors(), onDark).ink;
    return onDark ? QColor(Qt::white) : PaintedControl::focusRingColor();
}

void LangOption::paintEvent(QPaintEvent *)
{
    const qreal t = fill.value();
    const OptionColors from = clearColors(colors(), onDark);
    const OptionColors to = chosenColors(colors(), onDark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), height / 2, height / 2);
    painter.fillPath(shape, lerpColor(from.fill, to.fill, t));
    QColor wash = lerpColor(from.ink, to.ink, t);
    // Replaces the alpha of the blended ink, so the wash is equally faint at both ends of the
    // blend.
    wash.setAlphaF(optionWashAlpha);
    paintFeedback(painter, shape, wash);
    drawTextLine(painter, QRectF(rect()), lookAt(t), text, lerpColor(from.ink, to.ink, t), Qt::AlignHCenter);
}
