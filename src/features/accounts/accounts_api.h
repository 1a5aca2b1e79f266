#pragma once
// Every request of the open hotel's account books, one request per call: the books and their
// settings and months, the figures, the day book, entries, expenses and their photos, ledgers and
// their joins, statements and their links, whose account a booking is in, opening balances, and
// the record of every printed or saved report (the report sheet's log of last resort). Answers
// are read by the accounts reading rules (books/acc_fields.h); a failure reaches the caller as
// ApiException, or std::invalid_argument for an answer of the wrong shape. Ids, months, languages
// and mobiles go into paths percent-encoded, one segment each; queries are built by the client.
// Every write carries the Idempotency-Key of its user action (a fresh one when none is given).
// It keeps nothing and retries nothing: the providers (accounts_state.h) cache.

#include "books/books.h"
#include "books/call_results.h"
#include "books/day_book_page.h"
#include "books/figures.h"
#include "books/gst_month.h"
#include "books/parties.h"
#include "books/reports.h"
#include "books/statement.h"
#include "books/voucher.h"
#include "core/net/api_path.h"
#include "core/net/write_key.h"
#include "core/qr/photo_code.h"
#include "core/share_link/share_link.h"
#include "features/report_engine/report_source.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

class ApiClient;

// The settings as the settings tab saves them: each the edited value, else the current one.
struct SettingsDraft {
    QString filing;
    QString cashLedgerId;
    QString upiLedgerId;
    QString cardLedgerId;
    QString bankLedgerId;
    double deskLimit = 0;
    QStringList deskHeads;

    static SettingsDraft of(const AccSettings &current);
    QJsonObject toJson() const;

    bool operator==(const SettingsDraft &) const = default;
};

// Ledger ids with their new opening amounts (positive a debit), in the order they were changed.
using OpeningChanges = QList<std::pair<QString, double>>;

