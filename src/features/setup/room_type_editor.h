#pragma once
// What the setup page opens for room types and seasons. A plain header for the openers: it
// carries QCoro tasks.

#include "features/setup/setup_data/setup_drafts.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ProviderContainer;
class QWidget;

// Opens the room type editor for `type`, or for a new type started from `preset`; completes when
// it closes. `showRooms` is run with the type's id for the editor's "Show these rooms".
QCoro::Task<> openRoomTypeEditor(ProviderContainer &container, QWidget *context, std::optional<RoomType> type,
    std::optional<RoomTypeDraft> preset, std::function<void(const QString &)> showRooms);

// Opens the season editor for `season`, or for a new season; completes when it closes.
QCoro::Task<> openSeasonEditor(ProviderContainer &container, QWidget *context, std::optional<Season> season);
