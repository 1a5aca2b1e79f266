#pragma once

#include "core/layout/page_placeholder.h"

// The hotel chooser, at "/hotels".
class ChooseHotelScreen final : public PagePlaceholder {
public:
    explicit ChooseHotelScreen(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("ChooseHotelScreen"), {}, {}, nullptr, parent)
    { }
};
