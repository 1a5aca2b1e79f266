/*
 * Paints a pill-shaped text button from its icon, label and feedback wash. The size and the
 * painting share the same paddings and the same label(), so the two must change together.
 */
#include "dev_sign_in_button.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook labelLook { .size = 14, .weight = QFont::DemiBold };
const QString flask = u"science"_s;
constexpr qreal padding = 12;
constexpr qreal gap = 8;
constexpr qreal washAlpha = 0.08;

} // namespace

DevSignInButton::DevSignInButton(std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
{
    setTap(std::move(onTap));
    // Fixed both ways, so a layout gives it exactly sizeHint().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString DevSignInButton::label() const { return tr2(ctx(), u"Test sign-in"_s, u"টেস্ট লগ-ইন"_s); }

QSize DevSignInButton::sizeHint() const
{
    // Rounded up so the label is not cut: 24 of padding, 18 of icon, 8 of gap and a label 82.4
    // wide make 133.
    return { int(std::ceil(2 * padding + iconSize + gap + labelLook.width(label()))), int(height) };
}

void DevSignInButton::paintEvent(QPaintEvent *)
{
    const QColor ink = colors().link;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half the height as radius, 20 of 40, makes the ends round.
    shape.addRoundedRect(QRectF(rect()), height / 2, height / 2);
    QColor wash = ink;
    wash.setAlphaF(washAlpha);
    paintFeedback(painter, shape, wash);
    const QRectF inner = QRectF(rect()).adjusted(padding, 0, -padding, 0);
    Icon::paint(painter, QRectF(inner.left(), (height - iconSize) / 2, iconSize, iconSize), flask, ink, iconSize);
    // The label starts 38 from the left: 12 of padding, 18 of icon and 8 of gap.
    drawTextLine(painter, inner.adjusted(iconSize + gap, 0, 0, 0), labelLook, label(), ink);
}
