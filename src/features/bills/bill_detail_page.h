#pragma once

#include "core/layout/page_placeholder.h"

// The page of one bill.
class BillDetailPage final : public PagePlaceholder {
public:
    explicit BillDetailPage(const QString &billId, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("BillDetailPage"), { { QStringLiteral("id"), billId } }, {}, nullptr, parent)
    { }
};
