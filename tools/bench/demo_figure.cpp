#include "demo_figure.h"

#include "demo_hotel_folder.h"
#include "demo_run.h"

#include <QDate>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int rooms = 200;
constexpr int bookings = 2000;
constexpr int calendarNights = 60;

// One answer the desk reads: its figure's name, its path below the hotel and its query, given
// the demo's today; and whether a write comes first (untimed), as a desk reads again after one.
struct DemoAnswer {
    QString name;
    QString path;
    std::function<QUrlQuery(const QDate &today)> query = [](const QDate &) { return QUrlQuery(); };
    bool afterAWrite = false;
};

// A coming booking of the made hotel that takes a payment each run.
const QString paidBooking = u"b-bench-1000"_s;

QString dayText(const QDate &date) { return date.toString(Qt::ISODate); }

QUrlQuery nightsFrom(const QDate &today)
{
    return QUrlQuery { { u"from"_s, dayText(today) }, { u"to"_s, dayText(today.addDays(calendarNights - 1)) } };
}

const QList<DemoAnswer> &answers()
{
    static const QList<DemoAnswer> list {
        { u"board"_s, u"/board"_s },
        { .name = u"board_after_write"_s, .path = u"/board"_s, .afterAWrite = true },
        { u"calendar"_s, u"/calendar"_s, nightsFrom },
        { u"calendar_days"_s, u"/calendar/days"_s, nightsFrom },
        { u"bookings.upcoming"_s, u"/bookings"_s, [](const QDate &) { return QUrlQuery { { u"tab"_s, u"upcoming"_s } }; } },
        { u"bookings.past"_s, u"/bookings"_s, [](const QDate &) { return QUrlQuery { { u"tab"_s, u"past"_s } }; } },
        { u"bills"_s, u"/bills"_s, [](const QDate &) { return QUrlQuery { { u"filter"_s, u"all"_s } }; } },
        { u"bookings_today"_s, u"/bookings/today"_s },
        { u"bills_today"_s, u"/bills/today"_s },
        { u"free_rooms"_s, u"/availability"_s,
            [](const QDate &today) {
                return QUrlQuery { { u"kind"_s, u"night"_s }, { u"date"_s, dayText(today) }, { u"length"_s, u"2"_s } };
            } },
        { u"free_days"_s, u"/availability/days"_s, nightsFrom },
    };
    return list;
}

// Milliseconds from asking for the answer to its last byte, left unread.
double msFor(DemoRun &demo, const DemoAnswer &answer)
{
    if (answer.afterAWrite)
        demo.ask("POST", DemoRun::hotelPath(u"/bookings/"_s + paidBooking + u"/payments"_s), {},
            QJsonDocument(QJsonObject { { u"amount"_s, 1 }, { u"mode"_s, u"cash"_s } }).toJson());
    QElapsedTimer clock;
    clock.start();
    demo.askHotel(answer.path, answer.query(demo.today()));
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

QList<FigureLine> measureDemoAnswers(const RunPlan &plan)
{
    const DemoHotelFolder folder(rooms, bookings);
    // Each first read is a fresh service's.
    const QList<double> firsts = repeat(plan, [&] { return DemoRun(folder).firstRead(); });
    DemoRun demo(folder);
    demo.firstRead();
    // Each run asks every answer once, in turn, so a busy moment of the machine weighs on all alike.
    QHash<QString, QList<double>> values;
    repeat(plan, [&] {
        for (const DemoAnswer &answer : answers())
            values[answer.name] << msFor(demo, answer);
        return 0.0;
    });
    QList<FigureLine> lines { summarise(u"demo.answers.%1.first_read"_s.arg(rooms), u"ms"_s, firsts) };
    for (const DemoAnswer &answer : answers())
        lines << summarise(u"demo.answers.%1.%2"_s.arg(rooms).arg(answer.name), u"ms"_s, values[answer.name].mid(plan.warmups));
    return lines;
}
