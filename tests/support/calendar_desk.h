#pragma once
// The small hotel of calendar_json open on the fake service, its calendar answering every range
// from the rooms booked per night (and failing the months it is told to), with a window to show
// calendar views and panels in.

#include "calendar_json.h"
#include "core/routing/router.h"
#include "session_desk.h"
#include "shoot.h"

#include <QSet>
#include <QWidget>

struct CalendarDesk {
    SessionDesk desk;
    // Rooms of t1 and t2 booked per night.
    QMap<QDate, std::pair<qint64, qint64>> booked;
    // The bookings every answer lists.
    QJsonArray bookings;
    // Ranges starting on these days answer 500.
    QSet<QDate> failing;
    // Ranges starting on these days are never answered.
    QSet<QDate> hanging;
    Router router { { Route::page(u"/"_qs, {}, [](const RouteState &, Router &) { return new QWidget; }),
                        Route::page(u"/app/calendar"_qs, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); }, [](const Location &at) { return at; } };
    QWidget window;

    // Signed in with the hotel open, holding these rights.
    bool open(const QStringList &rights = { u"booking.create"_qs });
    void show(ShotSetup setup = {});
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    int calendarReads() const;
    // The "from" of every calendar read, in order.
    QStringList readFroms() const;
};

// The words of every text block shown under `root`.
QStringList shownTexts(const QWidget *root);
