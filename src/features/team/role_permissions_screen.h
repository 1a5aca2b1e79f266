#pragma once

#include "core/layout/page_placeholder.h"
#include "features/team/team_role.h"

// The permissions of one role; its header always offers `back`.
class RolePermissionsScreen final : public PagePlaceholder {
public:
    RolePermissionsScreen(const TeamRole &role, std::function<void()> back, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("RolePermissionsScreen"),
            { { QStringLiteral("role"), role.name() + QStringLiteral(" (") + role.id() + QLatin1Char(')') } },
            std::move(back), nullptr, parent)
    { }
};
