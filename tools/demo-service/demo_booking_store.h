#pragma once
// The bookings of every hotel the demo serves, kept in memory until it stops and never written
// back. A sample hotel's start from hotels/<id>/bookings.json of the data folder, read when they
// are first asked for and made whole against the hotel's setup at that moment; any other hotel
// starts with none. Its bills start from hotels/<id>/bills.json, made against those bookings
// as they are read, and its account books from hotels/<id>/accounts.json. Its guests start when first asked for (demo_guests.h).

#include "demo_bills.h"
#include "demo_books.h"
#include "demo_bookings.h"
#include "demo_guests.h"

#include <QHash>
#include <QString>

class DemoData;

class DemoBookingStore {
public:
    explicit DemoBookingStore(const DemoData &data)
        : data(data)
    { }

    // Throws DemoDataError when the hotel's file cannot be read.
    DemoBookings &of(const QString &hotelId, const QJsonObject &setup);
    // The hotel's bills, its bookings read first.
    DemoBills &billsOf(const QString &hotelId, const QJsonObject &setup);
    // The hotel's account books (hotels/<id>/accounts.json), its bookings read first.
    DemoBooks &booksOf(const QString &hotelId, const QJsonObject &setup);
    // Whether the hotel's books have been read: asked for by a member since the start.
    bool holdsBooks(const QString &hotelId) const { return books.contains(hotelId); }
    // The hotel's guests, its bookings read first.
    DemoGuests &guestsOf(const QString &hotelId, const QJsonObject &setup);

private:
    const DemoData &data;
    std::optional<QJsonObject> sampleOf(const QString &hotelId, const QString &name) const;
    // The books of the sample with its season and story, when the hotel has one.
    DemoBooks seasoned(const QString &hotelId, const QJsonObject &setup, const QJsonObject &sample, const QDate &day) const;

    QHash<QString, DemoBookings> hotels;
    QHash<QString, DemoBills> bills;
    QHash<QString, DemoGuests> guests;
    QHash<QString, DemoBooks> books;
};
