/*
 * Runs the demo-service program as a child process and talks to it over HTTP. The constructor
 * starts it on the given folder, reads its address from the first line it prints and signs in;
 * after that every request goes through ask, which waits for the reply and throws unless it is a
 * 200. today() has no valid date until firstRead has run.
 */
#include "demo_run.h"

#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkReply>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto answerLimit = 60s;

QJsonObject objectOf(const QByteArray &body) { return QJsonDocument::fromJson(body).object(); }

} // namespace

DemoRun::DemoRun(const DemoHotelFolder &folder)
{
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QCoreApplication::applicationDirPath() + u"/demo-service"_s,
        { u"--port"_s, u"0"_s, u"--data"_s, folder.path() });
    // A program that ends without printing a line stops the wait at once instead of using up the
    // 30 seconds.
    if (!waitFor([this] { return program.canReadLine() || program.state() == QProcess::NotRunning; }, 30s)
        || !program.canReadLine())
        throw std::runtime_error("the demo service did not start");
    base = QUrl(QString::fromUtf8(program.readLine().trimmed()));
    // The token is still empty during this sign-in, so ask sends no Authorization header; later
    // requests carry it.
    token = signIn().value(u"accessToken"_s).toString().toLatin1();
}

DemoRun::~DemoRun()
{
    // Waits for the end, so the program is gone before its folder can be removed.
    program.kill();
    program.waitForFinished();
}

QJsonObject DemoRun::signIn()
{
    return objectOf(ask("POST", u"/api/v1/auth/dev"_s, {},
        QJsonDocument(QJsonObject { { u"email"_s, DemoHotelFolder::owner }, { u"name"_s, u"Bench Owner"_s } }).toJson()));
}

QString DemoRun::freshSession() { return signIn().value(u"refreshToken"_s).toString(); }

// Measures a first read only if nothing has asked for the hotel's data before. The date is parsed
// after the clock is read.
double DemoRun::firstRead()
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray board = askHotel(u"/board"_s);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    day = QDate::fromString(objectOf(board).value(u"today"_s).toString(), Qt::ISODate);
    if (!day.isValid())
        throw std::runtime_error("the demo service gave no board");
    return ms;
}

QByteArray DemoRun::askHotel(const QString &path, const QUrlQuery &query) { return ask("GET", hotelPath(path), query); }

QByteArray DemoRun::ask(const QByteArray &verb, const QString &path, const QUrlQuery &query, const QByteArray &body)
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
    // Without any HTTP answer this is 0, so a failed connection throws below too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        throw std::runtime_error(path.toStdString() + " answered " + std::to_string(status) + ": "
            + reply->readAll().left(300).toStdString());
    return reply->readAll();
}
