#pragma once
// Every guests request of the open hotel: the guests of a booking and their IDs, ID photos (JPEG
// bytes out, bytes back), the Aadhaar QR check, saved IDs by code, the trip, the phone code, the
// police register with its layouts and exports, and where ID photos are stored. Each answer is
// read strictly into its record; failures reach the caller as ApiException, or
// std::invalid_argument for an answer of the wrong shape. Ids go into paths percent-encoded and
// queries are built by the client. It keeps nothing: the providers (guests_state.h) cache.

#include "core/net/api_path.h"
#include "core/net/write_key.h"
#include "core/qr/photo_code.h"
#include "guest_records.h"
#include "guests_info.h"

#include <QByteArray>
#include <QDate>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

// The answer of an Aadhaar QR check: the UIDAI signature matches (`signedQr`), the QR is of the
// secure kind that carries one (`secure`; an old QR from before 2019 has none), and the guests.
struct QrCheck {
    bool signedQr = false;
    bool secure = false;
    GuestsInfo guests;
};

class GuestsApi {
public:
    GuestsApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<GuestsInfo> list(QString bookingId);
    // The writes take the key of the user's action: the same action sent again repeats it.
    // The guests window sends "roomId" (or null) and "kind".
    QCoro::Task<GuestsInfo> add(QString bookingId, QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    // An Aadhaar's number leaves with its last four digits only, however much was typed.
    QCoro::Task<GuestsInfo> change(
        QString bookingId, QString guestId, QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<GuestsInfo> remove(QString bookingId, QString guestId, std::optional<WriteKey> key = std::nullopt);
    // `side` "front", "back", "photo" or "visa"; `hand`: the Aadhaar number was covered by hand.
    QCoro::Task<GuestsInfo> photo(QString bookingId, QString guestId, QString side, QByteArray jpeg, bool hand = false,
        std::optional<WriteKey> key = std::nullopt);
    // None when that side has no photo.
    QCoro::Task<std::optional<QByteArray>> open(QString bookingId, QString guestId, QString side);
    QCoro::Task<QrCheck> qr(QString bookingId, QString guestId, QString text);
    // Takes the saved ID version for the guest.
    QCoro::Task<GuestsInfo> use(
        QString bookingId, QString guestId, QString versionId, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<GuestsInfo> trip(QString bookingId, Trip trip, std::optional<WriteKey> key = std::nullopt);
    // `lang` "bn" or "en": the language of the page the phone opens.
    QCoro::Task<PhotoCode> code(QString bookingId, QStringList guestIds, QString lang);
    QCoro::Task<CardCode> sendCode(QString mobile, QString bookingId);
    // A refusal's body may carry "left", the tries left.
    QCoro::Task<QList<CardPerson>> openCard(QString mobile, QString code, QString bookingId);
    QCoro::Task<QList<RegisterRow>> registerRows(QDate from, QDate to);
    QCoro::Task<RegisterLayouts> layouts(QString lang);
    // A new layout when `id` is none.
    QCoro::Task<RegisterLayouts> saveLayout(
        std::optional<QString> id, QString name, QList<RegisterColumn> columns, bool isDefault, QString lang);
    // `format` "pdf" or "xlsx"; `guests` the number of rows given.
    QCoro::Task<RegisterExported> exported(QString format, QDate from, QString givenTo, qint64 guests, QString layout,
        QDate to, bool withDocs, std::optional<WriteKey> key = std::nullopt);
    // One ID photo of a register given with photos, by the export's key; none when the service
    // does not have it.
    QCoro::Task<std::optional<QByteArray>> registerPhoto(QString key, QString guestId, QString side);
    QCoro::Task<StorageInfo> storage();
    // `place` "stay" or "drive".
    QCoro::Task<StorageInfo> setPlace(QString place);
    // The Google consent page, for the system browser.
    QCoro::Task<QString> connectUrl();
    QCoro::Task<StorageInfo> disconnect();
    QCoro::Task<StorageInfo> moveAgain();

private:
    ApiPath base() const { return ApiPath::hotel(hotel); }
    ApiPath guestsPath(const QString &bookingId) const;
    ApiPath guestPath(const QString &bookingId, const QString &guestId) const;
    ApiPath storagePath() const;

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
