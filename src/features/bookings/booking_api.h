#pragma once
// Every booking and availability request of the open hotel. Each answer is read strictly into
// its record; failures reach the caller as ApiException, or std::invalid_argument for an answer
// of the wrong shape. Ids go into paths percent-encoded, queries are built by the client.

#include "booking_answers.h"
#include "core/net/api_path.h"
#include "core/net/write_key.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

class BookingApi {
public:
    BookingApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<Booking> get(QString id);
    // `tab` "upcoming", "past" or "cancelled"; `q` is sent trimmed, and only when not empty.
    QCoro::Task<BookingList> list(QString tab, QString q);
    QCoro::Task<TodayInfo> today();
    // None when the service knows no booking of the mobile.
    QCoro::Task<std::optional<Lookup>> lookup(QString mobile);
    QCoro::Task<FreeDays> days(QDate from, QDate to, std::optional<QString> except);
    // `arrive` ("HH:MM") is sent only for kind "h24".
    QCoro::Task<StayAvailability> availability(QString kind, QDate date, qint64 length, std::optional<QString> arrive,
                                               std::optional<QString> except);
    QCoro::Task<QList<RoomHolder>> holders(QString id);
    // The writes take the key of the user action they repeat, if any (ActionKey).
    // The bodies the booking editor builds, sent as they are.
    QCoro::Task<Booking> create(QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> update(QString id, QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> giveRooms(QString id, QStringList roomIds, std::optional<WriteKey> key = std::nullopt);
    // `reason` "guest", "later", "mistake" or "other"; the note may be empty.
    QCoro::Task<Booking> cancel(QString id, QString reason, QString note, std::optional<WriteKey> key = std::nullopt);
    // Whole rupees as typed, or the exact figure a box prefilled with a rounded one stands for.
    QCoro::Task<Booking> pay(QString id, double amount, QString mode, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> removePayment(QString id, QString paymentId);

private:
    ApiPath bookingPath(const QString &id) const;
    QCoro::Task<Booking> _b(QCoro::Task<QJsonValue> request) const;

    std::shared_ptr<ApiClient> client;
    QString hotel;
};

// The booking in an answer; an answer that is no JSON object is refused.
Booking bookingOf(const QJsonValue &answer);
