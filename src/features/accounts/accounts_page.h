#pragma once

#include "core/layout/page_placeholder.h"
#include "features/accounts/acc_tab.h"

// The accounts page on one section; `ledgerId` opens a statement (with stmt), `voucherId` one
// entry (with day).
class AccountsPage final : public PagePlaceholder {
public:
    AccountsPage(AccTab tab, const std::optional<QString> &ledgerId, const std::optional<QString> &voucherId,
        QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("AccountsPage"),
            { { QStringLiteral("tab"), tab.name() }, { QStringLiteral("ledgerId"), shown(ledgerId) },
                { QStringLiteral("voucherId"), shown(voucherId) } },
            {}, nullptr, parent)
    { }
};
