#pragma once
// The demo-service program beside the bench on a data folder, signed in as its hotel's owner by
// test sign-in; ended with it.

#include "demo_hotel_folder.h"

#include <QDate>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

class DemoRun {
public:
    explicit DemoRun(const DemoHotelFolder &folder);
    ~DemoRun();
    DemoRun(const DemoRun &) = delete;
    DemoRun &operator=(const DemoRun &) = delete;

    // Where the service answers, and a refresh token of a session of its own that a program
    // started on it can restore.
    QUrl url() const { return base; }
    QString freshSession();

    // The first read, which makes the hotel's bookings and bills whole: milliseconds from asking
    // for the board to its last byte. The board names the demo's today.
    double firstRead();
    QDate today() const { return day; }

    // The answer at `path` below the hotel; throws when it is not 200.
    QByteArray askHotel(const QString &path, const QUrlQuery &query = {});
    QByteArray ask(const QByteArray &verb, const QString &path, const QUrlQuery &query, const QByteArray &body = {});
    static QString hotelPath(const QString &path) { return QStringLiteral("/api/v1/hotels/") + DemoHotelFolder::hotelId + path; }

private:
    QJsonObject signIn();

    QProcess program;
    QNetworkAccessManager network;
    QUrl base;
    QByteArray token;
    QDate day;
};
