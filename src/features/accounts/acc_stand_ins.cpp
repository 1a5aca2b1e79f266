#include "acc_stand_ins.h"

#include "acc_page.h"
#include "day_book/day_book_tab.h"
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

QCoro::Task<> openStandIn(QWidget *context, QString name, PagePlaceholder::Arguments arguments)
{
    auto held = std::make_shared<QPointer<QWidget>>();
    auto panel = std::make_unique<PagePlaceholder>(name, std::move(arguments), [held] {
        if (*held)
            Overlay::dismiss(*held);
    });
    *held = panel.get();
    co_await Overlay::open(context, std::move(panel), { .maxWidth = 560 });
}

void standInPanel(QWidget *context, const QString &name, PagePlaceholder::Arguments arguments = {})
{
    openStandIn(context, name, std::move(arguments));
}

struct PlainKind {
    const char *kind;
    const char *titleEn;
    const char *titleBn;
    const char *subEn;
    const char *subBn;
};

const PlainKind plain[] {
    { "draw", "I took money out", "টাকা তুলে নিলাম", "For home or myself, from cash or bank", "বাড়ি বা নিজের জন্য, নগদ বা ব্যাংক থেকে" },
    { "loan", "Paid a loan instalment", "লোনের কিস্তি দিলাম", "The loan and its interest, from the bank", "লোন আর তার সুদ, ব্যাংক থেকে" },
    { "credit", "Bought on credit", "ধারে কিনলাম", "From a supplier, to pay later", "সাপ্লায়ারের থেকে, পরে দেব" },
    { "paySup", "Paid a supplier", "সাপ্লায়ারকে দিলাম", "What we owe them, by cash or bank", "যা পাওনা, নগদ বা ব্যাংকে" },
    { "contra", "Cash into the bank", "নগদ ব্যাংকে জমা", "Or cash out of the bank", "বা ব্যাংক থেকে নগদ তোলা" },
    { "charges", "Bank charges", "ব্যাংক চার্জ", "SMS, cheque book, card fee", "এসএমএস, চেক বই, কার্ডের ফি" },
    { "salary", "Paid salary", "বেতন দিলাম", "A month’s staff salary, by bank", "কর্মীদের এক মাসের বেতন, ব্যাংকে" },
};

const PlainKind *plainOf(const QString &kind)
{
    for (const PlainKind &one : plain) {
        if (kind == QLatin1String(one.kind))
            return &one;
    }
    return nullptr;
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
    PagePlaceholder::Arguments arguments { { u"books"_s, books.started ? u"started"_s : u"not started"_s },
        { u"rights"_s, rightsText(perms) } };
    if (tab == AccTab::stmt)
        arguments.append({ u"ledgerId"_s, ledgerId.value_or(QString()) });
    auto *body = new PagePlaceholder(sectionViewName(tab), arguments);
    body->setMinimumHeight(200);
    return new AccPage(container, router, { .tab = tab, .books = books, .perms = perms, .body = body });
}

QWidget *startBooksPage(ProviderContainer &container, Router &router, const AccBooks &books, AccPerms perms)
{
    return new StartBooksPage(container, router, books, perms);
}

void openNewEntry(ProviderContainer &, QWidget *context, AccPerms perms, const QString &kind)
{
    standInPanel(context, u"openNewEntry"_s, { { u"kind"_s, kind }, { u"rights"_s, rightsText(perms) } });
}

const QStringList &plainKinds()
{
    static const QStringList kinds = [] {
        QStringList all;
        for (const PlainKind &one : plain)
            all << QString::fromLatin1(one.kind);
        return all;
    }();
    return kinds;
}

QString PlainWords::title(const Ctx &ctx, const QString &kind)
{
    const PlainKind *one = plainOf(kind);
    return one ? tr2(ctx, QString::fromUtf8(one->titleEn), QString::fromUtf8(one->titleBn)) : kind;
}

QString PlainWords::sub(const Ctx &ctx, const QString &kind)
{
    const PlainKind *one = plainOf(kind);
    return one ? tr2(ctx, QString::fromUtf8(one->subEn), QString::fromUtf8(one->subBn)) : QString();
}

QWidget *entryChooser(AccPerms perms, EntryChoices choices)
{
    QStringList wired;
    const std::pair<bool, const char *> given[] { { bool(choices.plain), "plain" }, { bool(choices.tally), "tally" },
        { bool(choices.expense), "expense" }, { bool(choices.sales), "sales" } };
    for (const auto &[has, name] : given) {
        if (has)
            wired << QString::fromLatin1(name);
    }
    return new PagePlaceholder(
        u"EntryChooser"_s, { { u"rights"_s, rightsText(perms) }, { u"choices"_s, wired.join(u", "_s) } });
}

QWidget *somethingElseCard(const SomethingElse &summary, const QDate &month)
{
    return new PagePlaceholder(u"SomethingElseCard"_s,
        { { u"count"_s, QString::number(summary.count) }, { u"amount"_s, QString::number(summary.amount, 'f', 2) },
            { u"month"_s, month.toString(Qt::ISODate) } });
}
