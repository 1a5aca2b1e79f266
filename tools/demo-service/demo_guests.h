#pragma once
// One hotel's guests and their IDs as the demo service keeps them while it runs: the guests of
// each booking (made on first ask from the booking: one guest per room, the booked adults
// shared out, the IDs of an in-house party already on file), their ID photos as bytes, the
// trip, saved IDs found by mobile (the guests of the mobile's other bookings whose IDs are on
// file) with the demo code "123456" and three tries, the police register with its layouts, and
// where ID photos are stored (a Drive connects at once and every move is done). Nothing is written to disk. A write checks the request
// before it changes anything and throws DemoRefusal in the service's words.

#include "demo_answers.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

class DemoBookings;

class DemoGuests {
public:
    QJsonObject list(const QString &bookingId, const DemoBookings &bookings);
    QJsonObject add(
        const QString &bookingId, const QJsonObject &body, const DemoBookings &bookings, const QJsonObject &setup);
    QJsonObject change(
        const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject remove(const QString &bookingId, const QString &guestId, const DemoBookings &bookings);
    // A JPEG of one side; an Aadhaar's front is refused unless its number was covered by hand.
    QJsonObject photo(const QString &bookingId, const QString &guestId, const QString &side, bool hand,
        const QByteArray &jpeg, const DemoBookings &bookings, const QDateTime &now);
    // None when that side has no photo.
    std::optional<QByteArray> open(
        const QString &bookingId, const QString &guestId, const QString &side, const DemoBookings &bookings);
    QJsonObject qr(
        const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject use(
        const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject trip(const QString &bookingId, const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject code(const QString &bookingId, const QDateTime &now) const;
    QJsonObject sendCode(const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject openCard(const QJsonObject &body, const DemoBookings &bookings);
    QJsonObject registerRows(const QDate &from, const QDate &to, const DemoBookings &bookings);
    QJsonObject layouts(const QString &lang) const;
    QJsonObject saveLayout(const std::optional<QString> &id, const QJsonObject &body);
    QJsonObject exported(const QJsonObject &body, const QDateTime &now);
    // A photo of a register given with photos, by the key its export gave; refused for a key
    // never given, none for a guest or side without a photo.
    std::optional<QByteArray> registerPhoto(
        const QString &key, const QString &guestId, const QString &side, const DemoBookings &bookings);
    QJsonObject storage(const DemoBookings &bookings);
    QJsonObject setPlace(const QJsonObject &body);
    // The consent page's address; in the demo the Drive counts as allowed at once.
    QJsonObject connectDrive();
    QJsonObject disconnectDrive();

private:
    struct Party {
        QString mobile;
        QList<QJsonObject> guests;
        QJsonObject trip;
        bool cardOpen = false;
        // Wrong codes still allowed before a new one must be sent.
        qint64 triesLeft = 3;
    };

    Party &party(const QString &bookingId, const DemoBookings &bookings);
    QJsonObject &guest(Party &party, const QString &guestId);
    QJsonObject answer(const QString &bookingId, const Party &party) const;
    QJsonObject storage() const;
    // Saved IDs of the mobile from other bookings: each guest with a photo on file.
    QList<std::pair<QString, QJsonObject>> savedIds(const QString &mobile, const QString &except) const;
    QJsonObject photosInfo() const;
    qint64 keptBytes() const;
    QString photoKey(const QString &bookingId, const QString &guestId, const QString &side) const;

    QHash<QString, Party> parties;
    QHash<QString, QByteArray> photos;
    // The built-in layout once the hotel has changed it; until then it is made in the asked language.
    std::optional<QJsonObject> changedBuiltIn;
    QList<QJsonObject> customLayouts;
    QString place = QStringLiteral("stay");
    QString driveAccount;
    std::optional<QJsonObject> move;
    qint64 lastId = 0;
    qint64 exports = 0;
};
