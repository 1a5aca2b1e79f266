#pragma once
// One hotel's bookings as the demo service keeps them while it runs, with the rooms waiting to
// be cleaned and the rooms whose guests still owe an ID. Every read is worked out from them and
// the hotel's setup at the moment asked (the room board, today's lists and figures, the bookings
// list, free rooms, room holders, lookups by mobile), so every desk write shows everywhere at
// once. A write checks the whole request before it changes anything and throws DemoRefusal in
// the service's words; 409 when the rooms asked for are not free.

#include "demo_answers.h"
#include "demo_booking_index.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include <future>
#include <memory>
#include <optional>

class DemoSetup;

// What a write did: the booking as it now is, the rooms it touched and its activity key.
struct DemoBookingChange {
    QJsonObject booking;
    QStringList roomIds;
    QString action;
};

struct DemoStayAsked {
    QString kind;
    QDate date;
    qint64 length = 1;
    QString arrive;
    QString except;
};

class DemoBookings {
public:
    // `sample` holds "bookings" (the short form of demo_booking_record.h), "toClean" (room id,
    // "since" and "by") and "idDue" (room ids). Throws DemoDataError.
    DemoBookings(const QJsonObject &sample, const QJsonObject &setup);
    DemoBookings() = default;

    QJsonObject board(const QJsonObject &setup, const QDateTime &now) const;
    QJsonObject today(const QJsonObject &setup, const QDateTime &now) const;
    // The bookings list's answer as JSON text: a list of thousands of bookings reuses each
    // booking's text, written once after it last changed.
    QByteArray list(const QString &tab, const QString &search, const QJsonObject &setup, const QDateTime &now) const;
    std::optional<QJsonObject> booking(const QString &id) const;
    // Every booking, in the order kept.
    const QList<QJsonObject> &all() const { return bookings; }
    // Starts making the index of the bookings as they are now on another thread, for the first
    // read to take once it holds for them as they then are.
    void indexAhead();
    // The latest booking of the mobile, or null.
    QJsonValue lookup(const QString &mobile) const;
    QJsonObject availability(const DemoStayAsked &stay, const QJsonObject &setup) const;
    QJsonArray days(const QDate &from, const QDate &to, const QString &except, const QJsonObject &setup) const;
    // The rooms other bookings hold during this booking's nights.
    QJsonArray holders(const QString &id, const QDate &today) const;
    // The calendar of the nights from `from` to `to`: rooms in service and booked by type, each
    // night's arrivals and departures, and the bookings on those nights with how their rooms lie;
    // as JSON text, each booking's part written once after it last changed.
    QByteArray calendar(const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const;
    // The whole hotel's rooms booked and free on each night from `from` to `to`.
    QJsonObject calendarDays(const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const;

    DemoBookingChange create(const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now);
    DemoBookingChange update(const QString &id, const QJsonObject &body, const QJsonObject &setup, const QDateTime &now);
    DemoBookingChange giveRooms(const QString &id, const QJsonObject &body, const QJsonObject &setup, const QDate &today);
    DemoBookingChange cancel(const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now);
    DemoBookingChange pay(const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup,
        const QDateTime &now);
    DemoBookingChange removePayment(const QString &id, const QString &paymentId);
    DemoBookingChange checkIn(const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup,
        const QDateTime &now);
    DemoBookingChange checkOut(const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup,
        const QDateTime &now);
    DemoBookingChange extend(const QString &id, const QJsonObject &body, const QJsonObject &setup);
    DemoBookingChange switchAc(const QString &id, const QJsonObject &body, const QJsonObject &setup);
    // A room put under repair on the way is changed in `setup`.
    DemoBookingChange move(const QString &id, const QJsonObject &body, const QString &by, DemoSetup &setup,
        const QDateTime &now);
    DemoBookingChange walkIn(const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now);
    QStringList cleaned(const QJsonObject &body, const QJsonObject &setup);
    bool idsDueIn(const QString &roomId) const { return idDue.contains(roomId); }
    qsizetype roomsToClean() const { return toClean.size(); }
    // A room whose guests (a guests answer) all have their IDs on file has none due any more.
    void followIds(const QJsonObject &guests);

    // The writes the bills make on a booking. Money of a bill: `kind` "taken" or "refund",
    // against the bill numbered `billNumber`, checked as any payment is.
    DemoBookingChange billMoney(const QString &id, const QJsonObject &body, const QString &kind,
        const QJsonValue &billNumber, const QString &by, const QJsonObject &setup, const QDateTime &now);
    // All that was paid on a cancelled booking, moved to another one of the same guest.
    DemoBookingChange moveAdvance(const QString &id, const QString &toId, const QString &by, const QDateTime &now);
    // The booking's bills as its record lists them.
    void setBills(const QString &id, const QJsonArray &bills);

private:
    struct Cleaning {
        QDateTime since;
        QString by;
    };

    qsizetype indexOf(const QString &id) const;
    // Keeps a new booking last.
    void keep(const QJsonObject &booking);
    // The JSON text of the booking kept there, whole and as the calendar shows it, written on the
    // first ask after it last changed.
    QByteArray textOf(qsizetype at) const;
    QByteArray calendarTextOf(qsizetype at) const;
    QJsonObject &held(const QString &id);
    DemoBookingChange kept(qsizetype at, QJsonObject booking, QStringList roomIds, const QString &action);
    // Rooms of the type that bookings hold on the night, `except` one of them.
    qint64 bookedOn(const QString &typeId, const QDate &night, const QString &except) const;
    // `inService`: the rooms in service of each type (inServiceByType).
    qint64 freeOn(const QString &typeId, const QDate &night, const QString &except, const QHash<QString, qint64> &inService) const;
    qint64 freeFor(const QString &typeId, const QList<QDate> &nights, const QString &except,
        const QHash<QString, qint64> &inService) const;
    // Rooms of all the types free on the night.
    qint64 freeOnNight(const QDate &night, const QString &except, const QStringList &typeIds,
        const QHash<QString, qint64> &inService) const;
    void checkFree(const QJsonObject &booking, const QString &except, const QJsonObject &setup) const;
    void checkRoomsFree(const QJsonObject &booking, const QStringList &roomIds, const QJsonObject &setup, const QDate &today) const;
    // The booking whose guest is in the room now, or that holds it on the night.
    std::optional<QJsonObject> guestIn(const QString &roomId) const;
    // The rooms, kept on `booking`'s nights, taken from other bookings given them then: each of
    // those needs another room number.
    void takeRoomsBack(const QJsonObject &booking, const QStringList &roomIds);
    std::optional<QJsonObject> holderOn(const QString &roomId, const QDate &night, const QString &except) const;
    // The rooms in service of each type, and under the empty id those of every type.
    static QHash<QString, qint64> inServiceByType(const QJsonObject &setup);
    // `inService`: the rooms in service of each type.
    QJsonObject boardRoom(const QJsonObject &room, const QJsonObject &setup, const QHash<QString, qint64> &inService,
        const QDateTime &now) const;
    QJsonArray arriving(const QDateTime &now) const;
    QJsonArray leaving(const QDateTime &now) const;
    QString tabOf(qsizetype at, const QDateTime &now) const;
    // The bookings kept at those positions, in that order.
    QJsonArray listOf(const QList<qsizetype> &positions) const;
    qint64 nextNumber() const;
    // Made on the first read after a write that changed what it reads.
    const DemoBookingIndex &index() const;

    QList<QJsonObject> bookings;
    // Where each booking is kept, by its id: bookings are only ever added at the end.
    QHash<QString, qsizetype> positions;
    struct Texts {
        QByteArray whole;
        QByteArray onCalendar;
    };
    // Each booking's JSON texts, beside it; empty until asked for, and again once it may change.
    mutable QList<Texts> texts;
    mutable std::shared_ptr<const DemoBookingIndex> readIndex;
    mutable std::shared_future<std::shared_ptr<const DemoBookingIndex>> indexMade;
    // The positions of the bookings that may have changed since the index was made.
    mutable QSet<qsizetype> changedSinceIndex;
    QHash<QString, Cleaning> toClean;
    QSet<QString> idDue;
};
