#pragma once

#include "core/layout/page_placeholder.h"

// The hotel's setup; its header offers `back` on phones.
class HotelSetupPage final : public PagePlaceholder {
public:
    explicit HotelSetupPage(std::function<void()> back, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("HotelSetupPage"), {}, std::move(back), nullptr, parent)
    { }
};
