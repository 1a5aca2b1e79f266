#pragma once
// What other features use of the accounts section: the accounts service with its records and
// providers (accounts_state.h), and, until the section's screens land, their smallest stand-ins:
// no entry is ever open in its side drawer, its phone bar names itself and its arguments and
// leads home, it offers the palette no items and no ledgers, and a booking's account line is not
// placed.

#include "core/auth/hotel_summary.h"
#include "core/layout/page_placeholder.h"
#include "core/palette/palette_item.h"
#include "core/state/provider.h"
#include "features/accounts/accounts_state.h"

#include <QByteArray>
#include <QDate>

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ProviderContainer;
class QPushButton;

// The id of the entry shown in the accounts side drawer, or none.
extern const Provider<std::optional<QString>> selectedVoucherProvider;

// The accounts rights of the signed-in user in one hotel.
struct AccPerms {
    bool view = false;
    bool expense = false;

    static AccPerms of(const HotelSummary &hotel)
    {
        return { hotel.can(QStringLiteral("accounts.view")), hotel.can(QStringLiteral("accounts.expense")) };
    }
};

// The phone bar of the accounts section, shown by the shell in place of its bottom bar there. The
// stand-in names itself and its arguments, and offers its one way out, `leave` (to the home
// page, as the section's "Quit" will).
class AccountsBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 72;

    AccountsBar(const QString &location, AccPerms perms, std::function<void()> leave, QWidget *parent = nullptr);

    QString argumentsText() const { return arguments; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString arguments;
    QPushButton *leaveButton;
};

// The section's own palette items for the user's rights.
inline QList<PaletteItem> accountsPalette(QWidget *, const HotelSummary &) { return {}; }

// One palette item per ledger, opening its statement.
inline QList<PaletteItem> accountsLedgerItems(QWidget *, const AccLedgerNames &) { return {}; }

// Whose account a booking is in, with "Change" for users who may make entries; none while the
// books say nothing of it.
inline QWidget *bookingAccountLine(ProviderContainer &, const QString &, qint64, const QString &) { return nullptr; }
