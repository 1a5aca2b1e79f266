#pragma once
// What other features use of the accounts section: the accounts service with its records and
// providers (accounts_state.h), the rights, the entry shown in the side drawer, the phone bar,
// the palette items and the ledger items, and a booking's account line.

#include "core/auth/hotel_summary.h"
#include "core/palette/palette_item.h"
#include "core/state/notifier.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/ledgers/ledger_kinds.h"

#include <QList>
#include <QWidget>

#include <optional>

class ProviderContainer;

// The id of the entry shown in the accounts side drawer, or none; none again whenever another
// hotel is opened. Kept while the program runs.
class SelectedVoucher : public Notifier<std::optional<QString>> {
public:
    void set(std::optional<QString> voucherId) { setState(std::move(voucherId)); }

protected:
    std::optional<QString> build(Ref &ref) override;
};

extern const NotifierProvider<SelectedVoucher> selectedVoucherProvider;

// The accounts rights of the signed-in user in the open hotel; every right is false without a
// hotel summary.
class AccPerms {
public:
    AccPerms() = default;
    explicit AccPerms(std::optional<HotelSummary> hotel)
        : hotel(std::move(hotel))
    { }
    static AccPerms of(const HotelSummary &hotel) { return AccPerms(hotel); }

    // Sees the books: every section, the strip, the palette's section items.
    bool view() const { return can(QStringLiteral("accounts.view")); }
    // Adds expenses; the desk expenses page without the view right.
    bool expense() const { return can(QStringLiteral("accounts.expense")); }
    // New entries and the everyday entries.
    bool entry() const { return can(QStringLiteral("accounts.entry")); }
    // Changes entries; sorts "Something else".
    bool change() const { return can(QStringLiteral("accounts.change")); }
    // Starts the books and sets them up.
    bool setup() const { return can(QStringLiteral("accounts.setup")); }
    // The bill choice of the entry chooser.
    bool makeBill() const { return can(QStringLiteral("bill.make")); }
    // The summary the rights were read from; none without one.
    const std::optional<HotelSummary> &summary() const { return hotel; }

private:
    bool can(const QString &key) const { return hotel && hotel->can(key); }

    std::optional<HotelSummary> hotel;
};

// The phone's bottom bar in the accounts: Accounts, Day Book, the new-entry crest, Expenses and
// Menu, the place of the current section marked by a pill that moves between places.
class AccountsBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 72;
    static constexpr int crestSize = 54;
    static constexpr int pillHeight = 30;
    static constexpr int pillWide = 54;
    static constexpr int pillNarrow = 40;
    static constexpr int pillTime = 350;
    static constexpr int topLine = 2;

    AccountsBar(ProviderContainer &container, const QString &location, AccPerms perms, AccGo go,
        QWidget *parent = nullptr);

    // 0 Accounts, 1 Day Book, 2 Expenses, 3 Menu.
    int selected() const { return place; }
    static int placeOf(const QString &location);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Place;
    class Crest;
    void relabel();
    void arrange();

    ProviderContainer &container;
    AccPerms perms;
    AccGo go;
    int place;
    QList<Place *> places;
    Crest *crest;
};

// The section's own palette items for the user's rights, built anew on each call; none without a
// summary.
QList<PaletteItem> accountsPalette(
    ProviderContainer &container, QWidget *context, const std::optional<HotelSummary> &hotel, const AccGo &go);

// One palette item per ledger, opening its statement; found by the typed text only.
QList<PaletteItem> accountsLedgerItems(QWidget *context, const AccLedgerNames &names, const AccGo &go);

// To "/app/accounts/ledger/" + the id: the ledger's statement.
void goLedger(const AccGo &go, const QString &ledgerId);

// The ledger dialog adding a ledger, starting on the kind's group (a supplier without one); after
// the add, `go` opens the new ledger's statement.
void openAddLedger(ProviderContainer &container, QWidget *context, AccGo go, std::optional<LedgerKindPick> kind = {});
// The ledger dialog changing a ledger's name, mobile, GSTIN and, while it has no entry, group.
void openLedgerEdit(ProviderContainer &container, QWidget *context, const AccLedger &ledger);

// The service's ledger search by name, Bengali name or mobile, by the search text: ledgers the
// books may not hold (settled guests, tour operators). Dropped once unwatched; made again with
// the hotel, never on the live tick.
extern const AsyncFamily<QList<AccLedger>, QString> ledgerSearchProvider;

// Whose account a booking is in, with "Change" for users who may make entries; it shows nothing
// while the books say nothing of it.
QWidget *bookingAccountLine(ProviderContainer &container, const QString &bookingId, qint64 number, const QString &guest);
