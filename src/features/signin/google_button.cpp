/*
 * Draws a button whose box is a function of one animated number: 0 is the full width, 1 a circle.
 * setBusy sets the target, and on every frame place() moves the two child views, the mark and the
 * spinner, to match boxRect() and labelRect(), while paintEvent draws the box and the label from
 * those same rectangles. The busy flag itself changes at once, so taps, the label and the mark
 * stop before the box has shrunk.
 */
#include "google_button.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_look.h"
#include "features/signin/google_g.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Google's own colours for its button, not the colour set's.
struct GoogleLook {
    QColor fill;
    QColor border;
    QColor ink;
};

GoogleLook lookFor(const TolloraColors &c)
{
    if (c.isDark)
        return { QColor::fromRgba(0xFF131314), QColor::fromRgba(0xFF8E918F), QColor::fromRgba(0xFFE3E3E3) };
    return { Qt::white, QColor::fromRgba(0xFF747775), QColor::fromRgba(0xFF1F1F1F) };
}

const TextLook googleLabelLook { .size = 16, .weight = QFont::DemiBold };
constexpr qreal sidePadding = 16;
constexpr qreal googleWashAlpha = 0.08;
// Measuring and painting share these flags, so the label wraps in the same places in both.
constexpr int labelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

qreal mix(qreal from, qreal to, qreal t) { return from + (to - from) * t; }

} // namespace

GoogleButton::GoogleButton(std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shrink(this, 0)
    , mark(new GoogleG(markSize, this))
    , spinner(new MiniLoader(spinnerSize, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTap([this, onTap = std::move(onTap)] {
        // `busy` is read at the tap, and an empty callback is skipped since calling one would
        // throw.
        if (!busy && onTap)
            onTap();
    });
    spinner->hide();
    shrink.onFrame([this] {
        place();
        update();
    });
}

void GoogleButton::setBusy(bool nowBusy, Motion how)
{
    // Repeating the current state leaves a running animation alone.
    if (busy == nowBusy)
        return;
    busy = nowBusy;
    mark->setVisible(!busy);
    spinner->setVisible(busy);
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    shrink.animateTo(busy ? 1 : 0, shrinkDuration, Easing::standard, how);
    place();
    update();
}

QString GoogleButton::label() const { return tr2(ctx(), u"Continue with Google"_s, u"Google দিয়ে চালিয়ে যান"_s); }

QString GoogleButton::spokenName() const { return label(); }

QSize GoogleButton::sizeHint() const
{
    const qreal row = markSize + markGap + googleLabelLook.width(label());
    return { int(std::ceil(row + 2 * sidePadding)), int(height) };
}

QSize GoogleButton::minimumSizeHint() const { return { int(height), int(height) }; }

QRectF GoogleButton::boxRect() const
{
    const qreal t = shrink.value();
    // At 354 wide and halfway, t = 0.5, the box is 204 wide and starts at 75.
    const qreal width = mix(qreal(this->width()), height, t);
    return { (this->width() - width) / 2, 0, width, height };
}

QRectF GoogleButton::labelRect() const
{
    const QRectF box = boxRect().adjusted(sidePadding, 0, -sidePadding, 0);
    // The padding, mark and gap together are wider than the circle, so the room would go below 0
    // there: 54 - 32 - 34 = -12.
    const qreal room = std::max<qreal>(0, box.width() - markSize - markGap);
    const qreal labelWidth
        = std::min(room, googleLabelLook.font().boundingRect(QRectF(0, 0, room, height), labelFlags, label()).width());
    // The mark, gap and label are centred as one row. In a box 354 wide with a label of 160, the
    // row is 194 wide and starts at 80, which puts the label at 114.
    const qreal left = box.center().x() - (markSize + markGap + labelWidth) / 2 + markSize + markGap;
    return { left, box.top(), labelWidth, box.height() };
}

void GoogleButton::place()
{
    const QRectF text = labelRect();
    mark->move(int(std::round(text.left() - markGap - markSize)), int(std::round((height - markSize) / 2)));
    const QPointF middle = boxRect().center();
    spinner->move(int(std::round(middle.x() - spinnerSize / 2.0)), int(std::round(middle.y() - spinnerSize / 2.0)));
}

bool GoogleButton::event(QEvent *event)
{
    const bool handled = PaintedControl::event(event);
    // The label's width moves the mark.
    if (event->type() == CtxChangeEvent::type())
        place();
    return handled;
}

void GoogleButton::resizeEvent(QResizeEvent *event)
{
    PaintedControl::resizeEvent(event);
    place();
}

void GoogleButton::paintEvent(QPaintEvent *)
{
    const GoogleLook look = lookFor(colors());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    // From 14 to 27, half the height, which makes the ends of the box round.
    const qreal corner = mix(radius, height / 2, shrink.value());
    QPainterPath shape;
    shape.addRoundedRect(box, corner, corner);
    painter.fillPath(shape, look.fill);
    painter.setPen(QPen(look.border, 1));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), corner - 0.5, corner - 0.5);
    // While busy the box stays bare under the spinner, with no feedback wash and no label.
    if (!busy) {
        QColor wash = look.ink;
        wash.setAlphaF(googleWashAlpha);
        paintFeedback(painter, shape, wash);
        painter.setPen(look.ink);
        Paint::drawTextInBox(painter, labelRect(), labelFlags, label(), googleLabelLook.font());
    }
}
