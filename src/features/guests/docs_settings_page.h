#pragma once

#include "core/layout/page_placeholder.h"

// Where guests' ID photos are kept; its header always offers `back`.
class DocsSettingsPage final : public PagePlaceholder {
public:
    explicit DocsSettingsPage(std::function<void()> back, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("DocsSettingsPage"), {}, std::move(back), nullptr, parent)
    { }
};
