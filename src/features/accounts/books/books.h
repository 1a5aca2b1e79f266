#pragma once
// The books of the open hotel as the service answers them: settings, months, ledger groups and
// ledgers, with the lookups every accounts screen leans on. Immutable values read by the accounts
// reading rules (acc_fields.h). Amounts are kept as sent for display; the `…Paise` members give
// the same amounts in whole paise for adding, splitting and comparing.

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The group codes the client itself tells apart.
namespace G {
// "cash_in_hand", "bank_accounts" and "bank_od": the groups money is kept in.
bool cashOrBank(const QString &groupCode);
} // namespace G

struct AccSettings {
    QDate booksFrom;
    // "monthly" or "quarterly".
    QString filing;
    QString cashLedgerId;
    QString upiLedgerId;
    QString cardLedgerId;
    QString bankLedgerId;
    QString startedBy;
    // The largest expense the front desk may add.
    double deskLimit = 0;
    // The expense heads the front desk may use.
    QStringList deskHeads;
    // Opening balances may still be entered: false only when the service says so in a JSON false.
    bool openingOpen = true;
    bool cashOpeningMissing = false;

    static AccSettings fromJson(const QJsonObject &json);

    bool operator==(const AccSettings &) const = default;
};

struct AccMonth {
    // The first day of the month.
    QDate month;
    // The day the month closes by itself.
    QDate closesOn;
    // "closed", "reopened", or any other text for a month still open.
    QString status;
    std::optional<QString> reopenedBy;
    std::optional<QString> reason;

    static AccMonth fromJson(const QJsonObject &json);

    bool operator==(const AccMonth &) const = default;
};

struct AccGroup {
    QString code;
    // The group's name in Tally.
    QString tally;
    QString en;
    QString bn;
    // "asset", "liability", "income" or "expense".
    QString nature;
    // None for a top group.
    std::optional<QString> parent;
    // Ascending in lists and reports.
    qint64 position = 0;

    static AccGroup fromJson(const QJsonObject &json);

    bool operator==(const AccGroup &) const = default;
};

// The first group of the list with that code, or none.
const AccGroup *groupIn(const QList<AccGroup> &groups, const QString &code);

struct AccLedger {
    QString id;
    QString name;
    // Empty when there is none.
    QString nameBn;
    // The group's code; empty for the profit and loss ledger.
    QString group;
    QString mobile;
    QString gstin;
    // The code of a ledger the books keep by themselves ("profit_loss", "room_rent"…).
    std::optional<QString> system;
    // Made by the service itself: a guest's or a tour operator's ledger.
    bool isAuto = false;
    // Positive a debit, negative a credit.
    double opening = 0;
    double balance = 0;
    bool removed = false;
    // An expense head shown as a tile when the desk adds an expense.
    bool deskHead = false;
    std::optional<QString> joinedInto;

    static AccLedger fromJson(const QJsonObject &json);

    qint64 openingPaise() const;
    qint64 balancePaise() const;
    // The service made it for a guest or a tour operator: automatic, under "sundry_debtors".
    bool guest() const;
    // The profit and loss ledger.
    bool profitLoss() const;
    // The Bengali name for "bn" when there is one, else the name.
    QString nameIn(const QString &language) const;

    bool operator==(const AccLedger &) const = default;
};

struct AccBooks {
    AccBooks();

    bool started = false;
    bool hasGstin = false;
    // None before the books start.
    std::optional<AccSettings> settings;
    QList<AccGroup> groups;
    QList<AccLedger> ledgers;
    qint64 guestsSettled = 0;
    QList<AccMonth> months;
    // The service's today, never the device's.
    QDate today;
    // The earliest day the books may start on.
    QDate earliestStart;
    QString hotelState;

    static AccBooks fromJson(const QJsonObject &json);

    // The first ledger with that id; none for none or an unknown id. Each list of ledgers is
    // indexed by id once, on first use, and the index is shared by every copy of the books.
    const AccLedger *ledger(const std::optional<QString> &id) const;
    // The first group with that code, or none.
    const AccGroup *group(const QString &code) const;
    // The code of the top group above the code; the code itself when it or a parent is unknown.
    QString root(const QString &code) const;
    // The group of the code, or one of its parents, has the ancestor code; an unknown code is
    // under nothing, not even itself.
    bool under(const QString &code, const QString &ancestor) const;
    // The nature of the code's top group; "liability" for the empty code, an unknown group or a
    // top group without one.
    QString natureOf(const QString &code) const;
    // The month of the books with the day's year and month, or none.
    const AccMonth *monthOf(const QDate &day) const;
    // The day can still take entries: not in a closed month, not before the books' first day.
    bool isOpen(const QDate &day) const;
    // These books with the given ledgers they lack appended in order; the very same books
    // (sharing their lists and index, `sameAs`) when none is new.
    AccBooks withLedgers(const QList<AccLedger> &more) const;
    // The same books, not a copy that was read or changed apart.
    bool sameAs(const AccBooks &other) const;

    // Every field but the index.
    bool operator==(const AccBooks &other) const;

    struct LedgerIndex;

private:
    std::shared_ptr<LedgerIndex> index;
};
