#pragma once

#include "core/layout/page_placeholder.h"

class ProviderContainer;
class Router;

// For a signed-in user who belongs to no hotel, at "/not-added".
class NotAddedScreen final : public PagePlaceholder {
public:
    NotAddedScreen(ProviderContainer &, Router &, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("NotAddedScreen"), {}, {}, nullptr, parent)
    { }
};
