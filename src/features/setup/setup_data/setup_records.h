#pragma once
// The records of a hotel's setup document. Plain values read strictly from the service's JSON:
// a required key missing or of another kind throws std::invalid_argument naming it, and the
// whole document fails with it. Whole numbers are cut toward zero; rates are kept as they came.

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct HotelDetails {
    QString name;
    QString town;
    QString address;
    QString pinCode;
    QString state;
    QStringList phones;
    QString email;
    QString gstin;
    // 24-hour "HH:MM".
    QString checkInTime = QStringLiteral("11:00");
    QString checkOutTime = QStringLiteral("10:00");
    // Among "cash", "upi", "card" and "bank".
    QStringList paymentModes;
    QString houseRules;
    // None: the hotel has no logo.
    std::optional<QDateTime> logoUpdatedAt;
    bool cleanAfterCheckOut = true;

    static HotelDetails fromJson(const QJsonObject &json);
    // The body of a details change: the twelve editable keys. The logo's stamp and the cleaning
    // switch are the service's and their own request's.
    QJsonObject toJson() const;

    bool operator==(const HotelDetails &) const = default;
};

struct Floor {
    QString id;
    QString name;

    static Floor fromJson(const QJsonObject &json);

    bool operator==(const Floor &) const = default;
};

struct RoomType {
    QString id;
    QString name;
    // The name follows beds and AC.
    bool nameIsAuto = false;
    qint64 beds = 0;
    bool ac = false;
    // Adults the room rate covers.
    qint64 guestsIncluded = 0;
    qint64 maxGuests = 0;
    double rateNight = 0;
    std::optional<double> rate24h;
    // Per night for each adult above guestsIncluded; none charges nothing.
    std::optional<double> extraAdultRate;
    qint64 childMaxAge = 8;
    double childRate = 0;
    std::optional<double> rateNightNoAc;
    std::optional<double> rate24hNoAc;

    static RoomType fromJson(const QJsonObject &json);
    // `kind` "h24" is a 24-hour stay, anything else a night.
    std::optional<double> rateOf(const QString &kind, bool noAc) const;

    bool operator==(const RoomType &) const = default;
};

struct Room {
    QString id;
    QString number;
    QString floorId;
    QString roomTypeId;
    bool underRepair = false;

    static Room fromJson(const QJsonObject &json);

    bool operator==(const Room &) const = default;
};

// A season's rates for one room type; none sets no rate of that kind.
struct SeasonRate {
    std::optional<double> rateNight;
    std::optional<double> rate24h;
    std::optional<double> rateNightNoAc;
    std::optional<double> rate24hNoAc;

    bool operator==(const SeasonRate &) const = default;
};

struct Season {
    QString id;
    QString name;
    QDate firstNight;
    // The last night that belongs to the season.
    QDate lastNight;
    // By room type id, in the order sent; a type named twice keeps the later rates.
    QList<std::pair<QString, SeasonRate>> rates;

    static Season fromJson(const QJsonObject &json);
    // Both ends included.
    bool covers(const QDate &date) const { return date >= firstNight && date <= lastNight; }
    const SeasonRate *rateOfType(const QString &roomTypeId) const;
    std::optional<double> rateFor(const QString &roomTypeId, const QString &kind, bool noAc = false) const;
    qint64 nights() const;

    bool operator==(const Season &) const = default;
};
