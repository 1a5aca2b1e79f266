#include "acc_stand_ins.h"

#include "acc_page.h"
#include "day_book/day_book_tab.h"
#include "core/format/l10n_x.h"
#include "core/layout/page_placeholder.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "reports/balance_sheet_tab.h"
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

void openVoucherReport(ProviderContainer &, QWidget *context, const AccBooks &, const Voucher &voucher)
{
    standInPanel(context, u"ReportSource.voucher"_s, { { u"voucher"_s, voucher.id } });
}

QWidget *somethingElseCard(const SomethingElse &summary, const QDate &month)
{
    return new PagePlaceholder(u"SomethingElseCard"_s,
        { { u"count"_s, QString::number(summary.count) }, { u"amount"_s, QString::number(summary.amount, 'f', 2) },
            { u"month"_s, month.toString(Qt::ISODate) } });
}

ReportSource dayBookReport(const AccBooks &, const QDate &from, const QDate &to, const QList<Voucher> &vouchers)
{
    ReportSource source = ReportSource::of(
        [from, to, count = vouchers.size()](const Ctx &) {
            ReportDoc doc;
            doc.key = u"day"_s;
            doc.title = u"DayBookReport"_s;
            doc.subtitle = from.toString(Qt::ISODate) + u" – "_s + to.toString(Qt::ISODate);
            doc.cols = { RCol { .title = u"vouchers"_s } };
            doc.rows = { RRow { .cells = { RCell::t(QString::number(count)) } } };
            return doc;
        },
        false, nullptr);
    source.from = from;
    source.to = to;
    return source;
}
