#pragma once
// What the bill maker asks the service to preview, make or change. The one mutable record of
// the bills: the maker fills it from its form before every request.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A charge typed in by the user.
struct OtherLine {
    QString text;
    std::optional<double> amount;
    // Food and drinks rather than another charge with the room.
    bool food = false;

    // The text trimmed and no amount as 0.
    QJsonObject toJson() const;
    // Neither an amount above 0 nor any words: nothing to bill.
    bool blank() const;

    bool operator==(const OtherLine &) const = default;
};

struct BillAsk {
    explicit BillAsk(QString bookingId)
        : bookingId(std::move(bookingId))
    { }

    QString bookingId;
    // The guest is sent only once the name is set.
    std::optional<QString> name;
    std::optional<QString> mobile;
    std::optional<QString> address;
    std::optional<QString> gstin;
    QList<OtherLine> others;
    // "amount" (rupees off) or "percent".
    QString discountMode = QStringLiteral("amount");
    std::optional<double> discountValue;
    QString discountReason;
    // None sends nothing: the hotel's setting holds.
    std::optional<bool> service;
    bool includeLate = true;
    bool includeEarly = true;
    // Typed in instead of what the hotel's rule gives.
    std::optional<double> lateAmount;
    std::optional<double> earlyAmount;
    // New rates of room rows of a saved bill: the row's position in the bill's rows, the rate.
    // Sent in the order set.
    QList<std::pair<qint64, double>> rates;

    // Sets the new rate of the row at `position`, keeping its first place.
    void setRate(qint64 position, double rate);
    QJsonObject toJson() const;
    // `toJson` with the edit reason code and the note, trimmed.
    QJsonObject toEditJson(const QString &reason, const QString &note) const;

    bool operator==(const BillAsk &) const = default;
};
