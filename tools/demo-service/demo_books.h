#pragma once
// One hotel's account books as the demo service keeps them while it runs. The hotel's own
// ledgers, opening balances, settings, months, manual entries and desk expenses start from
// hotels/<id>/accounts.json; the sales, receipt and reversal entries are worked out at each ask
// from the hotel's bills and its bookings' payments as they are then, so the books follow every
// bill made, paid, changed or cancelled. Every figure is summed from the entries in paise. A
// write checks the whole request before it changes anything and throws DemoRefusal in the
// service's words.

#include "demo_answers.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <functional>
#include <optional>

class DemoBookings;

// Amounts are held in paise and written as rupees.
inline qint64 toPaise(double rupees) { return std::llround(rupees * 100); }
inline double toRupees(qint64 paise) { return double(paise) / 100; }
// The text under a key of a JSON object; empty when it is not a text.
inline QString bookText(const QJsonObject &json, const char *key) { return json.value(QLatin1String(key)).toString(); }
// The id of the ledger the books keep by themselves under that system code.
inline QString systemLedger(const QString &system) { return QStringLiteral("l-") + system; }
inline QString bookDay(const QDate &day) { return day.toString(Qt::ISODate); }
// The status of an entry that counts.
inline const QString entryOk = QStringLiteral("ok");

// What the books are worked out from at the moment asked.
struct DemoBookFacts {
    // Every bill of the hotel as it reads now (DemoBills::everyBill).
    QList<QJsonObject> bills;
    const DemoBookings &bookings;
    QDateTime now;
    // The hotel's GSTIN, empty when it has none.
    QString gstin;
    // Where the phone page of a photo code is served, the code following; empty for a page elsewhere.
    QString photoPage = {};
};

// Who writes, and what they may do beyond the right the route asked for.
struct DemoBookWriter {
    QString name;
    QString role;
    QString userId;
    // Holds "accounts.entry": not held to the desk's limit and heads.
    bool accountant = false;
};

// What a write answers and its activity key.
struct DemoBookChange {
    QJsonValue answer;
    QString action;
    int status = 200;
};

// The sample with the lists of parties.json added to its own and the file kept under "parties".
QJsonObject withParties(QJsonObject sample, const std::optional<QJsonObject> &parties, const QStringList &lists);

class DemoBooks {
public:
    // Throws DemoDataError for a sample that cannot be read.
    DemoBooks(const QJsonObject &sample, const QDate &startDay);
    DemoBooks() = default;

    // Reads.
    QJsonObject books(const DemoBookFacts &facts) const;
    QJsonObject overview(const DemoBookFacts &facts) const;
    QJsonObject desk(const DemoBookFacts &facts) const;
    QJsonObject dayBook(const DemoBookFacts &facts, const QDate &from, const QDate &to, const QString &q,
        const QString &type, qint64 skip, bool all) const;
    std::optional<QJsonObject> voucher(const DemoBookFacts &facts, const QString &id) const;
    std::optional<QJsonObject> oldCopy(const DemoBookFacts &facts, const QString &id, qint64 no) const;
    QJsonObject expenses(const DemoBookFacts &facts, const QDate &month) const;
    // Who wrote each expense that stands, and when: what the work report counts.
    QList<std::pair<QString, QDateTime>> expenseWriters() const;
    QJsonObject ledgerNames(const DemoBookFacts &facts) const;
    QJsonArray findLedgers(const DemoBookFacts &facts, const QString &q) const;
    std::optional<QJsonObject> ledgerUse(const DemoBookFacts &facts, const QString &id) const;
    std::optional<QJsonObject> statement(
        const DemoBookFacts &facts, const QString &id, const QDate &from, const QDate &to) const;
    QJsonObject joinPreview(const DemoBookFacts &facts, const QString &into, const QString &from) const;
    std::optional<QJsonObject> bookingAccount(const DemoBookFacts &facts, const QString &bookingId) const;
    QJsonObject opening(const DemoBookFacts &facts) const;
    QJsonObject trialBalance(const DemoBookFacts &facts, const QDate &on) const;
    QJsonObject profitLoss(const DemoBookFacts &facts, const QDate &from, const QDate &to) const;
    QJsonObject balanceSheet(const DemoBookFacts &facts, const QDate &on) const;
    QJsonObject gst(const DemoBookFacts &facts, const QDate &month) const;
    std::optional<QByteArray> photo(const QString &id) const;
    // The ledger of the guest or tour operator of that mobile; none before the books start.
    std::optional<QString> partyLedgerOf(const QString &mobile) const;
    // The day the books start from; none before they are started.
    std::optional<QDate> startedOn() const { return booksFrom.isValid() ? std::optional(booksFrom) : std::nullopt; }
    QByteArray photoType(const QString &id) const { return photos.value(id).type; }
    // The ledger's statement link; none when it has none.
    QJsonValue statementLinkOf(const QString &ledgerId) const
    {
        return links.contains(ledgerId) ? QJsonValue(links.value(ledgerId)) : QJsonValue();
    }

