#pragma once

#include "core/layout/page_placeholder.h"

class ProviderContainer;
class Router;

// The first page of every start, at "/".
class SplashScreen final : public PagePlaceholder {
public:
    SplashScreen(ProviderContainer &, Router &, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("SplashScreen"), {}, {}, nullptr, parent)
    { }
};
