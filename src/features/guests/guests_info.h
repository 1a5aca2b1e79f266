#pragma once
// The guests of one stay with their IDs, exactly as the service answers them: the answer of the
// list call and of every guest write. Immutable values read by the guest readers
// (guest_fields.h); a value of the wrong JSON type, or a guest without its id, fails the whole
// answer with std::invalid_argument.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// One guest of a booking. `idNumber` of an Aadhaar holds only its last four digits.
struct StayGuest {
    QString id;
    // The room number shown for the guest; empty while no room is given.
    QString room;
    // "adult" or "child".
    QString kind;
    QString name;
    QString sex;
    // Father's or husband's name.
    QString relative;
    QString address;
    QString nationality;
    // "aadhaar", "voter", "passport", "driving" or "other"; empty while no kind is chosen.
    QString idType;
    QString idNumber;
    // The number as lists show it.
    QString idShown;
    // Which document it is, for kind "other".
    QString idName;
    QString visaNo;
    // The booked room the guest belongs to.
    std::optional<QString> roomId;
    std::optional<qint64> age;
    std::optional<QDateTime> dob;
    // The details came from an Aadhaar QR the service read.
    bool qr = false;
    // The ID was taken from the guest's saved IDs.
    bool fromCard = false;
    // The Aadhaar number on the photo is covered.
    bool masked = false;
    bool due = true;
    // The service knew this ID from a stay under another mobile; the new photo became its new version.
    bool matched = false;
    // The sides on file: "front", "back", "photo" (a passport's photo page), "visa".
    QStringList sides;

    static StayGuest fromJson(const QJsonObject &json);

    bool child() const { return kind == QLatin1String("child"); }
    // One of the five ID kinds is chosen.
    bool hasKind() const;
    bool has(const QString &side) const { return sides.contains(side); }

    bool operator==(const StayGuest &) const = default;
};

// Where the party comes from and goes to.
struct Trip {
    QString from;
    QString to;
    QString purpose;
    QString vehicle;

    static Trip fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool empty() const { return from.isEmpty() && to.isEmpty() && purpose.isEmpty() && vehicle.isEmpty(); }

    bool operator==(const Trip &) const = default;
};

// Whether ID photos can be taken now.
struct PhotosInfo {
    bool canTake = false;
    // The hotel's Google Drive is cut off.
    bool driveDown = false;
    // Why photos cannot be taken; "drive": the Drive has been cut off for more than 30 days.
    QString why;
    // Bytes of the hotel's ID photos on the service's own storage.
    qint64 usedBytes = 0;
    // While the Drive is cut off, the days new photos still wait on the service's own storage.
    qint64 waitDaysLeft = 0;

    static PhotosInfo fromJson(const QJsonObject &json);

    bool operator==(const PhotosInfo &) const = default;
};

// The guests of one room: its id (none for guests without a room), the room text of its first
// guest, and its guests in list order.
using RoomGuests = std::tuple<std::optional<QString>, QString, QList<StayGuest>>;

struct GuestsInfo {
    // The booking's mobile, by which saved IDs are found.
    QString mobile;
    QList<StayGuest> guests;
    Trip trip;
    // The user may open ID photos.
    bool canView = false;
    // The mobile has saved IDs from earlier stays.
    bool savedIds = false;
    // Those saved IDs are already opened for this booking.
    bool cardOpen = false;
    PhotosInfo photos;
    // Guests still without an ID.
    qint64 due = 0;
    // The day this booking's ID photos are removed by themselves.
    std::optional<QDateTime> removeOn;

    static GuestsInfo fromJson(const QJsonObject &json);

    // Groups in the order their first guest comes.
    QList<RoomGuests> byRoom() const;
    std::optional<StayGuest> guest(const QString &id) const;

    bool operator==(const GuestsInfo &) const = default;
};