class AccountsApi : public ReportLog {
public:
    // Without a client every call fails before anything is sent.
    AccountsApi() = default;
    AccountsApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    // The books, their start, settings and months.
    QCoro::Task<AccBooks> books();
    // `filing` "monthly" or "quarterly"; `bank` 0 when none was typed.
    QCoro::Task<AccBooks> start(
        QDate from, QString filing, double cash, double bank, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<AccBooks> saveSettings(SettingsDraft settings, std::optional<WriteKey> key = std::nullopt);
    // Any day of the month.
    QCoro::Task<AccBooks> closeAgain(QDate month, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<AccBooks> reopen(QDate month, QString reason, std::optional<WriteKey> key = std::nullopt);

    // The figures.
    QCoro::Task<AccOverview> overview();
    QCoro::Task<AccDesk> desk();
    // `q` is sent trimmed and only when something is left, `type` only when given, `skip` only
    // above 0, and "all" only for the whole period in one answer (the day book's print).
    QCoro::Task<DayBookPage> dayBook(QDate from, QDate to, QString q, QString type, bool all = false, qint64 skip = 0);
    QCoro::Task<AccExpenses> expenses(QDate month);
    QCoro::Task<AccOpening> opening();
    QCoro::Task<TrialBalance> trialBalance(QDate on);
    QCoro::Task<ProfitLoss> profitLoss(QDate from, QDate to);
    QCoro::Task<BalanceSheet> balanceSheet(QDate on);
    // Any day of the month.
    QCoro::Task<GstMonth> gst(QDate month);

    // Entries. `type` "receipt", "payment", "contra" or "journal"; texts are sent trimmed.
    QCoro::Task<Voucher> voucher(QString id);
    // The entry as it was before change `no`.
    QCoro::Task<Voucher> oldCopy(QString id, qint64 no);
    QCoro::Task<Voucher> makeEntry(
        QString type, QDate day, QString narration, QList<VLine> lines, std::optional<WriteKey> key = std::nullopt);
    // `reason` "wrong", "bill" or "other".
    QCoro::Task<Voucher> changeEntry(QString id, QDate day, QString narration, QList<VLine> lines, QString reason,
        QString reasonNote, std::optional<WriteKey> key = std::nullopt);
    // `reason` "wrong", "twice" or "other".
    QCoro::Task<Voucher> cancelEntry(
        QString id, QString reason, QString note, std::optional<WriteKey> key = std::nullopt);

    // Expenses and their photos. `mode` a payment mode code; `photoId` none when no photo.
    QCoro::Task<Voucher> addExpense(QString headLedgerId, double amount, QString mode, QString payee, QString note,
        QDate day, std::optional<QString> photoId, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Voucher> changeExpense(QString id, QString headLedgerId, double amount, QString mode, QString payee,
        QString note, QDate day, std::optional<QString> photoId, QString reason, QString reasonNote,
        std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<Voucher> addPhoto(QString expenseId, QString photoId, std::optional<WriteKey> key = std::nullopt);
    // `lang` "en" or "bn".
    QCoro::Task<PhotoCode> photoCode(QString expenseId, QString lang, std::optional<WriteKey> key = std::nullopt);
    // The new photo's id; empty when the answer names none.
    QCoro::Task<QString> uploadPhoto(QByteArray bytes, QString contentType, std::optional<WriteKey> key = std::nullopt);
    // None when the service has no such photo.
    QCoro::Task<std::optional<QByteArray>> photo(QString id);
    // An existing head: its id, with no group or name and `tile` false; a new head: no id, its
    // name, its group ("direct_expenses" or "indirect_expenses") and the tile choice.
    QCoro::Task<SortedSomethingElse> sortSomethingElse(QStringList ids, std::optional<QString> group,
        std::optional<QString> headLedgerId, std::optional<QString> name, bool tile,
        std::optional<WriteKey> key = std::nullopt);

    // Ledgers, their joins and statements.
    QCoro::Task<AccLedgerNames> ledgerNames();
    QCoro::Task<QList<AccLedger>> findLedgers(QString q);
    // `mobile` ten digits or empty; the GSTIN is sent trimmed, in capitals.
    QCoro::Task<AccLedger> addLedger(QString name, QString group, double opening, bool openingDebit, QString mobile,
        QString gstin, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<AccLedger> renameLedger(
        QString id, QString name, QString gstin, QString mobile, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<AccLedger> setLedgerGroup(QString id, QString group, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<LedgerUse> ledgerUse(QString id);
    QCoro::Task<AccStatement> statement(QString id, QDate from, QDate to);
    // `into` stays; `from` is joined into it.
    QCoro::Task<JoinPreview> joinPreview(QString into, QString from);
    // The amount moved.
    QCoro::Task<double> join(QString into, QString from, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<> unjoin(QString id, std::optional<WriteKey> key = std::nullopt);
    // The look-alike `otherId` is another party.
    QCoro::Task<> apart(QString id, QString otherId, std::optional<WriteKey> key = std::nullopt);
    // The statement PDF of `from` to `till` as a link for the mobile `to`; `lang` "en" or "bn".
    virtual QCoro::Task<ShareLink> statementLink(
        QString ledgerId, QByteArray pdf, QDate from, QString lang, QDate till, QString to);
    // None when the ledger has no link.
    QCoro::Task<std::optional<ShareLink>> statementLinkOf(QString id);
    virtual QCoro::Task<ShareLink> stopStatementLink(QString ledgerId, QString code);
    // The link went to the guest's chat.
    virtual QCoro::Task<> sent(QString ledgerId, QString to, QString code);

    // Whose account a booking is in. `to` "number", "own" or "ledger"; a ledger only for "ledger".
    QCoro::Task<BookingAccount> bookingAccount(QString bookingId);
    QCoro::Task<BookingAccount> setBookingAccount(
        QString bookingId, QString to, std::optional<QString> ledgerId, std::optional<WriteKey> key = std::nullopt);

    QCoro::Task<> saveOpening(OpeningChanges changes, std::optional<WriteKey> key = std::nullopt);

    // The report sheet's log.
    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override;
    QCoro::Task<> exported(QString report, QString format, QString subject) override;

private:
    ApiClient &api() const;
    ApiPath base() const { return ApiPath::hotel(hotel) / QStringLiteral("accounts"); }
    ApiPath ledgerPath(const QString &id) const { return base() / QStringLiteral("ledgers") / id; }
    ApiPath voucherPath(const QString &id) const { return base() / QStringLiteral("vouchers") / id; }
    ApiPath expensePath(const QString &id) const { return base() / QStringLiteral("expenses") / id; }

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
