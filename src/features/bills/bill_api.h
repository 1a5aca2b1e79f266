#pragma once
// Every bill request of the open hotel: bills, dues, today's money, bookings to bill, bill
// settings, guest links and advances. Each answer is read strictly into its record; failures
// reach the caller as ApiException, or std::invalid_argument for an answer of the wrong shape.
// Ids go into paths percent-encoded, queries are built by the client. It keeps nothing and
// retries nothing: the providers (bill_state.h) cache.

#include "bill.h"
#include "bill_answers.h"
#include "bill_ask.h"
#include "bill_settings.h"
#include "core/net/api_path.h"
#include "core/net/write_key.h"

#include <QByteArray>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct Booking;

class BillApi {
public:
    BillApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<Bill> get(QString id);
    // `filter` "all", "due" or "cancelled"; `q` is sent trimmed, and only when not blank.
    QCoro::Task<BillList> list(QString filter, QString q);
    QCoro::Task<QList<DueGroup>> dues();
    QCoro::Task<MoneyToday> today();
    QCoro::Task<QList<ToBill>> toMake();
    QCoro::Task<BillSettings> settings();
    // The settings as the service saved them, with its own members fresh.
    QCoro::Task<BillSettings> saveSettings(BillSettings settings);
    // Worked out and not saved: no id.
    QCoro::Task<Bill> preview(BillAsk ask);
    // The bill writes take the key of the user's action: the same action sent again repeats it.
    QCoro::Task<Bill> make(BillAsk ask, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Bill> previewEdit(QString id, BillAsk ask);
    // `reason` an edit reason code.
    QCoro::Task<Bill> saveEdit(QString id, BillAsk ask, QString reason, QString note, std::optional<WriteKey> key = std::nullopt);
    // One payment over the bills, as much to each as it takes.
    QCoro::Task<QList<PayPart>> pay(QStringList billIds, double amount, QString mode, std::optional<WriteKey> key = std::nullopt);
    // `how` "back" (the amount given back in the mode), "keep" (kept as a cancellation charge)
    // or "move" (to another booking); each of the others is sent only when given.
    QCoro::Task<Booking> advance(QString bookingId, QString how, std::optional<double> amount,
        std::optional<QString> mode, std::optional<QString> toBookingId, std::optional<WriteKey> key = std::nullopt);
    // `reason` a cancel reason code.
    QCoro::Task<Bill> cancel(QString id, QString reason, QString note, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Bill> giveBack(QString id, double amount, QString mode, std::optional<WriteKey> key = std::nullopt);
    // The bill as it was before change `no`.
    QCoro::Task<Bill> oldCopy(QString id, qint64 no);
    // `paper` a paper code.
    QCoro::Task<> printed(QString id, QString paper, qint64 copies);
    // The bill's PDF as a guest link for the mobile `to`.
    QCoro::Task<ShareLink> makeLink(QString id, QByteArray pdf, QString to);
    QCoro::Task<ShareLink> stopLink(QString id, QString code);
    // The link went to `to`.
    QCoro::Task<> shared(QString id, QString to, QString code);

private:
    ApiPath base() const { return ApiPath::hotel(hotel); }
    ApiPath billPath(const QString &id) const { return base() / QStringLiteral("bills") / id; }
    static QCoro::Task<Bill> _bill(QCoro::Task<QJsonValue> request);

    std::shared_ptr<ApiClient> client;
    QString hotel;
};

// The bill in an answer; an answer that is no JSON object is refused.
Bill billOf(const QJsonValue &answer);
