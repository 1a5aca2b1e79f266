#pragma once

#include "core/layout/page_placeholder.h"

// The room calendar.
class CalendarPage final : public PagePlaceholder {
public:
    explicit CalendarPage(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("CalendarPage"), {}, {}, nullptr, parent)
    { }
};
