#pragma once
// The panel of one board room: its badge, type and state, the facts of its stay or its wait, and
// the actions its case and the user's rights allow. It keeps no state: the board page builds it
// again from each board answer, so it follows other desks' changes.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <QWidget>

#include <functional>

class ProviderContainer;
class Router;
class SetupData;

class RoomPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int headGap = 14;
    static constexpr int actionGap = 8;
    static constexpr int buttonHeight = 44;

    // `onClose`: shows a close button that runs it.
    RoomPanel(ProviderContainer &container, Router &router, const BoardData &board, const BoardRoom &room,
        const SetupData &setup, const QDateTime &at, std::function<void()> onClose = {}, QWidget *parent = nullptr);
};
