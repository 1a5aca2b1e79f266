#pragma once
// One hotel's bills as the demo service keeps them while it runs, with its bill settings. A
// bill keeps the figures worked out when it was made or changed (demo_bill_figures.h) and the
// copies from before each change; its money lines are the booking's payments, so money taken
// at the desk or on the bill shows on both. Every read is worked out at the moment asked: the
// bills list, the dues by guest, today's money and the bookings still to bill. A write checks
// the whole request before it changes anything and throws DemoRefusal in the service's words.

#include "demo_answers.h"
#include "demo_bill_figures.h"
#include "demo_threads.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <optional>

class DemoBookings;
class DemoSetup;

// What a write answers, the booking it touched and its activity key.
struct DemoBillChange {
    QJsonValue answer;
    QString bookingId;
    QString action;
};

class DemoBills {
public:
    // `sample` holds "settings", "numbersBefore" (bills of each year before the sample's) and
    // "bills", each made from the maker's request against the hotel's bookings (README.md).
    // Throws DemoDataError.
    DemoBills(const QJsonObject &sample, DemoBookings &bookings, const QJsonObject &setup, const QString &by);
    DemoBills() = default;

    QJsonObject settings(const QJsonObject &setup, const QDate &today) const;
    QJsonObject saveSettings(const QJsonObject &body, DemoSetup &setup, const QDate &today);

    std::optional<QJsonObject> bill(const QString &id, const DemoBookings &bookings, const QDate &today) const;
    // The bill as it was before its change `no`.
    std::optional<QJsonObject> oldCopy(const QString &id, qint64 no) const;
    // `filter` "all", "due" or "cancelled"; `q` a number, a name or a mobile.
    QJsonObject list(const QString &filter, const QString &q, const DemoBookings &bookings) const;
    QJsonArray dues(const DemoBookings &bookings, const QDate &today) const;
    // Every bill as it reads now, in the order made: what the books' sales entries follow.
    QList<QJsonObject> everyBill(const DemoBookings &bookings, const QDate &today) const;
    QJsonObject today(const DemoBookings &bookings, const QDate &today) const;
    QJsonArray toMake(const DemoBookings &bookings) const;
    QJsonObject preview(const QJsonObject &ask, const DemoBookings &bookings, const QJsonObject &setup, const QDateTime &now) const;
    QJsonObject previewEdit(const QString &id, const QJsonObject &ask, const DemoBookings &bookings, const QJsonObject &setup,
        const QDateTime &now) const;

    DemoBillChange make(const QJsonObject &ask, DemoBookings &bookings, const QJsonObject &setup, const QString &by,
        const QDateTime &now);
    DemoBillChange saveEdit(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup,
        const QString &by, const QDateTime &now);
    DemoBillChange cancel(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QString &by,
        const QDateTime &now);
    DemoBillChange giveBack(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup,
        const QString &by, const QDateTime &now);
    // One payment over several bills, each taking what it is due in the order asked.
    DemoBillChange pay(const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup, const QString &by,
        const QDateTime &now);
    // The advance of a cancelled booking given back, kept as a charge bill or moved.
    DemoBillChange advance(const QString &bookingId, const QJsonObject &body, DemoBookings &bookings,
        const QJsonObject &setup, const QString &by, const QDateTime &now);
    DemoBillChange printed(const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now);
    DemoBillChange makeLink(const QString &id, const QByteArray &pdf, const QString &to, const QString &by, const QDateTime &now);
    DemoBillChange stopLink(const QString &id, const QString &code, const QString &by, const QDateTime &now);
    DemoBillChange shared(const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now);

    // The role the named user acts in, for the history of what they do next.
    void actingAs(const QString &name, const QString &role);
    // The hotel's activity: `others` (what was done outside the bills) with what was done to the
    // bills, newest first, at most `limit` of them (all when 0).
    QJsonArray activity(const QJsonArray &others, qint64 limit) const;

private:
    struct Held {
        QJsonObject bill;
        QJsonObject ask;
        // Before each change, in order.
        QList<QJsonObject> olds;
    };

