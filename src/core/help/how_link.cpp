/*
 * Draws a tinted pill with an icon and one line of text, and opens its guide on a tap. The text
 * comes from a function of the context, called anew for measuring, painting and the spoken name,
 * so all three follow the language. The sizes and the painting use the same padding, icon size and
 * gap and must change together.
 */
#include "how_link.h"

#include "core/help/help.h"
#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString helpIcon = u"help_outline"_s;
// The press and hover wash: the link's own ink, faintly.
constexpr qreal howWashAlpha = 0.1;

} // namespace

// A fixed text is wrapped in a function that ignores the context, so it stays the same in both
// languages.
HowLink::HowLink(ProviderContainer &container, const QString &slug, const QString &text, QWidget *parent)
    : HowLink(container, slug, [text](const Ctx &) { return text; }, parent)
{ }

HowLink::HowLink(ProviderContainer &container, const QString &slug, Words words, QWidget *parent)
    : PaintedControl(QAccessible::Link, parent)
    , guide(slug)
    , words(std::move(words))
{
    setObjectName(u"how-"_s + slug);
    // The link may be squeezed below its size hint but does not grow beyond it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setTap([this, &container] { Help::open(container, this, guide); });
}

QSize HowLink::sizeHint() const
{
    // Measured with a context meant for measuring, while painting reads the current one.
    const qreal width = padding.left() + iconSize + gap + look.width(words(Ctx::forMeasuring(this))) + padding.right();
    // The taller of text line and icon decides, so the pill is at least 6 + 17 + 6 = 29 high.
    const qreal height = padding.top() + std::max(look.lineBox(), iconSize) + padding.bottom();
    return { int(std::ceil(width)), int(std::ceil(height)) };
}

QSize HowLink::minimumSizeHint() const
{
    // The text may shrink away; the icon stays.
    return { int(std::ceil(padding.left() + iconSize + padding.right())), sizeHint().height() };
}

void HowLink::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QPainterPath shape;
    // A radius of half the height makes the ends full half circles at any height.
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(shape, c.blueSoft);
    QColor wash = c.blueInk;
    wash.setAlphaF(howWashAlpha);
    paintFeedback(painter, shape, wash);

    const QRectF content = box.marginsRemoved(padding);
    Icon::paint(painter, QRectF(content.left(), content.center().y() - iconSize / 2, iconSize, iconSize), helpIcon,
        c.blueInk, iconSize);
    // The text starts 17 + 6 = 23 after the icon's left edge, which is 34 from the edge of the
    // pill.
    drawTextLine(painter, content.adjusted(iconSize + gap, 0, 0, 0), look, text(), c.blueInk);
}
