#include "demo_figure.h"

#include "demo_hotel_folder.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QUrlQuery>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int rooms = 200;
constexpr int bookings = 2000;
constexpr int calendarNights = 60;
constexpr auto answerLimit = 60s;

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

// The demo-service program beside the bench on the folder, signed in as its hotel's owner.
class DemoRun {
public:
    explicit DemoRun(const DemoHotelFolder &folder)
    {
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QCoreApplication::applicationDirPath() + u"/demo-service"_s,
            { u"--port"_s, u"0"_s, u"--data"_s, folder.path() });
        if (!waitFor([this] { return program.canReadLine() || program.state() == QProcess::NotRunning; }, 30s)
            || !program.canReadLine())
            throw std::runtime_error("the demo service did not start");
        base = QUrl(QString::fromUtf8(program.readLine().trimmed()));
        const QJsonObject session = objectOf(ask("POST", u"/api/v1/auth/dev"_s, {},
            QJsonDocument(QJsonObject { { u"email"_s, DemoHotelFolder::owner }, { u"name"_s, u"Bench Owner"_s } }).toJson()));
        token = session.value(u"accessToken"_s).toString().toLatin1();
    }
    ~DemoRun()
    {
        program.kill();
        program.waitForFinished();
    }
    DemoRun(const DemoRun &) = delete;
    DemoRun &operator=(const DemoRun &) = delete;

    // The first read, which makes the hotel's bookings and bills whole: milliseconds from asking
    // for the board to its last byte. The board names the demo's today.
    double firstRead()
    {
        QElapsedTimer clock;
        clock.start();
        const QByteArray board = askHotel(u"/board"_s);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        today = QDate::fromString(objectOf(board).value(u"today"_s).toString(), Qt::ISODate);
        if (!today.isValid())
            throw std::runtime_error("the demo service gave no board");
        return ms;
    }

    // Milliseconds from asking for the answer to its last byte, left unread.
    double msFor(const DemoAnswer &answer)
    {
        if (answer.afterAWrite)
            ask("POST", hotelPath(u"/bookings/"_s + paidBooking + u"/payments"_s), {},
                QJsonDocument(QJsonObject { { u"amount"_s, 1 }, { u"mode"_s, u"cash"_s } }).toJson());
        QElapsedTimer clock;
        clock.start();
        askHotel(answer.path, answer.query(today));
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    static QJsonObject objectOf(const QByteArray &body) { return QJsonDocument::fromJson(body).object(); }

    static QString hotelPath(const QString &path) { return u"/api/v1/hotels/"_s + DemoHotelFolder::hotelId + path; }

    QByteArray askHotel(const QString &path, const QUrlQuery &query = {}) { return ask("GET", hotelPath(path), query); }

    QByteArray ask(const QByteArray &verb, const QString &path, const QUrlQuery &query, const QByteArray &body = {})
    {
        QUrl url = base.resolved(QUrl(path));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb, body));
        if (!spinUntil([&] { return reply->isFinished(); }, answerLimit))
            throw std::runtime_error("the demo service did not answer " + path.toStdString());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            throw std::runtime_error(path.toStdString() + " answered " + std::to_string(status));
        return reply->readAll();
    }

    QProcess program;
    QNetworkAccessManager network;
    QUrl base;
    QByteArray token;
    QDate today;
};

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
            values[answer.name] << demo.msFor(answer);
        return 0.0;
    });
    QList<FigureLine> lines { summarise(u"demo.answers.%1.first_read"_s.arg(rooms), u"ms"_s, firsts) };
    for (const DemoAnswer &answer : answers())
        lines << summarise(u"demo.answers.%1.%2"_s.arg(rooms).arg(answer.name), u"ms"_s, values[answer.name].mid(plan.warmups));
    return lines;
}
