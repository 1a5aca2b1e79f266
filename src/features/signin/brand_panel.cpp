#include "brand_panel.h"

BrandPanel::BrandPanel(ProviderContainer &, QWidget *parent)
    : QWidget(parent)
{ }

PhoneHeadline::PhoneHeadline(QWidget *parent)
    : QWidget(parent)
{ }

DemoLink::DemoLink(ProviderContainer &, QWidget *parent)
    : QWidget(parent)
{ }
