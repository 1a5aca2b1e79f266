/*
 * Picks the widget for a section of the accounts page. sectionView tests the tab against the
 * sections that have a view class of their own and returns a new widget from the first match; home
 * and led match none and get a placeholder framed in an AccPage, which lists whether the books are
 * started and which rights are held. startBooksPage passes the same container, router, books and
 * rights to the page for books not started. No state is kept between calls, so each call makes
 * another widget.
 */
#include "acc_stand_ins.h"

#include "acc_page.h"
#include "day_book/day_book_tab.h"
#include "ledgers/opening_tab.h"
#include "ledgers/statement_tab.h"
#include "core/format/l10n_x.h"
#include "core/layout/page_placeholder.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "reports/balance_sheet_tab.h"
#include "reports/cash_bank_tab.h"
#include "reports/expenses_tab.h"
#include "reports/gst_tab.h"
#include "reports/profit_loss_tab.h"
#include "reports/trial_balance_tab.h"
#include "settings_tab/acc_settings_tab.h"
#include "start_books_page.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// There is no default branch, so a compiler that warns of unhandled enumerators can point out a
// section added to AccTab without a name here. A value outside the enum gives an empty text.
QString sectionViewName(AccTab tab)
{
    switch (tab) {
    case AccTab::home:
        return u"OverviewTab"_s;
    case AccTab::day:
        return u"DayBookTab"_s;
    case AccTab::exp:
        return u"ExpensesTab"_s;
    case AccTab::led:
        return u"LedgersTab"_s;
    case AccTab::cb:
        return u"CashBankTab"_s;
    case AccTab::tb:
        return u"TrialBalanceTab"_s;
    case AccTab::pl:
        return u"ProfitLossTab"_s;
    case AccTab::bs:
        return u"BalanceSheetTab"_s;
    case AccTab::gst:
        return u"GstTab"_s;
    case AccTab::set:
        return u"AccSettingsTab"_s;
    case AccTab::open:
        return u"OpeningTab"_s;
    case AccTab::stmt:
        return u"StatementTab"_s;
    }
    return {};
}

// Keeps the order of the table, not the order in which rights were granted: view and entry held
// give "view, entry", and no rights give an empty text.
QString rightsText(AccPerms perms)
{
    QStringList held;
    const std::pair<bool, const char *> rights[] { { perms.view(), "view" }, { perms.expense(), "expense" },
        { perms.entry(), "entry" }, { perms.change(), "change" }, { perms.setup(), "setup" },
        { perms.makeBill(), "bill" } };
    for (const auto &[has, name] : rights) {
        if (has)
            held << QString::fromLatin1(name);
    }
    return held.join(u", "_s);
}

} // namespace

QWidget *sectionView(ProviderContainer &container, Router &router, AccTab tab, const AccBooks &books, AccPerms perms,
    const std::optional<QString> &ledgerId)
{
    if (tab == AccTab::day)
        return new DayBookTab(container, router, books, perms);
    if (tab == AccTab::set)
        return new AccSettingsTab(container, router, books, perms);
    if (tab == AccTab::tb)
        return new TrialBalanceTab(container, router, books, perms);
    if (tab == AccTab::pl)
        return new ProfitLossTab(container, router, books, perms);
    if (tab == AccTab::bs)
        return new BalanceSheetTab(container, router, books, perms);
    if (tab == AccTab::exp)
        return new ExpensesTab(container, router, books, perms);
    if (tab == AccTab::cb)
        return new CashBankTab(container, router, books, perms);
    if (tab == AccTab::gst)
        return new GstTab(container, router, books, perms);
    // The one view that takes a ledger. An absent id is passed on as an empty text, so the
    // optional ends here.
    if (tab == AccTab::stmt)
        return new StatementTab(container, router, books, perms, ledgerId.value_or(QString()));
    if (tab == AccTab::open)
        return new OpeningTab(container, router, books, perms);
    // Reached by home and led, the others having returned above. A section added to AccTab without
    // a branch here lands in the placeholder too.
    PagePlaceholder::Arguments arguments { { u"books"_s, books.started ? u"started"_s : u"not started"_s },
        { u"rights"_s, rightsText(perms) } };
    auto *body = new PagePlaceholder(sectionViewName(tab), arguments);
    body->setMinimumHeight(200);
    return new AccPage(container, router, { .tab = tab, .books = books, .perms = perms, .body = body });
}

QWidget *startBooksPage(ProviderContainer &container, Router &router, const AccBooks &books, AccPerms perms)
{
    return new StartBooksPage(container, router, books, perms);
}
