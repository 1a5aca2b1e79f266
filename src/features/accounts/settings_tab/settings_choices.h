#pragma once
// The account settings as the user changes them: each unsaved choice empty until touched, the
// value in force (the choice, else the books'), whether anything differs from the books, what a
// save sends, and the ledgers the settings offer. The desk limit field shows whole rupees; left as
// it was filled it stands for the exact limit it was filled from, paise and all.

#include "features/accounts/accounts_api.h"
#include "features/accounts/books/books.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class HotelSummary;
struct Ctx;

// "cash", "upi", "card", "bank": the ways of paying, each landing in one ledger.
const std::array<QString, 4> &settingsModes();

struct SettingsChoices {
    std::optional<QString> filing;
    // In the order of settingsModes.
    std::array<std::optional<QString>, 4> ledgers;
    std::optional<QStringList> heads;
    // What the limit field shows, and the limit it was filled from.
    QString limitText;
    double filledLimit = 0;

    // The field filled from `limit`: whole rupees, halves away from zero, plain digits.
    void fillLimit(double limit);
    // Every choice dropped, the field filled from the books' limit.
    void undo(const AccSettings &books);
};

// The field's words for a limit: whole rupees, halves away from zero.
QString limitTextOf(double limit);

// The values in force, as a save sends them (an id the books lack is an empty text).
SettingsDraft inForce(const AccSettings &books, const SettingsChoices &choices);
// The limit in force: the exact limit the field was filled from while it shows that; else the
// number typed; else, for an empty or unreadable field, the books'.
double limitInForce(const AccSettings &books, const SettingsChoices &choices);
// Two lists of ids alike in length and at every place.
bool sameIds(const QStringList &a, const QStringList &b);
// A choice differs from the books: the filing, the four ledgers, the heads (their order counts),
// then the limit as a number (5000 and 5000.0 alike).
bool settingsDirty(const AccSettings &books, const SettingsChoices &choices);
// The heads in force with the ledger taken out when it is there, else added at the end.
QStringList toggledHeads(const QStringList &heads, const QString &ledgerId);

// The ledgers money is kept in, in the books' order, not removed; for cash only those of the
// cash in hand.
QList<AccLedger> moneyLedgersFor(const AccBooks &books, const QString &mode);
// The ledgers that may stand as the desk's heads: not removed, not the service's own, not a
// system ledger of sales, cancellations, round-off, discounts or profit and loss, and under the
// direct or the indirect expenses.
QList<AccLedger> headCandidates(const AccBooks &books);
// The key of a head's chip: "head-" and its system code, else its id.
QString headKey(const AccLedger &ledger);

// One row of the months card.
struct MonthRow {
    // "pre" for the time before the books; else the service's word.
    QString status;
    QString icon;
    QString title;
    QString subtitle;
    // "month-row-2025-4"; empty for the time before the books.
    QString key;
    // "reopen" or "close" with the month, for the owner; none otherwise.
    enum class Action { none, reopen, close } action = Action::none;
    QDate month;

    bool operator==(const MonthRow &) const = default;
};

// The time before the books (when the books start after 1 April), then the months newest
// first, with the owner's buttons.
QList<MonthRow> monthRows(const Ctx &ctx, const AccBooks &books, bool owner);
// The owner of the months: role kind "Owner", or the role "Superadmin"; nobody without a summary.
bool ownsMonths(const std::optional<HotelSummary> &hotel);
