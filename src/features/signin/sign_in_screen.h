#pragma once

#include "core/layout/page_placeholder.h"

class ProviderContainer;
class Router;

// The sign-in page, at "/signin".
class SignInScreen final : public PagePlaceholder {
public:
    SignInScreen(ProviderContainer &, Router &, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("SignInScreen"), {}, {}, nullptr, parent)
    { }
};
