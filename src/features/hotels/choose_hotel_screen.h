#pragma once

#include "core/layout/page_placeholder.h"

class ProviderContainer;
class Router;

// The hotel chooser, at "/hotels".
class ChooseHotelScreen final : public PagePlaceholder {
public:
    ChooseHotelScreen(ProviderContainer &, Router &, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("ChooseHotelScreen"), {}, {}, nullptr, parent)
    { }
};