    // Writes.
    DemoBookChange start(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange saveSettings(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange closeAgain(const DemoBookFacts &facts, const QString &month, const DemoBookWriter &by);
    DemoBookChange reopen(
        const DemoBookFacts &facts, const QString &month, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange makeEntry(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange changeEntry(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange cancelEntry(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange addExpense(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange changeExpense(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange addPhoto(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange photoCode(
        const DemoBookFacts &facts, const QString &id, const QString &lang, const DemoBookWriter &by = {});
    DemoBookChange uploadPhoto(const QByteArray &bytes, const QByteArray &type);
    // A photo sent from the phone page of a live code: added to the code's expense by its asker.
    DemoBookChange photoByCode(const DemoBookFacts &facts, const QString &code, const QByteArray &bytes,
        const QByteArray &type);
    // The expense a code adds its photo to, while the code is live.
    std::optional<QJsonObject> photoCodeEntry(const DemoBookFacts &facts, const QString &code) const;
    DemoBookChange sortSomethingElse(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange addLedger(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange renameLedger(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange setLedgerGroup(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange join(
        const DemoBookFacts &facts, const QString &into, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange unjoin(const DemoBookFacts &facts, const QString &id, const DemoBookWriter &by);
    DemoBookChange apart(
        const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange setBookingAccount(
        const DemoBookFacts &facts, const QString &bookingId, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange saveOpening(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);
    DemoBookChange statementLink(const DemoBookFacts &facts, const QString &ledgerId, const QByteArray &pdf,
        const QString &to, const DemoBookWriter &by);
    DemoBookChange stopStatementLink(
        const DemoBookFacts &facts, const QString &ledgerId, const QString &code, const DemoBookWriter &by);
    // A statement sent on WhatsApp, a report printed or saved: only recorded.
    DemoBookChange recorded(const QString &action, const QString &summary, const QJsonObject &data,
        const QString &subject, const DemoBookWriter &by, const QDateTime &now);
    DemoBookChange sent(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by);

    // What was done to the books, oldest first, as the activity list has it.
    const QJsonArray &activity() const { return history; }

private:
    struct Ledger {
        QString id, name, nameBn, group, mobile, gstin, system, joinedInto;
        bool made = false; // made by the service itself (a guest's or tour operator's ledger)
        bool removed = false;
        bool deskHead = false;
        qint64 opening = 0; // paise, debit positive
    };
    struct Line {
        QString ledgerId;
        qint64 debit = 0, credit = 0; // paise
        QString bookingId, billId, paymentId;
    };
    struct Entry {
        QString id, type, number, status = QStringLiteral("ok");
        QDate day;
        QDateTime at, madeAt;
        QList<Line> lines;
        QString narration, mode, payee, partyName, partyLedgerId, billNumber, billId, bookingId, photoId;
        QString reversalOfId, reversedById, source;
        QString madeBy, madeByRole, madeByUserId, madePlatform = QStringLiteral("windows");
        std::optional<qint64> bookingNumber, due;
        bool reversal = false, made = false, expense = false, madeInAccounts = false;
        qint64 editCount = 0, billEdits = 0;
        QString cancelReason, cancelNote, cancelledBy;
        QDateTime cancelledAt;
        QJsonArray received;
        QJsonArray versions;
        // The entry as it was before each change, in order.
        QList<QJsonObject> olds;
        qint64 amount() const;
    };
    // The books as they stand at one ask: every ledger (the guests' made from the bookings) and
    // every entry, in the order written, numbered.
    struct Sheet {
        QList<Ledger> ledgers;
        QHash<QString, qsizetype> ledgerAt;
        QList<Entry> entries;
        QHash<QString, qsizetype> entryAt;
        // The receipt a payment's money went into with other bills' money taken at once.
        QHash<QString, QString> takenWith;
        const Ledger *ledger(const QString &id) const;
        const Entry *entry(const QString &id) const;
        // Each ledger's balance from its opening and the entries up to `on` (all when invalid).
        QHash<QString, qint64> balances(const QDate &on = {}) const;
        // What the entries from `from` to `to` moved on each ledger.
        QHash<QString, qint64> moved(const QDate &from, const QDate &to) const;
    };
    struct Month {
        QString status;
        QString reopenedBy;
        QString reason;
    };
    struct Photo {
        QByteArray bytes;
        QByteArray type;
    };
    struct AccountMove {
        QDateTime at;
        QString ledgerId;
        QString kind; // "number", "own" or "chosen"
    };
    // A ledger joined into another: its later money goes there.
    struct Join {
        QString into;
        QDateTime at;
        QString entryId;
    };

    Sheet sheet(const DemoBookFacts &facts) const;
    void addBillEntries(Sheet &sheet, const DemoBookFacts &facts) const;
    void addPaymentEntries(Sheet &sheet, const DemoBookFacts &facts) const;
    // The party ledger that takes a booking's money at that moment; a guest's is made on the way.
    QString partyOf(Sheet &sheet, const QJsonObject &booking, const QDateTime &at) const;
    QString moneyLedgerOf(const QString &mode) const;
    void number(Sheet &sheet) const;
    static QList<Line> saleLines(const QJsonObject &bill, const QString &party);

    bool started() const { return booksFrom.isValid(); }
    QJsonObject settingsJson() const;
    QJsonArray monthsJson(const QDate &today) const;
    QString monthStatus(const QDate &month, const QDate &today) const;
    static QDate closesOn(const QDate &month);
    QJsonObject ledgerJson(const Ledger &ledger, qint64 balance) const;
    QJsonObject entryJson(const Sheet &sheet, const Entry &entry) const;
    static QJsonArray groupsJson();
    const QJsonObject *group(const QString &code) const;
    bool under(const QString &code, const QString &ancestor) const;
    QString natureOf(const QString &code) const;
    QJsonArray amountsOf(const Sheet &sheet, const QHash<QString, qint64> &balances, const QStringList &groups,
        int sign, const std::function<bool(const Ledger &, qint64)> &takes = {}) const;
    QJsonObject profitFigures(const Sheet &sheet, const QDate &from, const QDate &to) const;

    // The checks of every write.
    void needStarted() const;
    void checkDay(const QDate &day, const QDate &today) const;
    QList<Line> linesOf(const Sheet &sheet, const QJsonObject &body) const;
    Entry &manual(const QString &id);
    Entry expenseOf(const Sheet &sheet, const QJsonObject &body, const DemoBookWriter &by, const QDateTime &now) const;
    void keepOld(
        Entry &entry, const Sheet &sheet, const QJsonObject &body, const DemoBookWriter &by, const QDateTime &now);
    QString nextId();
    qsizetype ledgerIndex(const QString &id) const;
    // Adds to the books' history; gives the action back for the write's note.
    QString record(const QString &action, const QString &summary, const QJsonValue &subject, const QJsonObject &data,
        const DemoBookWriter &by, const QDateTime &now);
    // What the history keeps of an entry: its type, number and amount, and an expense's head.
    QJsonObject entryFacts(const DemoBookFacts &facts, const QString &id) const;
    // Names as the history keeps them: in English and in Bengali.
    static QJsonObject nameOf(const Ledger *ledger);
    QJsonObject groupName(const QString &code) const;
    // A guest's or tour operator's ledger as the history names it.
    static QJsonObject partyOf(const Ledger *ledger);
    Entry seeded(const QJsonObject &item, bool expense, const QString &by) const;
    void addParties(const QJsonObject &sample);

    QDate booksFrom;
    QDate earliestStart;
    QString filing = QStringLiteral("monthly");
    QString cashLedgerId, upiLedgerId, cardLedgerId, bankLedgerId, startedBy;
    qint64 deskLimit = 0; // paise
    QStringList deskHeads;
    bool openingOpen = true;
    bool cashOpeningMissing = false;
    QList<Ledger> ledgers;
    // Tour operators by mobile: their bookings' money goes to the operator's ledger.
    QHash<QString, QString> operatorLedgers;
    QHash<QString, Month> months; // by "yyyy-mm"
    QList<Entry> entries; // written in the accounts, in the order written
    QHash<QString, QList<AccountMove>> accountMoves; // by booking id
    QHash<QString, Photo> photos;
    QHash<QString, QJsonObject> links; // by ledger id
    struct PhotoCode {
        QString entryId;
        QDateTime endsAt;
        DemoBookWriter by;
    };
    QHash<QString, PhotoCode> photoCodes; // by code
    QHash<QString, Join> joins; // by the ledger joined
    QSet<QString> apartPairs;
    qint64 lastId = 0;
    QJsonArray history;
};
