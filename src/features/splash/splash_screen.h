#pragma once

#include "core/layout/page_placeholder.h"

// The first page of every start, at "/".
class SplashScreen final : public PagePlaceholder {
public:
    explicit SplashScreen(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("SplashScreen"), {}, {}, nullptr, parent)
    { }
};
