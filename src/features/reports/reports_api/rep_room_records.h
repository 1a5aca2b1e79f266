#pragma once
// The report answers about rooms, nights and seasons, read as rep_records.h reads its own.

#include "rep_time.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct RepSeasonRow {
    // None for the nights outside every season.
    std::optional<QString> id;
    QString name;
    // The season's spans inside the period.
    QList<RepSpan> runs;
    // Nights of the period in it.
    qint64 nights = 0;
    // Room nights sold, and there were to sell.
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;

    static RepSeasonRow fromJson(const QJsonObject &json);
    bool operator==(const RepSeasonRow &) const = default;
};

// The next season to come.
struct RepNextSeason {
    QDate first;
    QDate last;
    QString name;

    bool operator==(const RepNextSeason &) const = default;
};

struct RepSeasons {
    QList<RepSeasonRow> rows;
    std::optional<RepNextSeason> next;

    static RepSeasons fromJson(const QJsonObject &json);
    bool operator==(const RepSeasons &) const = default;
};

struct RepRoomRow {
    QString number;
    // Its room type's name.
    QString type;
    // Since removed from the hotel.
    bool removed = false;
    // Nights sold, and it could be sold.
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;
    // Nights under repair.
    qint64 repair = 0;

    static RepRoomRow fromJson(const QJsonObject &json);
    bool operator==(const RepRoomRow &) const = default;
};

struct RepRooms {
    QList<RepRoomRow> rooms;

    static RepRooms fromJson(const QJsonObject &json);
    bool operator==(const RepRooms &) const = default;
};

// One coming night on the books.
struct RepBooksNight {
    QDate date;
    // Rooms booked, and there are to sell.
    qint64 booked = 0;
    qint64 avail = 0;
    // Booked at the agreed rates.
    double money = 0;
    // The season's name that night; empty outside every season.
    QString season;

    static RepBooksNight fromJson(const QJsonObject &json);
    bool operator==(const RepBooksNight &) const = default;
};

struct RepBooksList {
    // The nights covered.
    RepSpan span;
    QList<RepBooksNight> nights;

    static RepBooksList fromJson(const QJsonObject &json);
    bool operator==(const RepBooksList &) const = default;
};

struct RepMonthRow {
    // Its first day.
    QDate month;
    // Room nights sold, and to fill.
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;
    // Not over yet: its figures run to today.
    bool soFar = false;

    static RepMonthRow fromJson(const QJsonObject &json);
    bool operator==(const RepMonthRow &) const = default;
};

struct RepFilledYear {
    // By the calendar year it starts in.
    qint64 fy = 0;
    RepSpan span;
    QList<RepMonthRow> months;
    // The financial years that can be chosen.
    QList<qint64> years;

    static RepFilledYear fromJson(const QJsonObject &json);
    bool operator==(const RepFilledYear &) const = default;
};

// The month's nights already on the books after today.
struct RepAhead {
    QDate from;
    QDate to;
    // Room nights and money booked.
    qint64 nights = 0;
    double money = 0;

    static RepAhead fromJson(const QJsonObject &json);
    bool operator==(const RepAhead &) const = default;
};

struct RepNightRow {
    QDate date;
    // Rooms with guests, and to sell.
    qint64 sold = 0;
    qint64 avail = 0;
    // Rooms that arrived and left.
    qint64 arrived = 0;
    qint64 left = 0;
    double earned = 0;
    QString season;
    // Numbers of the rooms under repair.
    QStringList repair;
    // "now" marks tonight.
    QString state;

    static RepNightRow fromJson(const QJsonObject &json);
    bool operator==(const RepNightRow &) const = default;
};

struct RepFilledMonth {
    // Its first day.
    QDate month;
    QList<RepNightRow> nights;
    std::optional<RepAhead> ahead;

    static RepFilledMonth fromJson(const QJsonObject &json);
    bool operator==(const RepFilledMonth &) const = default;
};

// One room on one night.
struct RepNightRoom {
    QString number;
    QString type;
    // "repair", "free", "in", "coming" among others.
    QString state;
    std::optional<QString> bookingId;
    std::optional<qint64> bookingNo;
    QString guest;
    // The booking belongs to a tour operator.
    bool byOperator = false;
    // That night's rate and extra guests' charge.
    std::optional<double> rate;
    std::optional<double> extras;
    QString season;

    static RepNightRoom fromJson(const QJsonObject &json);
    bool operator==(const RepNightRoom &) const = default;
};

struct RepNight {
    QDate date;
    QString season;
    qint64 sold = 0;
    qint64 avail = 0;
    double earned = 0;
    QList<RepNightRoom> rooms;

    static RepNight fromJson(const QJsonObject &json);
    bool operator==(const RepNight &) const = default;
};
