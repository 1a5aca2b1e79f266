#pragma once
// One bill exactly as the service answers it. Every figure on it (rows, service charge,
// discount, taxable value, GST, round-off, total, paid, due, give-back, the words) is the
// service's: the client shows them and never works them out. Immutable values read by the bill
// readers (bill_fields.h): a text, list or record of another kind fails the whole bill with
// std::invalid_argument, numbers never fail, flags are true only for JSON true.

#include "core/share_link/share_link.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A state of India as GST names it.
struct GstState {
    // Two digits.
    QString code;
    QString name;
    QString nameBn;

    static GstState fromJson(const QJsonObject &json);
    // The Bengali name for "bn", the English one for any other language.
    QString of(const QString &language) const;

    bool operator==(const GstState &) const = default;
};

// One charge row. `kind` is "room", "extra", "kids", "service", "late", "early", "other" or
// "charge" (the cancellation charge of a charge bill).
struct BillRow {
    QString kind;
    QString typeName;
    bool ac = false;
    bool noAc = false;
    // The first row of a booked room line: only it carries the line's room numbers and counts
    // its rooms.
    bool first = false;
    qint64 rooms = 0;
    // Persons ("extra"), children ("kids") or rooms ("late", "early").
    qint64 count = 0;
    qint64 nights = 0;
    std::optional<QDate> firstNight;
    // Per room and night, per person and night, or on a "service" row the percent of the tariff.
    double rate = 0;
    QString seasonName;
    QStringList roomNumbers;
    // The words of an "other" row.
    QString text;
    // Food and drinks rather than another charge with the room.
    bool food = false;
    // The actual check-out ("late") or check-in ("early") and the hotel's time it is measured from.
    std::optional<QDateTime> at;
    std::optional<QDateTime> planned;
    qint64 minutes = 0;
    // "half", or a full night for anything else.
    QString part;
    double amount = 0;

    static BillRow fromJson(const QJsonObject &json);

    bool operator==(const BillRow &) const = default;
};

// The discount asked for; its rupees are the bill's `discountAmount`.
struct BillDiscount {
    // "amount" (rupees off) or "percent".
    QString mode;
    double value = 0;
    QString reason;

    static BillDiscount fromJson(const QJsonObject &json);

    bool operator==(const BillDiscount &) const = default;
};

// GST of one SAC code and rate; CGST and SGST are each half of the rate.
struct BillTax {
    QString sac;
    double rate = 0;
    double taxable = 0;
    double cgst = 0;
    double sgst = 0;
    double tax = 0;

    static BillTax fromJson(const QJsonObject &json);

    bool operator==(const BillTax &) const = default;
};

// Money taken, given back or moved.
struct BillPayment {
    // Signed: below zero the money went out.
    double amount = 0;
    QString mode;
    bool advance = false;
    // "taken", "refund", "moved_out" or "moved_in".
    QString kind;
    QString takenBy;
    QDateTime takenAt;
    std::optional<QString> billNumber;
    // The other booking's number of a move.
    std::optional<qint64> otherBooking;

    static BillPayment fromJson(const QJsonObject &json);

    bool operator==(const BillPayment &) const = default;
};

struct BillCancel {
    // A cancel reason code.
    QString reason;
    QString note;
    QString by;
    QDateTime at;

    static BillCancel fromJson(const QJsonObject &json);

    bool operator==(const BillCancel &) const = default;
};

// The late check-out or early check-in facts of the stay.
struct TimeCharge {
    // "late" or "early".
    QString kind;
    qint64 rooms = 0;
    qint64 minutes = 0;
    // "free" within the hotel's free time, "half" half a night, else a full night.
    QString part;
    double amount = 0;

    static TimeCharge fromJson(const QJsonObject &json);
    bool free() const;

    bool operator==(const TimeCharge &) const = default;
};

// One change of a saved bill; `no` fetches the copy from before it.
struct BillEdit {
    qint64 no = 0;
    QDateTime at;
    QString by;
    // An edit reason code.
    QString reason;
    QString note;
    // The total before and after.
    double was = 0;
    double now = 0;

    static BillEdit fromJson(const QJsonObject &json);

    bool operator==(const BillEdit &) const = default;
};

struct Bill {
    // None on a preview.
    std::optional<QString> id;
    // On a preview, the number the bill is expected to get.
    QString number;
    // "stay", or "charge" for the cancellation charge of a cancelled booking.
    QString kind;
    bool gst = false;
    bool taxIncluded = false;
    // "ok" or "cancelled".
    QString status;
    QString bookingId;
    qint64 bookingNumber = 0;
    QString guestName;
    QString mobile;
    QString address;
    QString guestGstin;
    std::optional<GstState> guestState;
    std::optional<GstState> placeOfSupply;
    QString hotelGstin;
    // "night", or "h24" for 24-hour periods.
    QString stayKind;
    QDateTime checkIn;
    QDateTime checkOut;
    qint64 nights = 0;
    qint64 adults = 0;
    qint64 children = 0;
    QStringList roomNumbers;
    QList<BillRow> rows;
    std::optional<BillDiscount> discount;
    double servicePercent = 0;
    double gross = 0;
    double discountAmount = 0;
    double taxable = 0;
    double tax = 0;
    // Signed: added when above zero, taken off below.
    double roundOff = 0;
    double total = 0;
    QList<BillTax> taxes;
    // Room nights over ₹7,500 a night, which pay GST at 18 %.
    qint64 roomNightsAt18 = 0;
    QList<BillPayment> payments;
    double paid = 0;
    double due = 0;
    QString wordsEn;
    QString wordsBn;
    // "en" or "bn".
    QString language;
    QString madeBy;
    std::optional<QDateTime> madeAt;
    QString madePlatform;
    std::optional<BillCancel> cancel;
    std::optional<TimeCharge> lateRule;
    std::optional<TimeCharge> earlyRule;
    // The bill made again in place of this cancelled one.
    std::optional<QString> remadeAs;
    // The day the booking was cancelled (charge bills).
    std::optional<QDate> cancelledOn;
    QList<BillEdit> edits;
    // The last day the bill may be changed; none when no limit applies.
    std::optional<QDate> editTill;
    bool editOpen = false;
    // Paid beyond the total, to be given back.
    double giveBack = 0;
    std::optional<ShareLink> link;

    static Bill fromJson(const QJsonObject &json);

    // The Bengali words for "bn", the English ones for any other language.
    QString words(const QString &language) const;
    // The number with every "/" as "-", for file names.
    QString fileNumber() const;
    // The rooms of the first rows of room lines.
    qint64 roomCount() const;
    // The same bill in another language and under another number.
    Bill look(const QString &language, const QString &number) const;
    bool cancelled() const;
    bool isCharge() const;

    bool operator==(const Bill &) const = default;
};
