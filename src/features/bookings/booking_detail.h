#pragma once

#include "core/layout/page_placeholder.h"

// The page of one booking.
class BookingDetailPage final : public PagePlaceholder {
public:
    explicit BookingDetailPage(const QString &bookingId, QWidget *parent = nullptr)
        : PagePlaceholder(
            QStringLiteral("BookingDetailPage"), { { QStringLiteral("id"), bookingId } }, {}, nullptr, parent)
    { }
};
