/*
 * Times the calendar's room tape in two ways: laying out the same answer for a small and a large
 * hotel, and painting one screenful after another down the small one. A bench object holds the
 * parsed setup and answer, so parsing stays out of the figures, and keeps its tape from run to
 * run. Scrolling comes after the layout runs, and the tape's own count of layouts is compared
 * before and after to prove that painting alone was timed.
 */
#include "tape_figure.h"

#include "calendar_answer.h"
#include "core/theme/ctx_root.h"
#include "features/calendar/tape/tape.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The smaller and the larger hotel; the layout should grow about as the rooms do.
constexpr int fewRooms = 200;
// Four times the smaller hotel, so a layout whose cost follows the rooms gives a ratio near 4.
constexpr int manyRooms = 800;
constexpr int answerNights = 60;
constexpr int tapeWidth = 1200;
constexpr int screenHeight = 900;
constexpr int scrollStep = 120;
const QDate answerStart(2026, 12, 1);
const QDate tapeToday(2026, 12, 15);

double msSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

struct TapeBench {
    explicit TapeBench(int rooms)
        : setup(SetupData::fromJson(calendarSetup(rooms), u"h1"_s))
        , data(CalendarData::fromJson(calendarAnswer(rooms, answerStart, answerNights, tapeToday)))
    {
        new CtxRoot(&window, Ctx { .width = tapeWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        tape = new Tape({}, &window);
        tape->resize(tapeWidth, 100);
        window.resize(tapeWidth, screenHeight);
        window.show();
    }

    double layOut()
    {
        QElapsedTimer clock;
        clock.start();
        // Shows 13 to 26 December, well inside the 60 nights of the answer, which run from 1
        // December to 29 January.
        tape->setInputs({ .start = tapeToday.addDays(-2), .today = tapeToday, .days = 14 }, data, setup, true);
        return msSince(clock);
    }

    // One scroll step down the tape (back to the top past its end): the screenful it shows, painted.
    double scrollAndPaint()
    {
        // Moves on only if a full screenful still fits below the new top. On a tape 5,000 high,
        // 3,960 goes on to 4,080, and from there the next step would need 5,100, so it returns to
        // 0. A tape lower than 1,020 stays at the top.
        top = top + scrollStep + screenHeight > tape->height() ? 0 : top + scrollStep;
        // Cleared before the clock starts, so only the drawing of the tape is timed.
        screen.fill(Qt::white);
        QElapsedTimer clock;
        clock.start();
        QPainter painter(&screen);
        // The region picks the strip of the tape to draw, and its upper left corner lands on that
        // of the image. The tape itself is not moved.
        tape->render(&painter, QPoint(), QRegion(0, top, tapeWidth, screenHeight));
        return msSince(clock);
    }

    QWidget window;
    Tape *tape = nullptr;
    const SetupData setup;
    const CalendarData data;
    QImage screen { tapeWidth, screenHeight, QImage::Format_ARGB32_Premultiplied };
    int top = 0;
};

} // namespace

QList<FigureLine> measureTape(const RunPlan &plan)
{
    TapeBench larger(manyRooms);
    const FigureLine many
        = summarise(u"calendar.tape.layout.%1"_s.arg(manyRooms), u"ms"_s, repeat(plan, [&] { return larger.layOut(); }));
    TapeBench bench(fewRooms);
    const FigureLine few
        = summarise(u"calendar.tape.layout.%1"_s.arg(fewRooms), u"ms"_s, repeat(plan, [&] { return bench.layOut(); }));
    QList<FigureLine> lines { few, many, ratioOf(u"calendar.tape.layout.ratio"_s, many, few) };
    // Taken after the layout runs, which may raise the count, and before the first scroll.
    const int layouts = bench.tape->layouts();
    lines << summarise(u"calendar.tape.scroll_paint"_s, u"ms"_s, repeat(plan, [&] { return bench.scrollAndPaint(); }));
    if (bench.tape->layouts() != layouts)
        throw std::runtime_error("scrolling the tape laid it out again");
    return lines;
}
