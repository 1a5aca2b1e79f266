#pragma once
// The report answers about people, money and bookings, as the service sends them: immutable
// values read whole by fromJson (rep_json.h), in the service's order. The service works out
// every figure; money is in rupees and may carry paise.

#include "rep_time.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One staff member's work in a period.
struct RepWorkRow {
    QString userId;
    QString name;
    // The role key, worded by roleLabel.
    QString role;
    qint64 bookings = 0;
    // Rooms checked in and out.
    qint64 checkedIn = 0;
    qint64 checkedOut = 0;
    qint64 bills = 0;
    // How many times money was taken.
    qint64 moneyTimes = 0;
    qint64 expenses = 0;

    static RepWorkRow fromJson(const QJsonObject &json);
    bool operator==(const RepWorkRow &) const = default;
};

struct RepWork {
    QList<RepWorkRow> people;

    static RepWork fromJson(const QJsonObject &json);
    bool operator==(const RepWork &) const = default;
};

// One unpaid bill of a party with dues.
struct RepDueBill {
    QString id;
    // As printed.
    QString number;
    qint64 bookingNumber = 0;
    QDateTime madeAt;
    double total = 0;
    double due = 0;
    // Its age in days.
    qint64 days = 0;

    static RepDueBill fromJson(const QJsonObject &json);
    bool operator==(const RepDueBill &) const = default;
};

struct RepDueRow {
    QString key;
    // Its ledger in the books; none when it has none, and then no statement link can be made.
    std::optional<QString> ledgerId;
    QString name;
    // Where a reminder goes.
    QString mobile;
    QStringList mobiles;
    // Due by the bill's age: 0–7 days, 8–30, 31–60, 61 or more.
    QList<double> buckets;
    double total = 0;
    // The day of the oldest unpaid bill.
    QDate oldest;
    QList<RepDueBill> bills;

    static RepDueRow fromJson(const QJsonObject &json);
    bool operator==(const RepDueRow &) const = default;
};

struct RepDuesList {
    // The service's today, from which the ages count.
    QDate today;
    QList<RepDueRow> rows;

    static RepDuesList fromJson(const QJsonObject &json);
    bool operator==(const RepDuesList &) const = default;
};

// Money taken in one payment mode ("cash", "upi", "card"…).
struct RepMode {
    QString mode;
    double amount = 0;

    static RepMode fromJson(const QJsonObject &json);
    bool operator==(const RepMode &) const = default;
};

// Money one person took in a period.
struct RepPerson {
    std::optional<QString> userId;
    QString name;
    QString role;
    QList<RepMode> byMode;
    // Given back.
    double back = 0;
    double total = 0;
    // How many payments.
    qint64 times = 0;

    // The sum taken in that mode; 0 when none.
    double of(const QString &mode) const;

    static RepPerson fromJson(const QJsonObject &json);
    bool operator==(const RepPerson &) const = default;
};

struct RepMoneyByPerson {
    QList<RepPerson> people;
    // The modes that occur, in the order the columns show them.
    QStringList modes;

    static RepMoneyByPerson fromJson(const QJsonObject &json);
    bool operator==(const RepMoneyByPerson &) const = default;
};

// One payment of a person's list.
struct RepPayment {
    QString id;
    QDateTime at;
    // The account entry that holds it.
    QString vType;
    QString vNo;
    QString guest;
    QString bookingId;
    qint64 bookingNo = 0;
    QString mode;
    double amount = 0;
    // "refund" marks money given back.
    QString kind;

    static RepPayment fromJson(const QJsonObject &json);
    bool operator==(const RepPayment &) const = default;
};

struct RepPersonPayments {
    QString name;
    // Possibly only the first ones: see `more`.
    QList<RepPayment> items;
    // Payments of the period in all, refunds not counted.
    qint64 count = 0;
    double total = 0;
    double back = 0;
    // The service cut the list; asking with "all" gives every payment.
    bool more = false;

    static RepPersonPayments fromJson(const QJsonObject &json);
    bool operator==(const RepPersonPayments &) const = default;
};

struct RepCancelledRow {
    QString bookingId;
    qint64 number = 0;
    QString guest;
    QString mobile;
    // Planned arrival and departure.
    QDateTime in;
    QDateTime out;
    qint64 rooms = 0;
    QDateTime cancelledAt;
    // Who cancelled.
    QString by;
    // The reason's key and its free text.
    QString reason;
    QString note;
    double advance = 0;
    double back = 0;
    // Kept as the cancellation charge.
    double kept = 0;
    // Moved to the bookings numbered `movedTo`.
    double moved = 0;
    QList<qint64> movedTo;
    // Still held for the guest.
    double held = 0;

    static RepCancelledRow fromJson(const QJsonObject &json);
    bool operator==(const RepCancelledRow &) const = default;
};

struct RepCancelled {
    QList<RepCancelledRow> rows;

    static RepCancelled fromJson(const QJsonObject &json);
    bool operator==(const RepCancelled &) const = default;
};

// A tour operator, or everyone else, in a period.
struct RepParty {
    // Goes into the path of the operator's own report.
    QString key;
    QString name;
    QString mobile;
    qint64 bookings = 0;
    // Room nights.
    qint64 nights = 0;
    // Earned from rooms.
    double earned = 0;
    // Due on bills; none when the service sends none.
    std::optional<double> due;
    // The last stay's arrival and departure.
    std::optional<QDateTime> lastIn;
    std::optional<QDateTime> lastOut;

    static RepParty fromJson(const QJsonObject &json);
    bool operator==(const RepParty &) const = default;
};

struct RepOperators {
    QList<RepParty> rows;
    // Everyone else, as one party.
    RepParty others;

    static RepOperators fromJson(const QJsonObject &json);
    bool operator==(const RepOperators &) const = default;
};

struct RepOpBooking {
    QString bookingId;
    qint64 number = 0;
    QDateTime in;
    QDateTime out;
    qint64 rooms = 0;
    qint64 nights = 0;
    double earned = 0;
    // "cancelled" for a cancelled booking.
    QString state;

    static RepOpBooking fromJson(const QJsonObject &json);
    bool operator==(const RepOpBooking &) const = default;
};

struct RepOperator {
    QString name;
    QString mobile;
    QList<RepOpBooking> bookings;
    // Due on bills now; none when the service sends none.
    std::optional<double> due;

    static RepOperator fromJson(const QJsonObject &json);
    bool operator==(const RepOperator &) const = default;
};

// One stay of the guest register.
struct RepRegisterRow {
    QString bookingId;
    qint64 number = 0;
    // Arrival.
    QDateTime in;
    qint64 nights = 0;
    // "h24" for a stay counted in 24-hour units.
    QString kind;
    QString guest;
    QString mobile;
    // The address on the bill; empty without a bill or an address.
    QString from;
    QStringList rooms;
    qint64 adults = 0;
    qint64 children = 0;
    // Rooms still without ID photos.
    qint64 idDue = 0;
    double advance = 0;
    // The bill's total; none without a bill.
    std::optional<double> bill;
    // The guests are in the house now.
    bool inNow = false;
    std::optional<double> due;
    bool walkIn = false;

    static RepRegisterRow fromJson(const QJsonObject &json);
    bool operator==(const RepRegisterRow &) const = default;
};

struct RepRegister {
    QList<RepRegisterRow> rows;

    static RepRegister fromJson(const QJsonObject &json);
    bool operator==(const RepRegister &) const = default;
};
