#pragma once

#include "core/layout/page_placeholder.h"

// The staff and their roles; its header offers `back` on phones.
class TeamScreen final : public PagePlaceholder {
public:
    explicit TeamScreen(std::function<void()> back, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("TeamScreen"), {}, std::move(back), nullptr, parent)
    { }
};
