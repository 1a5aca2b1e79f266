#pragma once
// What other features use of the accounts section. Until the section lands these are its
// smallest stand-ins: no entry is ever open in its side drawer, its phone bar names itself and
// its arguments and leads home, it offers the palette no items and no ledgers, a booking's
// account line is not placed, and there is no accounts service (so nothing records the reports
// that bring no log of their own, and no ledger has a statement link).

#include "core/auth/hotel_summary.h"
#include "core/layout/page_placeholder.h"
#include "core/palette/palette_item.h"
#include "core/share_link/share_link.h"
#include "core/state/provider.h"
#include "features/accounts/books/parties.h"
#include "features/report_engine/report_source.h"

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

extern const AsyncProvider<AccLedgerNames> accLedgerNamesProvider;

// One palette item per ledger, opening its statement.
inline QList<PaletteItem> accountsLedgerItems(QWidget *, const AccLedgerNames &) { return {}; }

// Whose account a booking is in, with "Change" for users who may make entries; none while the
// books say nothing of it.
inline QWidget *bookingAccountLine(ProviderContainer &, const QString &, qint64, const QString &) { return nullptr; }

// The accounts service as the report sheet uses it: the log of reports that bring none, and a
// ledger statement's link for the guest.
class AccountsApi : public ReportLog {
public:
    // The statement PDF as a link for `mobile`; `lang` "en" or "bn".
    virtual QCoro::Task<ShareLink> statementLink(
        QString ledgerId, QByteArray pdf, QDate from, QString lang, QDate to, QString mobile) = 0;
    // The link went to the guest's chat.
    virtual QCoro::Task<> sent(QString ledgerId, QString to, QString code) = 0;
    virtual QCoro::Task<ShareLink> stopStatementLink(QString ledgerId, QString code) = 0;
};

// None while no hotel is open (and, for now, always).
extern const Provider<std::shared_ptr<AccountsApi>> accountsApiProvider;
// A ledger's current statement link by its id; none when it has none.
extern const AsyncFamily<std::optional<ShareLink>, QString> statementLinkProvider;
