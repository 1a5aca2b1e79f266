#include "brand_panel.h"

BrandPanel::BrandPanel(ProviderContainer &, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("brand-panel"));
}
