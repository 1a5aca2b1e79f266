#pragma once
// What the setup page opens for room types and seasons. Until those editors land these are
// their smallest stand-ins: nothing opens and the page carries on as after a dismissed panel.

#include "features/setup/setup_data/setup_drafts.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ProviderContainer;
class QWidget;

// `showRooms` is run with the type's id for the editor's "Show these rooms".
inline QCoro::Task<> openRoomTypeEditor(ProviderContainer &, QWidget *, std::optional<RoomType>,
    std::optional<RoomTypeDraft>, std::function<void(const QString &)>)
{
    co_return;
}

inline QCoro::Task<> openSeasonEditor(ProviderContainer &, QWidget *, std::optional<Season>) { co_return; }
