#pragma once
// The day's figures so far, for the summary sent on WhatsApp, and who may receive it: the
// signed-in user and the hotel's team members.

#include "rep_records.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct RepContact {
    std::optional<QString> userId;
    QString name;
    // The role's kind, worded by roleLabel.
    QString role;
    // As the service keeps it: ten digits when set.
    QString mobile;

    static RepContact fromJson(const QJsonObject &json);
    bool operator==(const RepContact &) const = default;
};

struct RepSummary {
    // When the figures were taken, on the hotel's clock.
    QDateTime at;
    // Rooms sold and free to sell tonight.
    qint64 sold = 0;
    qint64 avail = 0;
    qint64 arrived = 0;
    qint64 left = 0;
    qint64 toClean = 0;
    QList<RepMode> byMode;
    double taken = 0;
    // The total of today's bills.
    double billed = 0;
    double due = 0;
    // None before the books started.
    std::optional<double> expenses;
    qint64 tomorrowBooked = 0;
    qint64 tomorrowAvail = 0;
    RepContact me;
    QList<RepContact> members;

    // Throws std::invalid_argument without a readable "at" or a "me" object, or for a list that
    // is no list of objects.
    static RepSummary fromJson(const QJsonObject &json);
    bool operator==(const RepSummary &) const = default;
};
