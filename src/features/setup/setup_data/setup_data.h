#pragma once
// A hotel's whole setup as the service answers it: details, floors, room types, rooms and
// seasons. One immutable value, shared by every screen that holds it: a change is a request
// whose answer is a new document. Lists keep the service's order.

#include "setup_records.h"

#include <QHash>

#include <memory>

class SetupData {
public:
    // Throws std::invalid_argument when any part does not read; nothing partial is kept.
    static SetupData fromJson(const QJsonObject &json, const QString &hotelId);
    // While no hotel is open: hotel id "-", nothing set up, cash and UPI taken.
    static SetupData empty();

    // The hotel the document belongs to, as the caller named it.
    const QString &hotelId() const { return doc->hotelId; }
    const HotelDetails &hotel() const { return doc->hotel; }
    // In the order the hotel keeps its floors.
    const QList<Floor> &floors() const { return doc->floors; }
    const QList<RoomType> &roomTypes() const { return doc->roomTypes; }
    const QList<Room> &rooms() const { return doc->rooms; }
    const QList<Season> &seasons() const { return doc->seasons; }

    // By id through tables built when the document is read (a repeated id finds the later one).
    std::optional<RoomType> typeOf(const QString &roomTypeId) const;
    std::optional<Floor> floorOf(const QString &floorId) const;
    std::optional<Room> room(const QString &roomId) const;
    // In the natural order of room numbers.
    QList<Room> ofType(const QString &roomTypeId) const;
    QList<Room> onFloor(const QString &floorId) const;
    // The first season in the list covering the date.
    std::optional<Season> seasonOn(const QDate &date) const;
    // Seasons not yet over on the date (one ending on it included), in list order.
    QList<Season> seasonsFrom(const QDate &date) const;
    // Floors that hold at least one room.
    int usedFloors() const;
    int underRepair() const;
    // Room types and rooms both exist.
    bool roomsReady() const { return !doc->roomTypes.isEmpty() && !doc->rooms.isEmpty(); }

private:
    struct Document {
        QString hotelId;
        HotelDetails hotel;
        QList<Floor> floors;
        QList<RoomType> roomTypes;
        QList<Room> rooms;
        QList<Season> seasons;
        QHash<QString, qsizetype> typeIndex;
        QHash<QString, qsizetype> floorIndex;
    };

    explicit SetupData(std::shared_ptr<Document> doc);
    static std::shared_ptr<Document> indexed(std::shared_ptr<Document> doc);

    std::shared_ptr<const Document> doc;
};

// A new list in the natural order of room numbers.
QList<Room> sortRooms(QList<Room> rooms);
