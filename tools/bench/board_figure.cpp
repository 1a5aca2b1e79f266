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
#include <QJsonDocument>
#include <QLayout>
#include <QPainter>
#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int width = 1280;

// A desktop window standing under its root, offscreen or on the X display where the bench
// runs on one.
struct BoardWindow {
    explicit BoardWindow(bool reduceMotion)
    {
        new CtxRoot(&widget, Ctx { .width = width, .reduceMotion = reduceMotion });
        if (QGuiApplication::platformName() == u"offscreen"_s)
            widget.setAttribute(Qt::WA_DontShowOnScreen);
        widget.resize(width, height);
        widget.show();
    }

    static constexpr int height = 900;
    QWidget widget;
};

// The board page of `rooms` rooms shown in the window with its board read. With a gate, the
// board's answer is read only once the gate's future finishes, and the page stands waiting for it
// until then, as while its request runs.
struct BoardBench {
    BoardBench(BoardWindow &window, int rooms, std::optional<QFuture<void>> gate = std::nullopt)
        : answer(QJsonDocument(boardAnswer(rooms)).toJson(QJsonDocument::Compact))
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList { u"rooms.clean"_s }); }),
              setupProvider.overrideWith([rooms] { return std::make_unique<FixedSetup>(boardSetup(rooms)); }),
              boardProvider.overrideWith([this, gate](Ref &) -> QCoro::Task<BoardData> {
                  if (gate)
                      co_await *gate;
                  co_return BoardData::fromJson(QJsonDocument::fromJson(answer).object());
              }) })
        , page(new RoomBoardPage(container, *router, &window.widget))
    {
        page->resize(window.widget.size());
        page->show();
        runFor(settleTime);
    }

    ~BoardBench() { delete page; }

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

    static constexpr auto settleTime = 300ms;
    // The answer as the service sends it.
    const QByteArray answer;
    ProviderContainer container;
    const std::unique_ptr<Router> router = standingRouter(u"/app/rooms"_s);
    RoomBoardPage *page;
    QImage target { width, BoardWindow::height, QImage::Format_ARGB32_Premultiplied };
    bool filtered = false;
};

// Tells when a floor of tiles is first painted: the frame in which the rooms show.
class FloorPainted final : public QObject {
public:
    FloorPainted() { qApp->installEventFilter(this); }

    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<FloorTiles *>(watched))
            seen = true;
        return false;
    }
};

// From the board's answer in hand to the first frame showing its rooms, in milliseconds: the
// answer read from its text, the page built on it, laid out and painted. The window stands
// from one run to the next, as the program's does when the board opens.
double openAndPaint(BoardWindow &window, int rooms)
{
    QPromise<void> gate;
    gate.start();
    BoardBench bench(window, rooms, gate.future());
    const FloorPainted painted;
    QElapsedTimer clock;
    clock.start();
    gate.finish();
    // The frame ends within the turn of the event loop that paints the floors.
    if (!spinUntil([&] { return painted.seen; }, 10s))
        throw std::runtime_error("the board did not show its rooms");
    return double(clock.nsecsElapsed()) / 1e6;
}

const QString boardIdle = u"idle.cpu.board"_s;
const QString boardIdleOnDisplay = u"idle.cpu.board.x11"_s;
constexpr int idleRooms = 200;
constexpr auto boardIdleSpan = 10s;

QList<double> boardIdleShares(const RunPlan &plan, std::optional<qint64> alsoCounted)
{
    BoardWindow window(false);
    BoardBench bench(window, idleRooms);
    // The chip pulses as on a desk whose live connection is up.
    bench.page->findChild<LivePulse *>()->setLive(true, QColor::fromRgba(LiveChip::green));
    return repeat(plan, [&] { return cpuShareWhileIdle(boardIdleSpan, alsoCounted); });
}

} // namespace

QList<FigureLine> measureBoardLayout(const RunPlan &plan)
{
    QList<FigureLine> lines;
    BoardWindow window(true);
    for (const int rooms : { 500, 1000 }) {
        BoardBench bench(window, rooms);
        lines << summarise(u"board.layout_paint.%1"_s.arg(rooms), u"ms"_s, repeat(plan, [&] { return bench.updateLayOutAndPaint(); }));
    }
    return lines;
}

QList<FigureLine> measureBoardOpen(const RunPlan &plan)
{
    constexpr int rooms = 500;
    BoardWindow window(true);
    return { summarise(u"board.open.%1"_s.arg(rooms), u"ms"_s, repeat(plan, [&] { return openAndPaint(window, rooms); })) };
}

QList<FigureLine> measureBoardIdle(const RunPlan &plan) { return { summarise(boardIdle, u"%"_s, valuesInside(boardIdle, plan)) }; }

QList<double> boardIdleInside(const RunPlan &plan) { return boardIdleShares(plan, std::nullopt); }

QList<FigureLine> measureBoardIdleOnDisplay(const RunPlan &plan)
{
    return { summarise(boardIdleOnDisplay, u"%"_s, valuesInside(boardIdleOnDisplay, plan)) };
}

QList<double> boardIdleOnDisplayInside(const RunPlan &plan) { return boardIdleShares(plan, foundXServerPid()); }
