#pragma once
// The hotel's facts printed on bills, roll bills and reports.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct HotelDetails;

struct BillHotel {
    QString name;
    // One line: address, town and PIN code.
    QString address;
    QString email;
    // The hotel's own GSTIN; bill papers print the bill's instead.
    QString gstin;
    QString houseRules;
    QStringList phones;
    std::optional<QByteArray> logo;

    // An empty record stands in while the hotel's details load.
    static BillHotel of(const HotelDetails &details, std::optional<QByteArray> logo);

    bool operator==(const BillHotel &) const = default;
};
