#pragma once
// The answers of the bills service's list-like calls, read by the bill readers (bill_fields.h).

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// One bill in the bills list.
struct BillBrief {
    QString id;
    QString number;
    // "stay" or "charge".
    QString kind;
    bool gst = false;
    // "ok" or "cancelled".
    QString status;
    qint64 bookingNumber = 0;
    QString guestName;
    QString mobile;
    QString guestGstin;
    QStringList roomNumbers;
    double total = 0;
    double tax = 0;
    double paid = 0;
    double due = 0;
    QString madeBy;
    QDateTime madeAt;
    double giveBack = 0;

    static BillBrief fromJson(const QJsonObject &json);
    bool isCharge() const;

    bool operator==(const BillBrief &) const = default;
};

// How many bills each filter holds.
struct BillCounts {
    qint64 all = 0;
    qint64 due = 0;
    qint64 cancelled = 0;

    bool operator==(const BillCounts &) const = default;
};

struct BillList {
    QList<BillBrief> items;
    BillCounts counts;

    static BillList fromJson(const QJsonObject &json);

    bool operator==(const BillList &) const = default;
};

// One unpaid bill of a guest.
struct DueBill {
    QString id;
    QString number;
    QString bookingId;
    QDateTime madeAt;
    double total = 0;
    double due = 0;
    // How long it has been due.
    qint64 days = 0;
    QString mobile;
    QString guest;

    static DueBill fromJson(const QJsonObject &json);

    bool operator==(const DueBill &) const = default;
};

// The unpaid bills of one guest.
struct DueGroup {
    QString mobile;
    QString name;
    double due = 0;
    // How long the guest's dues have waited; 0 since today.
    qint64 days = 0;
    QList<DueBill> bills;
    // The guest's party ledger in the account books.
    std::optional<QString> ledgerId;
    // Every mobile whose dues the account books joined into this group.
    QStringList mobiles;

    static DueGroup fromJson(const QJsonObject &json);

    bool operator==(const DueGroup &) const = default;
};

// One of the largest dues.
struct TopDue {
    double due = 0;
    QString mobile;
    QString name;

    bool operator==(const TopDue &) const = default;
};

// The hotel's money of today.
struct MoneyToday {
    double billed = 0;
    qint64 bills = 0;
    double gst = 0;
    double taken = 0;
    // Money taken by payment mode, in the order the modes first came.
    QList<std::pair<QString, double>> byMode;
    // All money due.
    double due = 0;
    qint64 dueGuests = 0;
    QList<TopDue> topDues;

    static MoneyToday fromJson(const QJsonObject &json);

    bool operator==(const MoneyToday &) const = default;
};

// A booking that has checked in and has no bill yet.
struct ToBill {
    QString bookingId;
    qint64 number = 0;
    QString name;
    QStringList roomNumbers;
    // "night" or "h24".
    QString kind;
    qint64 length = 0;
    // False: checked out without a bill.
    bool stillIn = false;
    double due = 0;

    static ToBill fromJson(const QJsonObject &json);

    bool operator==(const ToBill &) const = default;
};

// What one bill received of a payment over several bills.
struct PayPart {
    double amount = 0;
    QString billId;
    QString number;

    static PayPart fromJson(const QJsonObject &json);

    bool operator==(const PayPart &) const = default;
};
