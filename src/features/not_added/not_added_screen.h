#pragma once

#include "core/layout/page_placeholder.h"

// For a signed-in user who belongs to no hotel, at "/not-added".
class NotAddedScreen final : public PagePlaceholder {
public:
    explicit NotAddedScreen(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("NotAddedScreen"), {}, {}, nullptr, parent)
    { }
};
