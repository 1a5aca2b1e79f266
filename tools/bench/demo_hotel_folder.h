#pragma once
// A data folder for the demo service holding one large hotel in the shape of the sea-view sample:
// its hotel details, room types, seasons and bill settings, rooms fifty to a floor, and bookings
// made in code ten to a room, from two months back to three months ahead: stays over with their
// bills (two in three paid in full), guests in house (some leaving today), arrivals today, coming stays with and without room
// numbers, and every tenth coming one cancelled. Its owner signs in with `DemoHotelFolder::owner`.

#include <QString>
#include <QTemporaryDir>

class DemoHotelFolder {
public:
    static inline const QString owner = QStringLiteral("bench.owner@tollora.example");
    static inline const QString hotelId = QStringLiteral("bench-grand");

    // Throws std::runtime_error when the sample cannot be read or the folder written.
    DemoHotelFolder(int rooms, int bookings);

    QString path() const { return folder.path(); }

private:
    void write(const QString &name, const QByteArray &bytes) const;

    QTemporaryDir folder;
};
