#pragma once
// A month's GST figures for the accountant, as the service works them out. Immutable values read
// by the accounts reading rules (acc_fields.h); the three totals must be there.

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct GstTotals {
    qint64 bills = 0;
    double taxable = 0;
    double cgst = 0;
    double sgst = 0;
    double value = 0;

    static GstTotals fromJson(const QJsonObject &json);

    bool operator==(const GstTotals &) const = default;
};

// Totals by SAC code (996311 room stays, 996331 food) and rate.
struct SacLine {
    QString sac;
    // Percent.
    double rate = 0;
    double taxable = 0;
    double cgst = 0;
    double sgst = 0;

    static SacLine fromJson(const QJsonObject &json);

    bool operator==(const SacLine &) const = default;
};

struct GstBillRow {
    QString id;
    QString number;
    QString guestName;
    QString guestGstin;
    QString cancelReason;
    // The place of supply, in English and Bengali.
    QString guestStateName;
    QString guestStateNameBn;
    std::optional<QString> guestState;
    QDate day;
    double taxable = 0;
    double cgst = 0;
    double sgst = 0;
    double total = 0;

    static GstBillRow fromJson(const QJsonObject &json);

    bool operator==(const GstBillRow &) const = default;
};

// An advance received for a stay.
struct GstAdvance {
    QString bookingId;
    QString name;
    // The booking number.
    qint64 number = 0;
    QDate checkIn;
    double amount = 0;

    static GstAdvance fromJson(const QJsonObject &json);

    bool operator==(const GstAdvance &) const = default;
};

struct GstMonth {
    QDate month;
    QDate gstr1Due;
    QDate gstr3bDue;
    // The last day the month's bills can change.
    QDate billsChangeTill;
    bool hasGstin = false;
    QString gstin;
    // The hotel's state code and its names.
    QString state;
    QString stateName;
    QString stateNameBn;
    // Bills to companies with a GSTIN.
    QList<GstBillRow> b2b;
    QList<GstBillRow> cancelled;
    // Bills to others, by rate.
    QList<SacLine> b2cRates;
    QList<SacLine> sacB2b;
    QList<SacLine> sacB2c;
    GstTotals totals;
    GstTotals totalsB2b;
    GstTotals totalsB2c;
    // The month's first and last bill numbers.
    std::optional<QString> first;
    std::optional<QString> last;
    qint64 issued = 0;
    // Bills without GST.
    qint64 plainBills = 0;
    QList<GstAdvance> advances;

    static GstMonth fromJson(const QJsonObject &json);

    bool operator==(const GstMonth &) const = default;
};
