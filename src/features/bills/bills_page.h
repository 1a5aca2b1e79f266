#pragma once

#include "core/layout/page_placeholder.h"

// The bills page, on its dues when `dues`; `open` is the bill shown beside the list.
class BillsPage final : public PagePlaceholder {
public:
    BillsPage(bool dues, const std::optional<QString> &open, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("BillsPage"),
            { { QStringLiteral("dues"), shown(dues) }, { QStringLiteral("open"), shown(open) } }, {}, nullptr, parent)
    { }
};
