#pragma once

#include "core/layout/page_placeholder.h"

// The history page, of one person (`who`, shown as `name`) or of everyone; its header offers
// `back` on phones.
class ActivityScreen final : public PagePlaceholder {
public:
    ActivityScreen(std::function<void()> back, const std::optional<QString> &who, const std::optional<QString> &name,
        QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("ActivityScreen"),
            { { QStringLiteral("who"), shown(who) }, { QStringLiteral("name"), shown(name) } }, std::move(back),
            nullptr, parent)
    { }
};
