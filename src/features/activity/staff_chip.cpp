/*
 * Draws a pill-shaped button that fades between a translucent resting look and a solid white
 * chosen one. setChosen moves a single animated value between 0 and 1; each frame asks for a
 * repaint, and paintEvent works out the fill, outline and text colours from that value. The label
 * sets the width, so changing it also updates the layout.
 */
#include "staff_chip.h"

#include "core/paint/rounded_box.h"
#include "core/paint/shown_text.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal chipPaddingX = 16;
constexpr qreal chipPillHeight = 34;
constexpr int restingAlpha = 36;
constexpr int outlineAlpha = 70;
const TextLook chipLook { .size = 13.5, .weight = QFont::DemiBold };

// Mixes each channel in a straight line, alpha included: share 0 gives from, 1 gives to. Halfway
// from alpha 36 to 255 is about 145.
QColor blend(const QColor &from, const QColor &to, qreal share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
        mix(from.alphaF(), to.alphaF()));
}

} // namespace

StaffChip::StaffChip(const QString &label, std::function<void()> onPick, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , text(Paint::shownPart(label))
    , fill(this, 0)
{
    setTap(std::move(onPick));
    setSelected(false);
    // paintEvent reads the fill's value, so each frame of the animation has to ask for a repaint.
    fill.onFrame([this] { update(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StaffChip::setLabel(const QString &label)
{
    const QString shown = Paint::shownPart(label);
    // Compares the text as shown, so a label that looks the same costs no new layout or repaint.
    if (shown == text)
        return;
    text = shown;
    refreshSpokenName();
    updateGeometry();
    update();
}

void StaffChip::setChosen(bool chosen, Motion how)
{
    // The selected state changes at once and only the colour takes time. Reduced motion overrides
    // the caller's choice and jumps to the end.
    setSelected(chosen);
    fill.animateTo(chosen ? 1 : 0, fillDuration, Easing::standard, reduceMotion(ctx()) ? Motion::Instant : how);
}

QSize StaffChip::sizeHint() const
{
    // A pixel to spare each side of the label: the pill sits half a pixel in.
    return { int(std::ceil(chipLook.width(text) + chipPaddingX * 2)) + 2, height };
}

QColor StaffChip::focusRingColor() const { return Qt::white; }

void StaffChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &colors = this->colors();
    const qreal chosen = fill.value();
    // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps it sharp and
    // inside the widget.
    const QRectF pill(0.5, (height - chipPillHeight) / 2 + 0.5, width() - 1, chipPillHeight - 1);
    const QColor resting(255, 255, 255, restingAlpha);
    // Fades out as the fill turns white: alpha 70 at rest, 35 halfway, 0 when chosen.
    const QColor outline(255, 255, 255, int(outlineAlpha * (1 - chosen)));
    Paint::drawRoundedBox(painter, pill, chipPillHeight / 2, blend(resting, Qt::white, chosen), outline, 1);
    // The text goes from white to the primary colour while the pill goes white, so it stays
    // legible at both ends.
    drawTextLine(painter, pill.adjusted(chipPaddingX, 0, -chipPaddingX, 0), chipLook, text,
        blend(Qt::white, colors.primary, chosen), Qt::AlignHCenter);
    // The same rounded shape as the pill, so press feedback doesn't spill past its corners.
    QPainterPath shape;
    shape.addRoundedRect(pill, chipPillHeight / 2, chipPillHeight / 2);
    paintFeedback(painter, shape, QColor(255, 255, 255, 24));
}
