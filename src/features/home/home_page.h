#pragma once

#include "core/layout/page_placeholder.h"

// The home page of the open hotel.
class HomePage final : public PagePlaceholder {
public:
    explicit HomePage(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("HomePage"), {}, {}, nullptr, parent)
    { }
};
