#pragma once
// The room board at "/app/rooms": every room of the open hotel by floor, coloured by its state,
// with the state chips, the warnings about today's arrivals and missing IDs, the state legend
// and, by screen class, today's lists under the board (tablet) or the room's or today's panel
// beside it (desktop). It follows the service live: rooms named by a change notice flash for
// 1600 ms, and every minute the hotel clock moves the states on without reading the service.
// Tiles, rows and chips are kept across answers and updated in place.

#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_data.h"
#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <chrono>
#include <memory>

class BoardRow;
class BoardTile;
class ChipStrip;
class PageHeader;
class PhoneTile;
class ProviderContainer;
class QStackedLayout;
class QVBoxLayout;
class Router;
class ShellPage;
class Timer;
class ViewSwitch;

class RoomBoardPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;
    static constexpr int sideWidth = 372;
    static constexpr int cellWidth = 112;
    static constexpr int cellGap = 10;
    static constexpr int phoneColumns = 4;
    static constexpr std::chrono::milliseconds flashFor { 1600 };
    static constexpr std::chrono::seconds minute { 60 };
    static constexpr std::chrono::milliseconds crossFade { 220 };

    RoomBoardPage(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~RoomBoardPage() override;

    // The room whose panel stands beside the board on desktops.
    std::optional<QString> picked() const { return pickedRoom; }
    const QSet<QString> &flashing() const { return flashingRooms; }
    // The hotel's clock as the page judges states now.
    QDateTime now() const;
    ShellPage *frame() const { return page; }
    // How many times the page was drawn from data (tests count the minute ticks).
    int renders() const { return renderCount; }

    // Flashes the rooms until 1600 ms after the last call; nothing for none or under reduced motion.
    void flashRooms(const QStringList &roomIds);

protected:
    bool event(QEvent *event) override;

private:
    struct Inputs;
    struct Body;

    void follow(const std::optional<QString> &hotelId);
    void draw();
    void renderHeader();
    void renderBoard(const BoardData &board, const SetupData &setup);
    void showMessage(QWidget *card);
    void open(const BoardRoom &room);
    void retry();

    ProviderContainer &container;
    Router &router;
    std::unique_ptr<Inputs> inputs;
    std::unique_ptr<Body> body;
    PageHeader *header;
    ShellPage *page;
    QWidget *content;
    QVBoxLayout *column;
    std::unique_ptr<Timer> minuteTimer;
    std::unique_ptr<Timer> flashTimer;
    std::optional<QString> pickedRoom;
    QSet<QString> flashingRooms;
    int renderCount = 0;
    bool built = false;
    bool entered = false;
    OncePerTurn redraw { this, [this] { draw(); } };
};

// Shows the panel of one board room in a sheet on phones, at the right edge elsewhere; the
// panel follows the board. Completes when it closes.
QCoro::Task<> openRoomSheet(ProviderContainer &container, Router &router, QWidget *context, QString roomId);
