#pragma once
// The accounts screens later work builds, each until then its smallest stand-in: a page or panel
// naming itself and its arguments. The section views come framed in the accounts frame; the
// dialogs open as a panel with "Back"; the cards name themselves in place.

#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/entry/entry_screens.h"

#include <QString>
#include <QWidget>

#include <optional>

class ProviderContainer;
class Router;

// The view of a section of started books: the day book, the expenses, the ledgers, the cash and
// bank, the reports, the settings, the opening balances and (with the ledger id) the statement.
QWidget *sectionView(ProviderContainer &container, Router &router, AccTab tab, const AccBooks &books, AccPerms perms,
    const std::optional<QString> &ledgerId);
// The page of books not started yet.
QWidget *startBooksPage(ProviderContainer &container, Router &router, const AccBooks &books, AccPerms perms);
