/*
 * Fills its whole rectangle with a translucent page colour and leaves the loader to a centring
 * layout.
 */
#include "loader_overlay.h"

#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"

#include <QPainter>
#include <QVBoxLayout>

LoaderOverlay::LoaderOverlay(const QString &message, QWidget *parent)
    : QWidget(parent)
    , brandLoader(new BrandLoader(loaderSize, message))
{
    // Clicks on the veil stop here, not in whatever holds it.
    setAttribute(Qt::WA_NoMousePropagation);
    // The loader was made without a parent; adding it to this layout makes the overlay its owner.
    auto *centre = new QVBoxLayout(this);
    centre->addWidget(brandLoader, 0, Qt::AlignCenter);
}

void LoaderOverlay::paintEvent(QPaintEvent *)
{
    QColor veil = Ctx::of(this).colors.page;
    // Multiplied, so a page colour that is already translucent stays proportionally so: alpha 0.5
    // becomes 0.39.
    veil.setAlphaF(veil.alphaF() * pageOpacity);
    QPainter(this).fillRect(rect(), veil);
}
