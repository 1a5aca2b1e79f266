#pragma once
// A booking as the demo service holds it: the very JSON object the service answers, made whole
// from a short form (the sample files and the requests give only what a person would write) and
// priced as the service prices it: night by night, each night at the first season of the setup
// that has a rate for the room type, the stay kind and the AC choice, else at the line's own rate.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace demo_booking {

// The setup's room types, rooms and seasons, read once for the many bookings of a hotel made
// whole against it: each then finds its rooms and types by id, not by a walk of the setup.
class SetupIndex {
public:
    explicit SetupIndex(const QJsonObject &setup);

    const QJsonObject &setup() const { return whole; }
    // The first with that id; an empty object when there is none.
    QJsonObject type(const QString &typeId) const { return types.value(typeId); }
    QJsonObject room(const QString &roomId) const { return rooms.value(roomId); }
    QTime checkOutTime() const { return checkOut; }
    // The first season covering the night with a rate for the type, kind and AC choice, and that rate.
    std::optional<std::pair<QJsonObject, double>> seasonOn(
        const QString &typeId, const QString &kind, bool noAc, const QDate &night) const;

private:
    struct Season {
        QJsonObject season;
        QDate first;
        QDate last;
        QList<QJsonObject> rates;
    };

    QJsonObject whole;
    QHash<QString, QJsonObject> types;
    QHash<QString, QJsonObject> rooms;
    QList<Season> seasons;
    QTime checkOut;
};

// The short form made whole: defaults, the check-out from the hotel's times, room type names,
// guests included, room and stay details from the setup, rate parts by season and the money.
// A payment whose "amount" is "rest" pays what is still due. Throws DemoDataError for a form
// that names no check-in, no length or a room type or room the setup lacks.
QJsonObject completed(QJsonObject booking, const SetupIndex &setup);
QJsonObject completed(QJsonObject booking, const QJsonObject &setup);
// Short forms made whole at once, a share of them on each of a few threads, in the order given;
// the first form refused, in that order, throws.
QList<QJsonObject> allCompleted(const QJsonArray &bookings, const SetupIndex &setup);
// The line amounts and the money worked out again after a change of lines, guests or payments.
QJsonObject repriced(QJsonObject booking);

// The rate parts of a line: its nights from `from`, grouped by the season that prices them;
// `agreed` holds season rates that win over the season's own.
QJsonArray partsFor(const SetupIndex &setup, const QString &typeId, const QString &kind, const QDate &from,
    qint64 length, double baseRate, bool noAc, const QHash<QString, double> &agreed = {});
QJsonArray partsFor(const QJsonObject &setup, const QString &typeId, const QString &kind, const QDate &from,
    qint64 length, double baseRate, bool noAc, const QHash<QString, double> &agreed = {});
// The room type's own rate for the stay kind and AC choice; none when it has none.
std::optional<double> typeRate(const QJsonObject &type, const QString &kind, bool noAc);

// Reading the held record.
QString idOf(const QJsonObject &object);
QDateTime timeOf(const QJsonObject &object, const QString &key);
QString timeText(const QDateTime &moment);
QDate checkInDate(const QJsonObject &booking);
QList<QDate> nightsOf(const QJsonObject &booking);
// The `length` nights from the first.
QList<QDate> nightsFrom(const QDate &first, qint64 length);
bool isCancelled(const QJsonObject &booking);
QJsonArray openStays(const QJsonObject &booking);
// Cancelled, or every guest gone: it holds no room any more.
bool isOver(const QJsonObject &booking);
// Whether `other` holds its rooms during `nights`: on its own nights, and a guest still in after
// them tonight too.
bool holdsDuring(const QJsonObject &other, const QList<QDate> &nights, const QDate &today);
qint64 roomsBooked(const QJsonObject &booking, const QString &typeId = {});
qint64 roomsToCheckIn(const QJsonObject &booking);
bool hasRoom(const QJsonObject &booking, const QString &roomId);
bool enteredRoom(const QJsonObject &booking, const QString &roomId);
// Whether the room runs without AC on that night.
bool noAcIn(const QJsonObject &booking, const QString &roomId, const QString &typeId, const QDate &night);
double due(const QJsonObject &booking);

// The setup's room type or room with that id; an empty object when there is none.
QJsonObject typeIn(const QJsonObject &setup, const QString &typeId);
QJsonObject roomIn(const QJsonObject &setup, const QString &roomId);
// "HH:MM" of the hotel's setup.
QTime hotelTime(const QJsonObject &setup, const QString &key);

} // namespace demo_booking
