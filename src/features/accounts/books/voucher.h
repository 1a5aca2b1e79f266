#pragma once
// One entry of the books, as every entry call, day-book page, expense list and statement answers
// it. Immutable values read by the accounts reading rules (acc_fields.h).

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One line: its amount on the debit or on the credit side, 0 on the other. Entry screens build
// lines from a ledger, a debit and a credit: `VLine { ledgerId, debit, credit }`.
struct VLine {
    QString ledgerId;
    double debit = 0;
    double credit = 0;
    std::optional<QString> bookingId;
    std::optional<QString> billId;
    std::optional<QString> paymentId;

    static VLine fromJson(const QJsonObject &json);
    // Exactly "ledgerId", "debit" and "credit": the form the entry calls send.
    QJsonObject toJson() const;

    qint64 debitPaise() const;
    qint64 creditPaise() const;

    bool operator==(const VLine &) const = default;
};

// Money received against the voucher's bill.
struct VReceived {
    QString number;
    // A payment mode code.
    QString mode;
    QDate day;
    double amount = 0;

    static VReceived fromJson(const QJsonObject &json);

    bool operator==(const VReceived &) const = default;
};

// An earlier version; `no` fetches the entry as it was.
struct VVersion {
    qint64 no = 0;
    QDateTime at;
    QString by;
    // A reason code.
    QString reason;
    QString note;
    // The amount before and after.
    double was = 0;
    double now = 0;

    static VVersion fromJson(const QJsonObject &json);

    bool operator==(const VVersion &) const = default;
};

struct Voucher {
    QString id;
    // "sales", "receipt", "payment", "contra" or "journal".
    QString type;
    QString number;
    // "ok" (also when absent) or "cancelled".
    QString status;
    // From the object "cancel"; empty while the entry stands.
    QString cancelReason;
    QString cancelNote;
    QString cancelledBy;
    QString narration;
    // A payment mode code.
    QString mode;
    QString payee;
    QString partyName;
    QString billNumber;
    // This voucher cancels another.
    bool reversal = false;
    // Made by the service itself.
    bool isAuto = false;
    bool madeInAccounts = false;
    bool expense = false;
    std::optional<QString> reversalOfId;
    std::optional<QString> reversedById;
    // The photo of the paper bill.
    std::optional<QString> photoId;
    std::optional<QString> partyLedgerId;
    std::optional<QString> billId;
    std::optional<QString> bookingId;
    qint64 editCount = 0;
    qint64 billEdits = 0;
    std::optional<qint64> bookingNumber;
    QDate day;
    // When it was written; its clock time is shown beside the day.
    QDateTime at;
    QDateTime madeAt;
    std::optional<QDateTime> cancelledAt;
    double amount = 0;
    // Still due on its bill.
    std::optional<double> due;
    QList<VLine> lines;
    QString madeByUserId;
    QString madeBy;
    QString madeByRole;
    QString madePlatform;
    QString madeDevice;
    QList<VReceived> received;
    QList<VVersion> versions;
    // What made it: "booking.account", "ledger.join" or another code of the service.
    std::optional<QString> source;

    static Voucher fromJson(const QJsonObject &json);

    qint64 amountPaise() const;
    // The lines whose debit, or credit, is above 0, in their order.
    QList<VLine> debits() const;
    QList<VLine> credits() const;
    // What the voucher stands for: for a sale with lines, the first line's credit when it is a
    // reversal, else its debit; for every other voucher its amount.
    double worth() const;
    qint64 worthPaise() const;
    // The journal made when a booking's money was put into another ledger.
    bool accountMove() const;
    // The journal made by joining two party ledgers.
    bool join() const;

    bool operator==(const Voucher &) const = default;
};
