/*
 * Sizes, paints and speaks a pill button that eases between a plain and a selected look. One
 * animated value, 0 for plain and 1 for selected, drives the fill and the outline: setChosen
 * starts it, each frame asks for a repaint, and paintEvent reads where it stands. sizeHint and
 * paintEvent use the same side, gap and icon measures, so a change to one has to be made in the
 * other.
 */
#include "band_pill.h"

#include "core/layout/screen_size.h"
#include "core/motion/easing.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds lookTime { 200 };
constexpr qreal iconSize = 16;
constexpr qreal gap = 6;
constexpr qreal side = 14;
constexpr qreal additionAlpha = 0xC7;

// Straight-line blend of each channel, alpha too: t 0 gives a, t 1 gives b. Halfway from alpha 36
// to 255 is about 145.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

// The look starts at its end value, so a new pill that is already selected appears so without
// easing.
BandPill::BandPill(Label label, bool selected, bool compact, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , label(std::move(label))
    , compact(compact)
    , look(this, selected ? 1 : 0)
{
    look.onFrame([this] { update(); });
    setTap(std::move(onTap));
    setSelected(selected);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void BandPill::setChosen(bool chosen)
{
    // A repeated call with the same state leaves a running ease alone.
    if (chosen == isSelected())
        return;
    setSelected(chosen);
    look.animateTo(chosen ? 1 : 0, lookTime, Easing::standard, Motion::Animated);
}

qreal BandPill::minimumHeight() const { return ScreenSizeX::tapHeight(ctx(), compact ? 34 : 40); }

QSize BandPill::sizeHint() const
{
    // Measured in bold whatever the state, so selecting the pill does not change the width it asks
    // for.
    const TextLook text { .size = textSize(), .weight = QFont::Bold };
    qreal width = text.width(label.text) + 2 * side;
    if (!label.icon.isEmpty())
        width += iconSize + gap;
    if (!label.addition.isEmpty())
        width += TextLook { .size = textSize() - 2, .weight = QFont::DemiBold }.width(u"  "_s + label.addition);
    // Rounded up with a pixel to spare: 80.2 becomes 82.
    return { int(std::ceil(width)) + 1, int(std::ceil(minimumHeight())) };
}

QString BandPill::spokenName() const
{
    return label.addition.isEmpty() ? label.text : label.text + u", "_s + label.addition;
}

bool BandPill::event(QEvent *event)
{
    // The height comes from the context, so the layout has to ask for the size again once the pill
    // is shown or its context changes.
    if (event->type() == QEvent::Show || event->type() == CtxChangeEvent::type())
        updateGeometry();
    return PaintedControl::event(event);
}

void BandPill::paintEvent(QPaintEvent *)
{
    const qreal t = look.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the one-pixel outline inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(shape, mix(QColor(255, 255, 255, 0x24), QColor::fromRgba(selectedFill), t));
    // The outline fades as the fill grows: alpha 64 when plain, 32 halfway, 0 when selected.
    painter.strokePath(shape, QPen(QColor(255, 255, 255, int(0x40 * (1 - t))), 1));
    paintFeedback(painter, shape, QColor(255, 255, 255, int(255 * 0.12)));
    // The weight follows the state at once; only the colours ease.
    const TextLook text { .size = textSize(), .weight = isSelected() ? QFont::Bold : QFont::DemiBold };
    const TextLook small { .size = textSize() - 2, .weight = QFont::DemiBold };
    const QString addition = label.addition.isEmpty() ? QString() : u"  "_s + label.addition;
    qreal x = side;
    if (!label.icon.isEmpty()) {
        Icon::paint(painter, QRectF(x, box.center().y() - iconSize / 2, iconSize, iconSize), label.icon, Qt::white,
            iconSize);
        x += iconSize + gap;
    }
    // The addition's width is set aside first, so a narrow pill shortens the label's space. At
    // width 200 with no icon and an addition of 50, the label may use 200 - 14 - 14 - 50 = 122.
    const qreal room = std::max<qreal>(0, width() - side - x - small.width(addition));
    const qreal words = std::min(text.width(label.text), room);
    drawTextLine(painter, QRectF(x, 0, words, height()), text, label.text, Qt::white);
    if (!addition.isEmpty())
        drawTextLine(painter, QRectF(x + words, 0, small.width(addition) + 1, height()), small, addition,
            QColor(255, 255, 255, int(additionAlpha)));
}
