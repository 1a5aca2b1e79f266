#pragma once
// The accounts page at "/app/accounts" and below: by the user's rights and the state of the books
// it shows a section, the page that starts the books, one entry, the front desk's expenses page
// or the notice that the role does not see the books; while the books load, or when they fail,
// the section's header and strip over the loading view or the failure with "Try again".

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"

#include <QWidget>

#include <optional>

class Router;

// What the page shows.
enum class AccShown { notice, desk, start, voucher, section, loading, failed };

// `books` is read only with the view right.
AccShown accShown(AccPerms perms, const AsyncValue<AccBooks> &books, bool voucherAsked);

class AccountsPage final : public QWidget {
    Q_OBJECT
public:
    AccountsPage(ProviderContainer &container, Router &router, AccTab tab, const std::optional<QString> &ledgerId,
        const std::optional<QString> &voucherId, QWidget *parent = nullptr);

    AccTab tab() const { return section; }
    const std::optional<QString> &ledger() const { return ledgerId; }
    const std::optional<QString> &voucher() const { return voucherId; }
    AccShown shown() const { return kind; }
    QWidget *content() const { return view; }

private:
    void choose();
    void show(QWidget *next);
    QWidget *notice();
    QWidget *failed(const QString &text);

    ProviderContainer &container;
    Router &router;
    AccTab section;
    std::optional<QString> ledgerId;
    std::optional<QString> voucherId;
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    Subscription booksWatch;
    bool watchingBooks = false;
    AccShown kind = AccShown::loading;
    std::optional<AccBooks> shownBooks;
    QString shownFor;
    QWidget *view = nullptr;
};
