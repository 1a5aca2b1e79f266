#pragma once
// Whose ledger a booking's money is in: the booking detail's account line, with "Change" for
// users who may make entries, and the panel that puts the booking in its number's ledger, the
// guest's own or another party's, showing the entry that moves its money first.

#include "features/accounts/books/parties.h"
#include "party_views.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <optional>

class ProviderContainer;
template <typename T> class AsyncValue;

// "This number’s ledger is in the name … (1 other booking). If … pays separately, give them
// their own ledger."
QString waNote(const Ctx &ctx, const QString &name, qint64 bookings, const QString &guest);
// mobile + " · this number’s ledger · " + the other bookings + " · " + what it owes.
QString waNumberSub(const Ctx &ctx, const QString &mobile, qint64 bookings, const QString &owes);

// Where a choice of the panel puts the booking's money.
struct AccountTarget {
    // None for a ledger the service makes on saving.
    std::optional<QString> id;
    QString mobile;
    QString name;

    bool operator==(const AccountTarget &) const = default;
};

// The target of `to` ("number", "own" or "other"): none while it has none (no number ledger
// yet, nothing picked).
std::optional<AccountTarget> accountTarget(const BookingAccount &account, const QString &to, const QString &guest,
    const std::optional<PartyCandidate> &picked);
// Saving `to` would change nothing (or cannot be done: no target).
bool accountSame(const BookingAccount &account, const QString &to, const std::optional<AccountTarget> &target);

// Nothing while the booking's account is not read or the books are not started.
class BookingAccountLine final : public QWidget {
public:
    BookingAccountLine(ProviderContainer &container, QString bookingId, qint64 number, QString guest,
        QWidget *parent = nullptr);
    ~BookingAccountLine() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void present(const AsyncValue<BookingAccount> &account);

    ProviderContainer &container;
    QString bookingId;
    qint64 number;
    QString guest;
    bool entryRight = false;
    std::optional<BookingAccount> shown;
};

// The panel, on the account as the line showed it; completes when it closes.
QCoro::Task<> openWhoseAccount(ProviderContainer &container, QWidget *context, const BookingAccount &account,
    const QString &bookingId, qint64 number, const QString &guest);
