#pragma once
// The booking editor's working record of a new booking or of a change to one. It prices itself
// from the hotel's setup while the desk types, and its JSON is the body of booking create and
// change. Rooms and rates are held per line: a room type with one AC choice.

#include "features/bookings/booking.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_data.h"

#include <QMap>
#include <QSet>

// The room type's id for its ordinary line; with "~off" for its line without AC.
QString lineKey(const QString &roomTypeId, bool noAc);
// The line key, "|" and the season's id.
QString seasonKey(const QString &lineKey, const QString &seasonId);

struct DraftLine {
    QString key;
    bool noAc = false;
    QList<RatePart> parts;
    qint64 rate = 0;
    qint64 rooms = 0;
    RoomType type;
};

struct DraftStart {
    std::optional<QString> editId;
    QString kind = QStringLiteral("night");
    qint64 length = 1;
    QString arrive = QStringLiteral("14:00");
    qint64 adults = 0;
    bool adultsTouched = false;
    qint64 children = 0;
    QString mobile;
    QString name;
    QString note;
};

// A plain mutable record owned by one opening of the editor. A map without a key counts it 0.
class BookingDraft {
public:
    explicit BookingDraft(const QDate &checkInDate, const DraftStart &start = {});
    static BookingDraft of(const Booking &booking);

    bool isEdit() const { return editId.has_value(); }
    // A change whose kind, check-in date and length are those it was booked with.
    bool sameStay() const;
    // Both lines of the type.
    qint64 countOf(const QString &roomTypeId) const;
    // In setup order.
    QList<RoomType> picked(const SetupData &setup) const;
    // The agreed rate while the kind is unchanged, else today's rate of the type, rounded.
    qint64 baseRate(const RoomType &type, bool noAc) const;
    // The nights split by season at the base rates, or the agreed split of an unchanged stay.
    QList<RatePart> baseParts(const SetupData &setup, const RoomType &type, bool noAc = false) const;
    // The base parts at the rates typed for this booking.
    QList<RatePart> parts(const SetupData &setup, const RoomType &type, bool noAc) const;
    // The lines with rooms, in setup order, each type's AC line first.
    QList<DraftLine> lines(const SetupData &setup) const;
    BookingMoney money(const SetupData &setup, double paid = 0) const;
    // Counts without a rate for the kind go; untyped rates, the usual extra-person rates and
    // (until set by hand) the adults follow the setup and the rooms.
    void follow(const SetupData &setup);
    // The body of booking create and change.
    QJsonObject toJson(const SetupData &setup) const;

    // Sets a line's count; 0 removes it.
    void setRooms(const QString &key, qint64 count);

    std::optional<QString> editId;
    QString kind;
    QDate checkInDate;
    qint64 length = 1;
    QString arrive;
    QMap<QString, qint64> rooms;
    QMap<QString, qint64> rates;
    QSet<QString> touched;
    QMap<QString, qint64> agreedRates;
    std::optional<QString> bookedKind;
    std::optional<QDate> bookedCheckIn;
    std::optional<qint64> bookedLength;
    QMap<QString, QList<RatePart>> agreedParts;
    QMap<QString, qint64> seasonRates;
    qint64 adults = 0;
    qint64 children = 0;
    bool adultsTouched = false;
    qint64 extraAdultRate = 0;
    qint64 baseExtraAdultRate = 0;
    qint64 childRate = 0;
    qint64 baseChildRate = 0;
    bool extraAdultRateTouched = false;
    bool childRateTouched = false;
    std::optional<qint64> agreedExtraAdultRate;
    std::optional<qint64> agreedChildRate;
    QString mobile;
    QString name;
    QString note;
    std::optional<qint64> advance;
    std::optional<QString> advanceMode;
    std::optional<Lookup> lookup;

private:
    bool agreedHolds(const QString &key) const;
    // The line has no rate for the stay's kind.
    bool rateless(const RoomType &type, bool noAc) const;
};

// Rupees rounded to the nearest whole, halves away from zero.
qint64 wholeRupees(double amount);
