#pragma once
// The setup page's own blocks: the loading placeholders, the read-only notice and the first-time
// guide with its quick room-type picks.

#include "features/setup/setup_data/setup_drafts.h"

#include <functional>
#include <optional>

class QWidget;
struct Ctx;

QWidget *setupSkeleton(const Ctx &ctx);
QWidget *viewOnlyNotice(const Ctx &ctx);

struct FirstTimeActions {
    std::function<void(std::optional<RoomTypeDraft>)> newType;
    std::function<void()> openDetails;
};

QWidget *firstTimeGuide(const Ctx &ctx, bool canEdit, FirstTimeActions actions);
