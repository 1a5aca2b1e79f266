#include "tape_figure.h"

#include "core/theme/ctx_root.h"
#include "features/calendar/tape/tape.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The smaller and the larger hotel; the layout should grow about as the rooms do.
constexpr int fewRooms = 200;
constexpr int manyRooms = 800;
constexpr int tapeTypes = 4;
constexpr int answerNights = 60;
constexpr int bookingsPerRoom = 5;
constexpr int tapeWidth = 1200;
constexpr int screenHeight = 900;
constexpr int scrollStep = 120;
const QDate answerStart(2026, 12, 1);
const QDate tapeToday(2026, 12, 15);

QString ymd(const QDate &date) { return date.toString(Qt::ISODate); }

QJsonObject tapeSetup(int tapeRooms)
{
    QJsonArray types;
    for (int t = 0; t < tapeTypes; ++t)
        types.append(QJsonObject { { u"id"_s, u"t%1"_s.arg(t) }, { u"name"_s, u"Type %1"_s.arg(t + 1) }, { u"beds"_s, 2 },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } });
    QJsonArray rooms;
    for (int r = 0; r < tapeRooms; ++r)
        rooms.append(QJsonObject { { u"id"_s, u"r%1"_s.arg(r) }, { u"number"_s, QString::number(101 + r) },
            { u"floorId"_s, u"f1"_s }, { u"roomTypeId"_s, u"t%1"_s.arg(r % tapeTypes) }, { u"underRepair"_s, r % 50 == 7 } });
    return { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } },
        { u"floors"_s, QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } } } },
        { u"roomTypes"_s, types }, { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray() } };
}

// Five bookings a room, back to back over the answer's nights; one in ten still waiting for a room.
QJsonObject tapeAnswer(int tapeRooms)
{
    QJsonArray bookings;
    for (int b = 0; b < tapeRooms * bookingsPerRoom; ++b) {
        const int room = b % tapeRooms;
        const QDate first = answerStart.addDays((b / tapeRooms) * 12 + room % 5);
        const int nights = 2 + b % 7;
        const bool waiting = b % 10 == 9;
        const QJsonObject run { { u"roomId"_s, waiting ? QJsonValue() : QJsonValue(u"r%1"_s.arg(room)) },
            { u"typeId"_s, u"t%1"_s.arg(room % tapeTypes) }, { u"first"_s, ymd(first) }, { u"nights"_s, nights },
            { u"rooms"_s, 1 }, { u"state"_s, first < tapeToday ? u"in"_s : u"booked"_s } };
        QJsonArray held;
        for (int n = 0; n < nights; ++n)
            held.append(ymd(first.addDays(n)));
        bookings.append(QJsonObject { { u"id"_s, u"b%1"_s.arg(b) }, { u"number"_s, 1000 + b },
            { u"name"_s, u"Guest %1"_s.arg(b) }, { u"checkIn"_s, ymd(first) + u"T12:00:00"_s },
            { u"checkOut"_s, ymd(first.addDays(nights)) + u"T10:00:00"_s }, { u"nights"_s, held },
            { u"lines"_s, QJsonArray { QJsonObject { { u"typeId"_s, run[u"typeId"_s] }, { u"rooms"_s, 1 } } } },
            { u"runs"_s, QJsonArray { run } } });
    }
    QJsonArray nights;
    QJsonObject inService;
    for (int t = 0; t < tapeTypes; ++t)
        inService.insert(u"t%1"_s.arg(t), tapeRooms / tapeTypes);
    for (int n = 0; n < answerNights; ++n) {
        QJsonObject booked;
        for (int t = 0; t < tapeTypes; ++t)
            booked.insert(u"t%1"_s.arg(t), (n * 7 + t * 11) % (tapeRooms / tapeTypes));
        nights.append(QJsonObject { { u"date"_s, ymd(answerStart.addDays(n)) }, { u"booked"_s, booked },
            { u"arriving"_s, 3 }, { u"leaving"_s, 2 } });
    }
    return { { u"from"_s, ymd(answerStart) }, { u"to"_s, ymd(answerStart.addDays(answerNights - 1)) },
        { u"today"_s, ymd(tapeToday) }, { u"inService"_s, inService }, { u"nights"_s, nights }, { u"bookings"_s, bookings } };
}

double msSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

struct TapeBench {
    explicit TapeBench(int rooms)
        : setup(SetupData::fromJson(tapeSetup(rooms), u"h1"_s))
        , data(CalendarData::fromJson(tapeAnswer(rooms)))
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
        tape->setInputs({ .start = tapeToday.addDays(-2), .today = tapeToday, .days = 14 }, data, setup, true);
        return msSince(clock);
    }

    // One scroll step down the tape (back to the top past its end): the screenful it shows, painted.
    double scrollAndPaint()
    {
        top = top + scrollStep + screenHeight > tape->height() ? 0 : top + scrollStep;
        screen.fill(Qt::white);
        QElapsedTimer clock;
        clock.start();
        QPainter painter(&screen);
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
    const int layouts = bench.tape->layouts();
    lines << summarise(u"calendar.tape.scroll_paint"_s, u"ms"_s, repeat(plan, [&] { return bench.scrollAndPaint(); }));
    if (bench.tape->layouts() != layouts)
        throw std::runtime_error("scrolling the tape laid it out again");
    return lines;
}
