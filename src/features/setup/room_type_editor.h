#pragma once
// What the setup page opens for room types and seasons. A plain header for the openers: it
// carries QCoro tasks. Until the season editor lands its opener is the smallest stand-in:
// nothing opens and the page carries on as after a dismissed panel.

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

inline QCoro::Task<> openSeasonEditor(ProviderContainer &, QWidget *, std::optional<Season>) { co_return; }
