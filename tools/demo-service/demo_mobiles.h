#pragma once
// The WhatsApp numbers the members of each hotel saved for today's summary, by user id: a sample
// hotel's start from hotels/<id>/mobiles.json of the data folder; a number saved while the demo
// runs is kept in memory until it stops.

#include <QHash>
#include <QJsonObject>
#include <QString>

class DemoData;

class DemoMobiles {
public:
    explicit DemoMobiles(const DemoData &data)
        : data(data)
    { }

    // Empty when the user saved none. Throws DemoDataError when the hotel's file cannot be read.
    QString of(const QString &hotelId, const QString &userId);
    void keep(const QString &hotelId, const QString &userId, const QString &mobile);

private:
    QHash<QString, QString> &numbersOf(const QString &hotelId);

    const DemoData &data;
    QHash<QString, QHash<QString, QString>> hotels;
};
