#include "board_figure.h"

#include "bench_state.h"
#include "board_answer.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "features/frontdesk/board_page.h"
#include "features/frontdesk/frontdesk_widgets/floor_tiles.h"
#include "features/frontdesk/frontdesk_widgets/live_chip.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "inside_run.h"
#include "process_use.h"
#include "standing_router.h"
#include "wait.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int width = 1280;

// The board page of `rooms` rooms on a desktop window, shown with its board read: offscreen, or
// on the X display where the bench runs on one.
enum class Settle { Wait, No };

struct BoardBench {
    explicit BoardBench(int rooms, bool reduceMotion = true, Settle settle = Settle::Wait)
        : container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
            currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList { u"rooms.clean"_s }); }),
            setupProvider.overrideWith([rooms] { return std::make_unique<FixedSetup>(boardSetup(rooms)); }),
            boardProvider.overrideWith(
                [rooms](Ref &) -> QCoro::Task<BoardData> { co_return BoardData::fromJson(boardAnswer(rooms)); }) })
    {
        new CtxRoot(&window, Ctx { .width = width, .reduceMotion = reduceMotion });
        if (QGuiApplication::platformName() == u"offscreen"_s)
            window.setAttribute(Qt::WA_DontShowOnScreen);
        page = new RoomBoardPage(container, *router, &window);
        window.resize(width, height);
        page->resize(width, height);
        window.show();
        if (settle == Settle::Wait)
            runFor(settleTime);
    }

    // The rooms are on screen, not only built: a layout shows the blocks it was given on the
    // next turn of the event loop, and a frame painted before that has no room on it.
    bool boardShown() const
    {
        const QList<FloorTiles *> floors = page->findChildren<FloorTiles *>();
        return !floors.isEmpty()
            && std::all_of(floors.cbegin(), floors.cend(), [](const FloorTiles *floor) { return floor->isVisible(); });
    }

    // The filter turned to or from "free" (every tile takes its new look in place), the page's
    // layouts run again (the floors keep their measures, as a filter leaves the tiles' heights)
    // and the page painted, in milliseconds. The window keeps its size: a new
    // width also redraws the tall board card's shadow, which is the card's cost, not the board's.
    double updateLayOutAndPaint()
    {
        QElapsedTimer clock;
        clock.start();
        filtered = !filtered;
        container.notifier(boardFilterProvider).set(filtered ? u"free"_s : u"all"_s);
        container.flush();
        // The page takes the new filter; the window's own repaint stays queued, so the frame is
        // painted once, below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        for (FloorTiles *floor : page->findChildren<FloorTiles *>())
            floor->updateGeometry();
        page->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QPainter painter(&target);
        page->render(&painter);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    static constexpr int height = 900;
    static constexpr auto settleTime = 300ms;
    ProviderContainer container;
    const std::unique_ptr<Router> router = standingRouter(u"/app/rooms"_s);
    QWidget window;
    RoomBoardPage *page = nullptr;
    QImage target { width, height, QImage::Format_ARGB32_Premultiplied };
    bool filtered = false;
};

// The page of `rooms` rooms built on an answer read from its JSON, its floors laid out and its
// first frame painted, in milliseconds.
double openAndPaint(int rooms)
{
    QElapsedTimer clock;
    clock.start();
    BoardBench bench(rooms, true, Settle::No);
    if (!spinUntil([&] { return bench.boardShown(); }, 10s))
        throw std::runtime_error("the board did not show its rooms");
    // The blocks just shown ask their layouts to run again; the frame is painted once they have.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter painter(&bench.target);
    bench.page->render(&painter);
    return double(clock.nsecsElapsed()) / 1e6;
}

const QString boardIdle = u"idle.cpu.board"_s;
const QString boardIdleOnDisplay = u"idle.cpu.board.x11"_s;
constexpr int idleRooms = 200;
constexpr auto boardIdleSpan = 10s;

QList<double> boardIdleShares(const RunPlan &plan, std::optional<qint64> alsoCounted)
{
    BoardBench bench(idleRooms, false);
    // The chip pulses as on a desk whose live connection is up.
    bench.page->findChild<LivePulse *>()->setLive(true, QColor::fromRgba(LiveChip::green));
    return repeat(plan, [&] { return cpuShareWhileIdle(boardIdleSpan, alsoCounted); });
}

} // namespace

QList<FigureLine> measureBoardLayout(const RunPlan &plan)
{
    QList<FigureLine> lines;
    for (const int rooms : { 500, 1000 }) {
        BoardBench bench(rooms);
        lines << summarise(u"board.layout_paint.%1"_s.arg(rooms), u"ms"_s, repeat(plan, [&] { return bench.updateLayOutAndPaint(); }));
    }
    return lines;
}

QList<FigureLine> measureBoardOpen(const RunPlan &plan)
{
    constexpr int rooms = 500;
    return { summarise(u"board.open.%1"_s.arg(rooms), u"ms"_s, repeat(plan, [] { return openAndPaint(rooms); })) };
}

QList<FigureLine> measureBoardIdle(const RunPlan &plan) { return { summarise(boardIdle, u"%"_s, valuesInside(boardIdle, plan)) }; }

QList<double> boardIdleInside(const RunPlan &plan) { return boardIdleShares(plan, std::nullopt); }

QList<FigureLine> measureBoardIdleOnDisplay(const RunPlan &plan)
{
    return { summarise(boardIdleOnDisplay, u"%"_s, valuesInside(boardIdleOnDisplay, plan)) };
}

QList<double> boardIdleOnDisplayInside(const RunPlan &plan) { return boardIdleShares(plan, foundXServerPid()); }
