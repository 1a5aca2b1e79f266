#pragma once

#include "core/layout/page_placeholder.h"

// The settings page.
class SettingsPage final : public PagePlaceholder {
public:
    explicit SettingsPage(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("SettingsPage"), {}, {}, nullptr, parent)
    { }
};
