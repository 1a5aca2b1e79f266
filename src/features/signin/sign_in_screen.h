#pragma once

#include "core/layout/page_placeholder.h"

// The sign-in page, at "/signin".
class SignInScreen final : public PagePlaceholder {
public:
    explicit SignInScreen(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("SignInScreen"), {}, {}, nullptr, parent)
    { }
};