    qsizetype indexOf(const QString &id) const;
    Held &held(const QString &id);
    QJsonObject view(const Held &held, const DemoBookings &bookings, const QDate &today) const;
    // The money of the bill as its booking has it now, without writing the bill out whole: what
    // the lists read of each of hundreds of bills.
    demo_bill::BillMoney moneyOf(const Held &held, const DemoBookings &bookings) const;
    QJsonObject bookingOrRefuse(const DemoBookings &bookings, const QString &id) const;
    QString nextNumber(const QDate &day) const;
    // A bill's figures worked out ahead, for its booking as it then was.
    struct Figured {
        QJsonObject booking;
        QJsonObject figures;
    };
    // A new bill of the booking under the id, numbered in the year of `now`; with the figures
    // worked out ahead while its booking is still as it was then.
    void made(const QString &id, const QJsonObject &ask, DemoBookings &bookings, const QJsonObject &setup,
        const QString &by, const QDateTime &now, std::optional<Figured> ahead = std::nullopt);
    void added(QJsonObject bill, const QJsonObject &ask, const QString &by, const QDateTime &now);
    // Turns down a bill for a booking that has one that is not cancelled.
    void refuseASecondBill(const QString &bookingId) const;
    // What is left paid on the cancelled booking, kept as its cancellation-charge bill.
    void keepAsCharge(const QJsonObject &booking, const QString &by, const QDateTime &now);
    static QJsonObject advanceFacts(const QJsonObject &booking, double amount, const QJsonObject &more);
    // One entry of the bills' history, as the activity list has it.
    void record(const QString &action, const QString &summary, const QJsonObject &data, const QString &by, const QDateTime &now);
    // The figures of the sample's bills, by their place among them, worked out on a few threads
    // while the bills are replayed, from the bookings as they are before: the bulk of a big
    // hotel's first build. A charge, or a bill whose figures are refused, has none.
    demo_threads::Ahead<std::optional<Figured>> figuredAhead(
        const QJsonArray &entries, const DemoBookings &bookings, const QJsonObject &setup) const;
    // A sample's one taking of money for several bills at once, each paid in full.
    void payTogether(const QJsonObject &entry, DemoBookings &bookings, const QJsonObject &setup, const QString &by);
    // The sample's bill made, changed, paid, linked and cancelled as its entry says; with its
    // figures worked out ahead.
    void replay(const QJsonObject &entry, DemoBookings &bookings, const QJsonObject &setup, const QString &by,
        std::optional<Figured> ahead);
    // The booking's record lists its bills as they now are; while the sample is replayed, once
    // each at its end, as no step of the replay reads those lists.
    void listOn(DemoBookings &bookings, const QString &bookingId, const QDate &today) const;
    // The booking's bills as its record lists them.
    QJsonArray billsListed(const QString &bookingId, const DemoBookings &bookings) const;
    DemoBillChange answered(const QString &id, const DemoBookings &bookings, const QDate &today, const QString &action) const;

    QList<Held> bills;
    // While the sample is replayed, the bookings whose lists are written at its end.
    mutable std::optional<QSet<QString>> listedLater;
    // Where each bill is held, by its id and by its booking, in the order made.
    QHash<QString, qsizetype> byId;
    QHash<QString, QList<qsizetype>> byBooking;
    QJsonObject kept;
    // The last running number of each financial year.
    QHash<QString, qint64> lastNumbers;
    // What was done to the bills, oldest first; numbered apart from the hotel's other activity.
    static constexpr qint64 firstHistoryId = 100000;
    struct Done {
        QString action;
        QString summary;
        QJsonObject data;
        QString by;
        QString role;
        QDateTime at;
    };
    QList<Done> done;
    // Those entries as the activity list has them, written when first asked for: a big hotel's
    // replayed sample records hundreds.
    mutable QJsonArray history;
    const QJsonArray &historyNow() const;
    // The role of each user by name.
    QHash<QString, QString> roles;
};
