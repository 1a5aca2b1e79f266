#pragma once

#include "core/layout/page_placeholder.h"

// The bookings list; `open` is the booking shown beside it.
class BookingsPage final : public PagePlaceholder {
public:
    BookingsPage(const QString &tab, const std::optional<QString> &open, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("BookingsPage"),
            { { QStringLiteral("tab"), tab }, { QStringLiteral("open"), shown(open) } }, {}, nullptr, parent)
    { }
};
