#pragma once
// The Settings section of the accounts: the books' start, how GST is filed, the months of the
// books with the owner's "Open again" and "Close again", the ledger each way of paying lands in,
// the front desk's limit and heads, and who may do what. Users with the setup right change the
// filing, the ledgers, the limit and the heads and save them together from the bar that shows
// while anything differs from the books. The unsaved choices outlive a re-read of the books.

#include "core/net/action_key.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/settings_tab/settings_choices.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AccPage;
class Dropdown;
class FilingChoice;
class GoButton;
class PickChip;
class Router;
class SetupInput;

class AccSettingsTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnGap = 16;
    static constexpr int cardGap = 14;
    static constexpr int modeWordWidth = 130;
    static constexpr int limitWidth = 200;
    static constexpr int limitDigits = 9;
    static constexpr int reasonLength = 200;
    static constexpr int reasonWidth = 440;

    AccSettingsTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms,
        QWidget *parent = nullptr);

    // Books read again: the unsaved choices stay and are compared with them.
    void setBooks(const AccBooks &next);
    const AccBooks &shownBooks() const { return books; }
    const SettingsChoices &choices() const { return chosen; }
    bool dirty() const;
    bool isSaving() const { return saving; }

protected:
    bool event(QEvent *event) override;

private:
    void build();
    QWidget *booksCard(const Ctx &ctx);
    QWidget *monthsCard(const Ctx &ctx);
    QWidget *moneyCard(const Ctx &ctx);
    QWidget *modeRow(const Ctx &ctx, std::size_t at);
    QWidget *rightsCard(const Ctx &ctx);
    QWidget *bar(const Ctx &ctx);
    // The controls and the bar as the choices stand, in place.
    void follow();
    void undo();
    QCoro::Task<> save();
    QCoro::Task<> reopen(AccMonth month);
    QCoro::Task<> closeAgain(AccMonth month);

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    SettingsChoices chosen;
    QStringList paymentModes;
    bool saving = false;
    // After a save, the limit sent: the field keeps it until the next books arrive.
    std::optional<double> limitSent;
    bool following = false;
    std::optional<std::pair<Language, bool>> builtFor;
    // A month's dialog or request is under way: another press waits for it.
    bool monthBusy = false;
    ActionKey saves;
    ActionKey reopens;
    ActionKey closes;
    AccPage *page = nullptr;
    SetupInput *limit;
    FilingChoice *filingChoice = nullptr;
    QList<std::pair<QList<AccLedger>, Dropdown *>> pickers;
    QList<std::pair<QString, PickChip *>> chips;
    QWidget *saveBar = nullptr;
    GoButton *saveButton = nullptr;
};
