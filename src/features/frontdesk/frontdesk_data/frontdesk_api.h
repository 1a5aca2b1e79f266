#pragma once
// Every front-desk request of the open hotel: the board and the desk actions. Each action
// answers the whole updated booking. Money goes only for an amount above 0, as "payment".
// Failures reach the caller as ApiException (std::invalid_argument for an unreadable answer).

#include "board_data.h"
#include "core/net/write_key.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

// Money taken with a desk action. Amounts are whole rupees as typed, or the exact figure a box
// prefilled with a rounded one stands for.
struct DeskPayment {
    std::optional<double> amount;
    QString mode;
};

// A guest who walks in without a booking, booked and checked in at once.
struct WalkIn {
    QString roomId;
    qint64 nights = 1;
    qint64 adults = 1;
    qint64 children = 0;
    // Cleaned to ten digits.
    QString mobile;
    QString name;
    bool noAc = false;
    // Only when it differs from the room type's nightly rate.
    std::optional<double> rate;
    DeskPayment payment;
};

class FrontDeskApi {
public:
    FrontDeskApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<BoardData> board();
    // `at` ("HH:MM") only for a time the desk set; rooms without AC only when there are any.
    QCoro::Task<Booking> checkIn(QString bookingId, QStringList roomIds, DeskPayment payment,
                                 std::optional<QString> at, QStringList noAcRoomIds,
                                 std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> checkOut(QString bookingId, QStringList roomIds, DeskPayment payment, std::optional<WriteKey> key = std::nullopt);
    // Nights, or 24-hour periods for a stay of kind "h24".
    QCoro::Task<Booking> extend(QString bookingId, qint64 add, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> switchAc(QString bookingId, QDate from, std::optional<double> rate, QString roomId,
                                  std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> move(QString bookingId, QString fromRoomId, QString toRoomId, QString reason, QString note,
                              bool repair, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Booking> walkIn(WalkIn stay, std::optional<WriteKey> key = std::nullopt);
    // The answer is not read.
    QCoro::Task<> cleaned(QStringList roomIds);

    // {"amount", "mode"} for an amount above 0; none otherwise.
    static std::optional<QJsonObject> _money(const DeskPayment &payment);

private:
    QString bookingPath(const QString &bookingId, const QString &action) const;
    QCoro::Task<Booking> _b(QCoro::Task<QJsonValue> request) const;

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
