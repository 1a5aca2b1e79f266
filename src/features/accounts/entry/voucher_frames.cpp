/*
 * Shows one voucher in whichever frame suits the screen. On a desktop, opening sets
 * selectedVoucherProvider, and the drawer closes by setting it back to nullopt. On other screens
 * the current location goes into entryOpenerProvider before the router moves to the entry's own
 * page, and goBack() there reads and clears it. Both frames wrap a VoucherBody, and the page takes
 * its title from that body again when the entry changes.
 */
#include "voucher_frames.h"

#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "entry_screens.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "features/shell/shell_page.h"
#include "voucher_body.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString accountsPath = u"/app/accounts"_s;

} // namespace

const NotifierProvider<EntryOpener> entryOpenerProvider;

void openVoucher(ProviderContainer &container, Router &router, QWidget *context, const QString &voucherId)
{
    if (ScreenSizeX::isDesktop(Ctx::of(context))) {
        container.notifier(selectedVoucherProvider).set(voucherId);
        // Under the accounts path the selection alone is enough and the location stays. From
        // elsewhere the router also goes to the day tab.
        if (!router.location().path().startsWith(accountsPath))
            router.go(Location(AccTab(AccTab::day).location()));
        return;
    }
    // Stored before go(), because afterwards the router's location is the entry's own.
    container.notifier(entryOpenerProvider).set(router.location().text());
    router.go(Location(accountsPath + u"/entry/"_s + voucherId));
}

QWidget *voucherPage(ProviderContainer &container, Router &router, const QString &voucherId)
{
    return new VoucherPage(container, router, voucherId);
}

QWidget *voucherDrawer(ProviderContainer &container, Router &router, const QString &voucherId, bool autofocus)
{
    return new VoucherDrawer(container, router, voucherId, autofocus);
}

VoucherDrawer::VoucherDrawer(ProviderContainer &container, Router &router, const QString &voucherId, bool autofocus,
    QWidget *parent)
    : SideDrawer(0, new VoucherBody(container, router, voucherId), u"voucher-close"_s,
          [&container] { container.notifier(selectedVoucherProvider).set(std::nullopt); }, parent)
    , container(container)
    , id(voucherId)
    , autofocus(autofocus)
{
    setObjectName(u"voucher-drawer"_s);
    setFocusPolicy(Qt::StrongFocus);
}

// The cast rests on the constructor handing SideDrawer a VoucherBody.
VoucherBody *VoucherDrawer::body() const { return static_cast<VoucherBody *>(holderWidget()); }

void VoucherDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        container.notifier(selectedVoucherProvider).set(std::nullopt);
        return;
    }
    SideDrawer::keyPressEvent(event);
}

void VoucherDrawer::showEvent(QShowEvent *event)
{
    SideDrawer::showEvent(event);
    // The exchange clears the flag, so a drawer takes the focus on its first show at most.
    if (std::exchange(autofocus, false))
        setFocus(Qt::OtherFocusReason);
}

VoucherPage::VoucherPage(ProviderContainer &container, Router &router, const QString &voucherId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , head(new PageHeader({ .onBack = [this] { goBack(); }, .help = u"day-book"_s, .helpButton = headerHelp(container) }))
    , held(new VoucherBody(container, router, voucherId))
{
    setObjectName(u"VoucherPage"_s);
    auto *page = new ShellPage(head, new TolloraCard(held, { .key = u"voucher-card"_s }),
        [this, &container]() -> QCoro::Task<> {
            const QString id = held->voucherId();
            // Invalidated first, so that the wait below is for a new read of the entry.
            container.invalidate(voucherProvider(id));
            co_await settledValue(container, voucherProvider(id));
        },
        maxWidth);
    columnOf(this, 0)->addWidget(page, 1);
    connect(held, &VoucherBody::entryChanged, this, [this] { retitle(); });
}

void VoucherPage::goBack()
{
    // The opener serves one back only. With /app/bills stored the page returns there; with
    // /app/accounts/entry/12, or nothing, it goes to the day tab, so back does not lead to another
    // entry page.
    const std::optional<QString> opener = container.read(entryOpenerProvider);
    container.notifier(entryOpenerProvider).set(std::nullopt);
    const bool elsewhere = opener && !opener->startsWith(accountsPath + u"/entry/"_s);
    router.go(elsewhere ? Location::parse(*opener) : Location(AccTab(AccTab::day).location()));
}

bool VoucherPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The title's words depend on the context, so they are set when one arrives.
    if (contextArrived(this, event))
        retitle();
    return handled;
}

void VoucherPage::retitle()
{
    const Ctx &c = Ctx::forMeasuring(this);
    head->setEyebrow(tr2(c, u"Day book"_s, u"দিনের খাতা"_s));
    // While the body has no entry to show, the title is the plain word for an entry.
    const std::optional<Voucher> shown = held->shownEntry();
    head->setTitle(shown ? AccWordsX::vType(c, shown->type, shown->reversal) + u' ' + AccWordsX::vNo(c, *shown)
                         : tr2(c, u"Entry"_s, u"এন্ট্রি"_s));
}
