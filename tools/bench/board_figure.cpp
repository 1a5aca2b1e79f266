#include "board_figure.h"

#include "bench_state.h"
#include "booking_json.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/rooms/auto_grid.h"
#include "features/frontdesk/board_page.h"
#include "features/frontdesk/frontdesk_widgets/live_chip.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_state.h"
#include "inside_run.h"
#include "process_use.h"
#include "wait.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int roomsPerFloor = 50;
constexpr int width = 1280;

// Rooms 1 to `rooms`, fifty to a floor, in every state in turn.
QJsonObject boardOf(int rooms)
{
    static const QStringList states { u"free"_s, u"arriving"_s, u"staying"_s, u"clean"_s, u"repair"_s };
    QJsonArray list;
    for (int n = 0; n < rooms; ++n) {
        const QString state = states[n % states.size()];
        QJsonObject room = boardRoomJson(u"r%1"_s.arg(n), state, state == u"staying"_s || state == u"arriving"_s ? u"b1"_s : QString());
        room.insert(u"number"_s, QString::number(101 + n));
        room.insert(u"floorId"_s, u"f%1"_s.arg(n / roomsPerFloor));
        list.append(room);
    }
    return boardJson(list);
}

QJsonObject setupOf(int rooms)
{
    QJsonArray floors;
    for (int f = 0; f * roomsPerFloor < rooms; ++f)
        floors.append(QJsonObject { { u"id"_s, u"f%1"_s.arg(f) }, { u"name"_s, u"Floor %1"_s.arg(f + 1) } });
    const QJsonArray types { QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC 2 Bed"_s }, { u"beds"_s, 2 },
        { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } } };
    return { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } }, { u"floors"_s, floors },
        { u"roomTypes"_s, types }, { u"rooms"_s, QJsonArray() }, { u"seasons"_s, QJsonArray() } };
}

class FixedSetup final : public SetupController {
public:
    explicit FixedSetup(int rooms)
        : rooms(rooms)
    { }

protected:
    QCoro::Task<SetupData> build(Ref &) override { co_return SetupData::fromJson(setupOf(rooms), u"h1"_s); }

private:
    int rooms;
};

// The board page of `rooms` rooms on a desktop window, shown with its board read: offscreen, or
// on the X display where the bench runs on one.
enum class Settle { Wait, No };

struct BoardBench {
    explicit BoardBench(int rooms, bool reduceMotion = true, Settle settle = Settle::Wait)
        : container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
            currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList { u"rooms.clean"_s }); }),
            setupProvider.overrideWith([rooms] { return std::make_unique<FixedSetup>(rooms); }),
            boardProvider.overrideWith(
                [rooms](Ref &) -> QCoro::Task<BoardData> { co_return BoardData::fromJson(boardOf(rooms)); }) })
    {
        new CtxRoot(&window, Ctx { .width = width, .reduceMotion = reduceMotion });
        if (QGuiApplication::platformName() == u"offscreen"_s)
            window.setAttribute(Qt::WA_DontShowOnScreen);
        page = new RoomBoardPage(container, router, &window);
        window.resize(width, height);
        page->resize(width, height);
        window.show();
        if (settle == Settle::Wait)
            runFor(settleTime);
    }

    bool boardShown() const { return !page->findChildren<AutoGrid *>().isEmpty(); }

    // The filter turned to or from "free" (every tile takes its new look in place), every floor
    // laid out again and the page painted, in milliseconds. The window keeps its size: a new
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
        for (AutoGrid *grid : page->findChildren<AutoGrid *>())
            grid->invalidate();
        page->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QPainter painter(&target);
        page->render(&painter);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    static constexpr int height = 900;
    static constexpr auto settleTime = 300ms;
    ProviderContainer container;
    Router router { {}, [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/rooms"_s) };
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
    QPainter painter(&bench.target);
    bench.page->render(&painter);
    return double(clock.nsecsElapsed()) / 1e6;
}

const QString boardResident = u"memory.rss.board200"_s;
const QString boardIdle = u"idle.cpu.board"_s;
const QString boardIdleOnDisplay = u"idle.cpu.board.x11"_s;
constexpr int residentRooms = 200;
constexpr auto boardIdleSpan = 10s;

QList<double> boardIdleShares(const RunPlan &plan, std::optional<qint64> alsoCounted)
{
    BoardBench bench(residentRooms, false);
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

QList<FigureLine> measureBoardResident(const RunPlan &plan)
{
    const RunPlan once { .warmups = 0, .runs = 1 };
    return { summarise(boardResident, u"MiB"_s, repeat(plan, [&] { return valuesInside(boardResident, once).constFirst(); })) };
}

QList<double> boardResidentInside(const RunPlan &plan)
{
    BoardBench bench(residentRooms);
    return repeat(plan, residentMiB);
}

QList<FigureLine> measureBoardIdle(const RunPlan &plan) { return { summarise(boardIdle, u"%"_s, valuesInside(boardIdle, plan)) }; }

QList<double> boardIdleInside(const RunPlan &plan) { return boardIdleShares(plan, std::nullopt); }

QList<FigureLine> measureBoardIdleOnDisplay(const RunPlan &plan)
{
    return { summarise(boardIdleOnDisplay, u"%"_s, valuesInside(boardIdleOnDisplay, plan)) };
}

QList<double> boardIdleOnDisplayInside(const RunPlan &plan) { return boardIdleShares(plan, foundXServerPid()); }
