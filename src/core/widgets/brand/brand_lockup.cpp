/*
 * Lays out a logo and a wordmark for whatever width the widget gets. The static arrange holds all
 * the sizing rules; the size hint, the height for a width, the resize and the painting each derive
 * from it, so they agree. The logo is painted here, while the wordmark is a child widget that
 * resizeEvent places, scales or hides.
 */
#include "brand_lockup.h"

#include "core/widgets/brand/logo_image.h"
#include "core/widgets/brand/wordmark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// At size 20 the logo is 34 and the gap 8. A width of 100 leaves 58, so a name 80 wide is scaled
// to 0.725; below 92 the name goes, and below 34 the logo shrinks too. The threshold must stay
// above the logo and gap shares together, or the room for the name could reach zero or less.
BrandLockup::Arrangement BrandLockup::arrange(qreal size, std::optional<qreal> width, qreal nameWidth)
{
    const qreal logo = logoShare * size;
    if (width && *width < nominalShare * size)
        return { std::min(*width, logo), false, 0 };
    const qreal room = width ? *width - logo - gapShare * size : nameWidth;
    return { logo, true, nameWidth > 0 ? std::min(1.0, room / nameWidth) : 1 };
}

BrandLockup::BrandLockup(qreal size, bool onDark, QWidget *parent)
    : QWidget(parent)
    , nameSize(size)
    , name(new Wordmark(size, onDark, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

BrandLockup::Arrangement BrandLockup::arrangement() const
{
    return arrange(nameSize, width(), name->naturalSize().width());
}

QRectF BrandLockup::logoRect() const
{
    const qreal side = arrangement().logoSide;
    return { 0, (height() - side) / 2, side, side };
}

QSize BrandLockup::sizeHint() const
{
    // No width limit here, so the name counts at full scale.
    const Arrangement full = arrange(nameSize, std::nullopt, name->naturalSize().width());
    const qreal rowWidth = full.logoSide + gapShare * nameSize + name->naturalSize().width();
    return { int(std::ceil(rowWidth)), int(std::ceil(full.logoSide)) };
}

int BrandLockup::heightForWidth(int width) const
{
    return int(std::ceil(arrange(nameSize, width, name->naturalSize().width()).logoSide));
}

void BrandLockup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Arrangement now = arrangement();
    name->setVisible(now.showsName);
    if (!now.showsName)
        return;
    // The wordmark scales itself down to the box it is given; the row is as narrow as it can be.
    const QSizeF natural = name->naturalSize();
    const QSizeF shown = natural * now.nameScale;
    const qreal left = now.logoSide + gapShare * nameSize;
    // Rounded outwards to whole pixels, so the box is not smaller than the scaled wordmark.
    name->setGeometry(QRectF(left, (height() - shown.height()) / 2, shown.width(), shown.height()).toAlignedRect());
}

void BrandLockup::paintEvent(QPaintEvent *)
{
    const QRectF logo = logoRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pixmap is requested for the screen's pixel ratio, to stay sharp on dense displays.
    painter.drawPixmap(logo.topLeft(), LogoImage::pixmap(logo.width(), devicePixelRatioF()));
}
