/*
 * Chooses and holds the one view that the accounts page shows. Two watches, on the current hotel
 * and on the books, lead into choose(), which asks accShown() for the kind of view. It then leaves
 * the present view alone, hands it the new books, or builds another through show(). What was last
 * shown is kept as kind, books and rights, and the next choice is compared with that.
 */
#include "accounts_page.h"

#include "acc_page.h"
#include "acc_stand_ins.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "desk_expenses_page.h"
#include "features/accounts/ledgers/ledgers_tab.h"
#include "features/shell/shell_page.h"
#include "overview_tab.h"
#include "settings_tab/acc_settings_tab.h"
#include "start_books_page.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int noticeCardWidth = 440;
constexpr qreal noticeArtWidth = 132;

} // namespace

// Rights come first, so without the view right the state of the books plays no part. A value is
// tested before an error, so books that are held win over an error held with them. A voucher that
// was asked for waits until the books are started: before that the start page is chosen.
AccShown accShown(AccPerms perms, const AsyncValue<AccBooks> &books, bool voucherAsked)
{
    if (!perms.view())
        return perms.expense() ? AccShown::desk : AccShown::notice;
    if (books.hasValue()) {
        if (!books.value().started)
            return AccShown::start;
        return voucherAsked ? AccShown::voucher : AccShown::section;
    }
    return books.hasError() ? AccShown::failed : AccShown::loading;
}

AccountsPage::AccountsPage(ProviderContainer &container, Router &router, AccTab tab,
    const std::optional<QString> &ledgerId, const std::optional<QString> &voucherId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , section(tab)
    , ledgerId(ledgerId)
    , voucherId(voucherId)
{
    setObjectName(u"AccountsPage"_s);
    // show() adds to this layout, and the watch below may call choose() at once, so the layout and
    // the fields must be ready before it.
    columnOf(this);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) { choose(); });
}

void AccountsPage::choose()
{
    const AccPerms perms(container.read(currentHotelProvider));
    // The books are watched only while the view right is there. The flag is set before the watch
    // opens because the answer comes inside that very call: the nested choose() must find it set,
    // or it would open a second watch.
    if (perms.view() && !watchingBooks) {
        // The watch answers at once with what it holds: that answer chooses, not this call.
        watchingBooks = true;
        booksWatch = container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) {
            books = value;
            choose();
        });
        return;
    }
    // Once the right is gone the watch is closed and the books are forgotten, so if the right
    // comes back the page starts from loading and not from old figures.
    if (!perms.view() && watchingBooks) {
        watchingBooks = false;
        booksWatch.close();
        books = AsyncValue<AccBooks>::loading();
    }
    const AccShown next = accShown(perms, books, voucherId.has_value());
    const std::optional<AccBooks> nextBooks = books.hasValue() ? std::optional(books.value()) : std::nullopt;
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // The rights and the hotel decide the frame too: a change of either builds it again.
    const QString forWhom = hotel ? hotel->id() + u'|' + QStringList(hotel->permissions().values()).join(u',') : QString();
    // A failure is always built again, as its text is not among the things compared and may have
    // changed.
    if (view && next == kind && nextBooks == shownBooks && forWhom == shownFor
        && (next != AccShown::failed))
        return;
    // The start page, the settings and the ledgers keep what is typed (and the ledgers their search,
    // switch and open groups) over a re-read of the books.
    if (view && next == kind && forWhom == shownFor && nextBooks) {
        // The casts give null for a view of another class; those sections are rebuilt with the new
        // books.
        auto *settings = next == AccShown::section ? qobject_cast<AccSettingsTab *>(view) : nullptr;
        auto *start = next == AccShown::start ? qobject_cast<StartBooksPage *>(view) : nullptr;
        auto *ledgers = next == AccShown::section ? qobject_cast<LedgersTab *>(view) : nullptr;
        if (settings || start || ledgers) {
            // Kind and rights are equal already, so only the books need recording; without this
            // the next comparison would be against outdated ones.
            shownBooks = nextBooks;
            if (settings)
                settings->setBooks(*nextBooks);
            else if (start)
                start->setBooks(*nextBooks);
            else
                ledgers->setBooks(*nextBooks);
            return;
        }
    }
    // Recorded before the view is built, so these three describe what show() is about to put up.
    kind = next;
    shownBooks = nextBooks;
    shownFor = forWhom;
    switch (next) {
    case AccShown::notice:
        show(notice());
        break;
    case AccShown::desk:
        show(new DeskExpensesPage(container, router));
        break;
    // Reading the optional is sound in this case and for a section, as accShown() returns them
    // only when the books have a value. The voucher id likewise is there whenever the voucher case
    // is chosen.
    case AccShown::start:
        show(startBooksPage(container, router, *nextBooks, perms));
        break;
    case AccShown::voucher:
        show(voucherPage(container, router, *voucherId));
        break;
    case AccShown::section:
        // Two tabs are built directly; the others come from sectionView(), the only one to receive
        // the ledger id.
        if (section == AccTab::home)
            show(new OverviewTab(container, router, *nextBooks, perms));
        else if (section == AccTab::led)
            show(new LedgersTab(container, router, *nextBooks, perms));
        else
            show(sectionView(container, router, section, *nextBooks, perms, ledgerId));
        break;
    case AccShown::loading:
        show(new AccPage(container, router, { .tab = section, .perms = perms, .body = accLoading(), .plain = true }));
        break;
    case AccShown::failed:
        show(new AccPage(container, router,
            { .tab = section, .perms = perms, .body = failed(books.errorText()), .plain = true }));
        break;
    }
}

void AccountsPage::show(QWidget *next)
{
    // On the first call the view is null and the delete does nothing. Deleting a widget also takes
    // it out of the layout, so just one view is ever in it.
    delete view;
    view = next;
    layout()->addWidget(view);
}

QWidget *AccountsPage::notice()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // The hotel can be missing at this point; the line above the title is then empty.
    auto *header = new PageHeader({ .title = tr2(ctx, u"Accounts"_s, u"হিসাব"_s),
        .eyebrow = hotel ? hotel->name() : QString(),
        .help = accGuide(AccTab::home),
        .helpButton = headerHelp(container) });
    auto *empty = new EmptyState(tr2(ctx, u"Accounts"_s, u"হিসাব"_s),
        tr2(ctx, u"Your role does not see the books. Ask the owner or an admin."_s,
            u"আপনার ভূমিকায় খাতা দেখা যায় না। মালিক বা অ্যাডমিনকে বলুন।"_s),
        new BrandArt(ArtKind::book, noticeArtWidth));
    auto *card = new TolloraCard(centredAtMost(empty, noticeCardWidth), { .key = u"acc-notice"_s });
    return new ShellPage(header, card, {}, AccPage::maxWidth);
}

QWidget *AccountsPage::failed(const QString &text)
{
    // Trying again only drops the provider's state; the new answer arrives through the books
    // watch, and choose() replaces this card.
    return new TolloraCard(new ErrorBox(text, [this] { container.invalidate(accBooksProvider); }),
        { .key = u"acc-failed"_s });
}
