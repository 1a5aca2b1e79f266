#include "ledger_dialog.h"

#include "core/layout/page_placeholder.h"
#include "core/overlay/overlay.h"
#include "features/accounts/accounts_screens.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> openPanel(QWidget *context, QString name)
{
    auto held = std::make_shared<QPointer<QWidget>>();
    auto panel = std::make_unique<PagePlaceholder>(name, PagePlaceholder::Arguments {}, [held] {
        if (*held)
            Overlay::dismiss(*held);
    });
    *held = panel.get();
    co_await Overlay::open(context, std::move(panel), { .maxWidth = 560 });
}

} // namespace

void openAddLedger(ProviderContainer &, QWidget *context, AccGo, std::optional<LedgerKindPick>)
{
    openPanel(context, u"openAddLedger"_s);
}

void openLedgerEdit(ProviderContainer &, QWidget *context, const AccLedger &) { openPanel(context, u"openLedgerEdit"_s); }
