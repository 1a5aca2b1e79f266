/*
 * Frames one bill as a page of its own: a BillHolder sits in a card under a header, and the holder
 * does the watching and drawing. The holder reports the bill it shows, or none, through
 * billChanged, and the page keeps just the number from that. retitle() builds the header from the
 * kept number, so it can run again for a new bill as well as for a new context.
 */
#include "features/bills/bill_detail_page.h"

#include "bill_drawer.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_words.h"
#include "features/shell/shell_page.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BillDetailPage::BillDetailPage(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
    : QWidget(parent)
    , id(billId)
    , head(new PageHeader({ .onBack = [&router] { router.go(Location(u"/app/bills"_s)); },
          .help = u"print-or-send-the-bill"_s,
          .helpButton = headerHelp(container) }))
    , held(new BillHolder(container, router, billId))
{
    setObjectName(u"BillDetailPage"_s);
    auto *page = new ShellPage(new RiseIn(head, 0), new RiseIn(new TolloraCard(held), 1),
        [this, &container]() -> QCoro::Task<> {
            container.invalidate(billProvider(id));
            // Invalidating does not wait for the new read; awaiting the settled value keeps this
            // task running until that read has ended.
            co_await settledValue(container, billProvider(id));
        },
        maxWidth);
    columnOf(this, 0)->addWidget(page, 1);
    connect(held, &BillHolder::billChanged, this, [this](const std::optional<Bill> &bill) {
        number = bill ? std::optional(bill->number) : std::nullopt;
        retitle();
    });
}

bool BillDetailPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event))
        retitle();
    return handled;
}

void BillDetailPage::retitle()
{
    const QString bills = tr2(Ctx::of(this), u"Bills & dues"_s, u"বিল ও বাকি"_s);
    head->setEyebrow(bills);
    // With no bill the title repeats the eyebrow's words, so the header is not left without a
    // title.
    head->setTitle(number ? wholeBillNumber(*number) : bills);
}
