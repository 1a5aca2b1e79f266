#pragma once

#include "core/layout/page_placeholder.h"

// The room board of the front desk.
class RoomBoardPage final : public PagePlaceholder {
public:
    explicit RoomBoardPage(QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("RoomBoardPage"), {}, {}, nullptr, parent)
    { }
};
