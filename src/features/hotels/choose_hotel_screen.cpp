/*
 * Lists the signed-in user's hotels as cards, with a search, and opens the one chosen. Each new
 * auth state is stored by follow() and drawn by render(), which waits until the screen stands
 * under its context root. From there renderChrome() rebuilds the parts around the list only when
 * something they show has changed, and renderList() brings the cards in line with the hotels and
 * the search. A tap, or the automatic opening of a lone hotel, ends in Actions::open(), where
 * `opening` both blocks a second start and drives the overlay. The coroutines check that the
 * screen is alive after a wait before they touch it.
 */
#include "choose_hotel_screen.h"

#include "core/async/alive.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/band/band_header.h"
#include "core/widgets/band/band_reach.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/loader_overlay.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "hotel_card.h"
#include "hotel_grid.h"
#include "hotel_words.h"
#include "new_hotel_sheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal pageLoaderSize = 72;
constexpr qreal lockupSize = 21;
constexpr int beforeLogOut = 8;
constexpr int beforeTitle = 34;
constexpr int phoneBeforeTitle = 22;
constexpr int beforeUser = 18;
constexpr int beforeSearch = 14;
constexpr int beforeList = 16;
constexpr int beforePhoneCreate = 16;
constexpr int sidePadding = 32;
constexpr int phoneSidePadding = 16;
constexpr int topPadding = 14;
constexpr int bottomPadding = 32;
constexpr int userPadding = 14;
constexpr qreal avatarSize = 40;
constexpr int afterAvatar = 12;
constexpr int emptyPadding = 18;
constexpr int noMatchPadding = 24;
constexpr int nameSpacing = 8;
constexpr int nameRunSpacing = 4;
constexpr qreal bandMinHeight = 320;
constexpr qreal phoneBandMinHeight = 280;
constexpr qreal bandCurve = 70;
constexpr qreal titleSize = 30;
constexpr qreal phoneTitleSize = 26;
const TextLook userNameLook { .size = 15.5, .weight = QFont::DemiBold };
const TextLook smallLook { .size = 12.5 };
const TextLook noMatchLook { .size = 14 };

QString newHotelWords(const Ctx &ctx) { return tr2(ctx, u"New hotel"_s, u"নতুন হোটেল"_s); }

// The column of the page with its side padding: as wide as it may be, up to the content's limit.
class PageColumn final : public QWidget {
public:
    // A layout gives a centred widget no more than its size hint, so the hint names the full
    // allowed width. Without this the column would shrink to its content.
    QSize sizeHint() const override { return { maximumWidth(), QWidget::sizeHint().height() }; }
};

// The layout has no parent yet; the column's stack takes ownership when it is added there.
QVBoxLayout *stackLayout()
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    return layout;
}

QWidget *userCard(const Ctx &ctx, const AppUser &user)
{
    const bool admin = user.isSuperAdmin();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new Avatar(user.displayName(), avatarSize, admin ? Tone::Orange : Tone::Blue), 0, Qt::AlignVCenter);
    row->addSpacing(afterAvatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *adminTag = admin ? new Tag(tr2(ctx, u"Tollora admin"_s, u"Tollora অ্যাডমিন"_s), Tone::Orange) : nullptr;
    if (adminTag)
        adminTag->setObjectName(u"admin-tag"_s);
    auto *nameLine = new QWidget;
    // With a long name the tag moves to a line of its own instead of squeezing the name.
    auto *flow = new WrapRow(WrapRow::Align::Start, nameSpacing, nameLine);
    flow->setRunGap(nameRunSpacing);
    flow->setItemAlignment(Qt::AlignTop);
    flow->addWidget(new TextBlock(user.displayName(), userNameLook, &TolloraColors::ink));
    if (adminTag)
        flow->addWidget(adminTag);
    texts->addWidget(nameLine);
    // An admin sees what the role allows in place of the e-mail.
    const QString line = admin ? tr2(ctx, u"You can open every hotel"_s, u"আপনি সব হোটেল খুলতে পারেন"_s) : user.email();
    texts->addWidget(new TextBlock(line, smallLook, &TolloraColors::muted));
    row->addLayout(texts, 1);
    return new TolloraCard(content, { .padding = { userPadding, userPadding, userPadding, userPadding }, .key = u"user-card"_s });
}

QWidget *emptyCard(const Ctx &ctx)
{
    auto *state = new EmptyState(tr2(ctx, u"Choose a hotel"_s, u"হোটেল বেছে নিন"_s),
        tr2(ctx, u"No hotels yet. Create the first one."_s, u"এখনও কোনো হোটেল নেই। প্রথমটি তৈরি করুন।"_s),
        new BrandArt(ArtKind::bed, 132));
    return new TolloraCard(
        state, { .padding = { emptyPadding, emptyPadding, emptyPadding, emptyPadding }, .key = u"no-hotels"_s });
}

// Empties `holder` and puts `child` (or nothing) in it.
void refill(QWidget *holder, QWidget *child)
{
    QLayout *layout = holder->layout();
    // takeAt() hands over the item but not its widget, so both are deleted here. That happens at
    // once: pointers into the old child are dead after this call.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (child)
        layout->addWidget(child);
    // A hidden holder takes no room in the layout. fitPadding() also relies on this to tell
    // whether the create button is there.
    holder->setVisible(child);
}

// The layout is a QVBoxLayout in every case, which the cast in renderChrome() depends on.
QWidget *holderBox(int topMargin = 0)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, topMargin, 0, 0);
    column->setSpacing(0);
    return box;
}

QWidget *spaced(QWidget *child, int before)
{
    QWidget *box = holderBox(before);
    box->layout()->addWidget(child);
    return box;
}

} // namespace

// Nested in the screen so that the coroutines can reach its private members.
struct ChooseHotelScreen::Actions {
    static QCoro::Task<> open(ChooseHotelScreen *screen, HotelSummary hotel);
    static QCoro::Task<> newHotel(ChooseHotelScreen *screen);
};

// The hotel is taken by value because the coroutine outlives the call: the card that was tapped
// may be replaced during the wait, along with the copy it holds.
QCoro::Task<> ChooseHotelScreen::Actions::open(ChooseHotelScreen *screen, HotelSummary hotel)
{
    // A second tap while a hotel is opening is dropped.
    if (screen->opening)
        co_return;
    const Alive alive(screen);
    Router &router = screen->router;
    screen->setOpening(hotel.name());
    try {
        auto opened = screen->container.notifier(currentHotelProvider).open(hotel);
        co_await opened;
    } catch (const std::exception &failure) {
        if (!alive)
            co_return;
        // Clearing the name removes the overlay and lets the user tap again; left set, it would
        // block every later try.
        screen->setOpening(std::nullopt);
        Toast::show(screen, errorText(Ctx::of(screen), failure), true);
        co_return;
    }
    // On success `opening` stays set, so the overlay covers the list and taps stay blocked until
    // the router has moved on.
    if (alive)
        router.go(Location(u"/app"_s));
}

QCoro::Task<> ChooseHotelScreen::Actions::newHotel(ChooseHotelScreen *screen)
{
    const Alive alive(screen);
    auto shown = showNewHotelSheet(screen->container, screen);
    const std::optional<QString> name = co_await shown;
    // No name means that no hotel was created, so there is nothing to announce. The card itself is
    // not added here; cards come only from the hotels in the auth state.
    if (!alive || !name)
        co_return;
    // Fetched after the wait, as the language may have changed while the sheet was open.
    const Ctx &ctx = Ctx::of(screen);
    Toast::show(screen, tr2(ctx, *name + u" created"_s, *name + u" তৈরি হয়েছে"_s));
}

ChooseHotelScreen::ChooseHotelScreen(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , loader(new BrandLoader(pageLoaderSize, {}, this))
    , content(new QWidget)
    , top(holderBox())
    , searchField(new SearchField([this](const QString &text) { setSearch(text); }, u"hotel-search"_s))
    , searchBox(new RiseIn(spaced(searchField, beforeSearch), 2))
    , empty(holderBox())
    , noMatch(holderBox())
    , noMatchText(new TextBlock({}, noMatchLook, &TolloraColors::muted, Qt::AlignHCenter))
    , cards(new HotelGrid)
    , bottom(holderBox())
    , above(stackLayout())
    , below(stackLayout())
{
    // Only the lasting frame is put together here. Words, paddings and cards need the context, so
    // they wait for the first render().
    setObjectName(u"ChooseHotelScreen"_s);
    column = new PageColumn;
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    above->addWidget(top);
    above->addWidget(searchBox);
    above->addSpacing(beforeList);
    above->addWidget(empty);
    noMatch->layout()->setContentsMargins(noMatchPadding, noMatchPadding, noMatchPadding, noMatchPadding);
    noMatch->layout()->addWidget(noMatchText);
    noMatchText->setObjectName(u"no-match"_s);
    above->addWidget(noMatch);
    stack->addLayout(above);
    stack->addWidget(cards);
    below->addWidget(bottom);
    stack->addLayout(below);
    // Takes the spare height, so a short list stays at the top of the page.
    stack->addStretch(1);
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, topPadding, 0, 0);
    page->addWidget(column, 0, Qt::AlignHCenter);
    QScrollArea *scroll = scrollPage(content);
    band = new BandBackground(new BandReach(scroll), bandMinHeight, bandCurve, this);
    // A state that arrives before the screen is built is only stored, and the first render() then
    // draws it.
    container.watch(authProvider, this, [this](const AuthState &next) { follow(next); });
}

ChooseHotelScreen::~ChooseHotelScreen() = default;

void ChooseHotelScreen::follow(AuthState next)
{
    state = std::move(next);
    render();
}

bool ChooseHotelScreen::event(QEvent *event)
{
    // render() looks up the context from the widget tree, so it cannot run before the screen has
    // its place there. `built` lets this branch succeed once.
    if (!built && placedUnderRoot(this, event)) {
        // Built once the screen stands under its context root.
        built = true;
        render();
    } else if (event->type() == CtxChangeEvent::type()) {
        const auto changes = static_cast<CtxChangeEvent *>(event)->what();
        // Other context changes need no rebuild here. The overlay's words are fixed when it is
        // made, so a new language replaces it as well.
        if (changes & (CtxChange::Language | CtxChange::ScreenSize)) {
            render();
            if (changes & CtxChange::Language)
                showOverlay();
        }
    }
    return QWidget::event(event);
}

void ChooseHotelScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag makes this happen once in the screen's life, not each time it is shown again. The
    // queued call has the screen as its context object, so Qt drops it if the screen is destroyed
    // first.
    if (autoOpenAsked)
        return;
    autoOpenAsked = true;
    // After the first frame.
    QMetaObject::invokeMethod(this, [this] { openAlone(); }, Qt::QueuedConnection);
}

// These children are placed by hand, not by a layout. A loader of 72 by 72 in a screen of 800 by
// 600 has its centre moved from (35, 35) to (399, 299), so its corner lands on (364, 264).
void ChooseHotelScreen::resizeEvent(QResizeEvent *)
{
    band->setGeometry(rect());
    const QSize loaderSize = loader->sizeHint();
    loader->setGeometry(QRect(QPoint(), loaderSize).translated(rect().center() - QRect(QPoint(), loaderSize).center()));
    if (overlay)
        overlay->setGeometry(rect());
}

void ChooseHotelScreen::render()
{
    if (!built)
        return;
    const Me *me = signedInMe(state);
    // Either the loader or the page is visible, never both. Without a signed-in user the old page
    // stays as it was, but hidden.
    loader->setVisible(!me);
    band->setVisible(me);
    if (!me)
        return;
    renderChrome(*me);
    renderList(*me);
}

void ChooseHotelScreen::renderChrome(const Me &me)
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    // The key must hold everything that this method's output depends on. A new input left out of
    // it would keep showing old content, because an equal key returns early.
    const ChromeKey key { ctx.language, phone, me.user(), me.hotels().isEmpty() };
    if (chrome == key)
        return;
    chrome = key;
    const bool admin = me.user().isSuperAdmin();
    const int side = phone ? phoneSidePadding : sidePadding;
    // The side padding lies inside the column, so it is added to the limit: 64 on a wide screen
    // and 32 on a phone. PageColumn::sizeHint() reads this maximum, hence the call that makes the
    // layout ask again.
    column->setMaximumWidth(maxContentWidth + 2 * side);
    column->updateGeometry();
    band->setShape(phone ? phoneBandMinHeight : bandMinHeight, bandCurve);

    auto *head = holderBox();
    auto *bar = new QHBoxLayout;
    bar->setSpacing(0);
    bar->addWidget(new BrandLockup(lockupSize, true), 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Only an admin gets a create button: in the bar on a wide screen, below the list on a phone.
    // The two share an object name but never exist together.
    if (admin && !phone) {
        bar->addWidget(new CreateButton(newHotelWords(ctx), [this] { Actions::newHotel(this); }, false, {}, u"new-hotel"_s));
        bar->addSpacing(beforeLogOut);
    }
    auto *logOut = new TopIconButton(u"logout"_s, tr2(ctx, u"Log out"_s, u"লগ-আউট"_s),
        [this] { this->container.notifier(authProvider).signOut(); }, true);
    logOut->setObjectName(u"log-out"_s);
    bar->addWidget(logOut);
    static_cast<QVBoxLayout *>(head->layout())->addLayout(bar);
    auto *header = new PageHeader({
        .title = tr2(ctx, u"Choose a hotel"_s, u"হোটেল বেছে নিন"_s),
        .eyebrow = tr2(ctx, u"Welcome back"_s, u"আবার স্বাগতম"_s),
        .size = phone ? phoneTitleSize : titleSize,
        .help = u"sign-in"_s,
        .helpButton = [this](const QString &slug, const QString &topic) -> QWidget * {
            return new HelpMenuButton(this->container, slug, topic, true);
        },
    });
    // The numbers given to RiseIn follow the page downwards: header 0, user card 1, search box 2,
    // then the cards from firstCardIndex.
    head->layout()->addWidget(spaced(new RiseIn(new BandHeader(header), 0), phone ? phoneBeforeTitle : beforeTitle));
    head->layout()->addWidget(spaced(new RiseIn(userCard(ctx, me.user()), 1), beforeUser));
    refill(top, head);

    // The search field is made once and outlives these rebuilds, so only its hint changes and the
    // typed text stays.
    searchField->setHint(tr2(ctx, u"Hotel or town"_s, u"হোটেল বা জায়গা"_s));
    noMatchText->setText(tr2(ctx, u"No hotel matches that."_s, u"এমন কোনো হোটেল নেই।"_s));
    // This card is why the key holds whether the hotel list is empty.
    refill(empty, me.hotels().isEmpty() ? emptyCard(ctx) : nullptr);
    QWidget *create = admin && phone
        ? new CreateButton(newHotelWords(ctx), [this] { Actions::newHotel(this); }, false, {}, u"new-hotel"_s)
        : nullptr;
    refill(bottom, create);
}

void ChooseHotelScreen::renderList(const Me &me)
{
    const bool searchable = me.hotels().size() >= searchFrom;
    // A search nobody can see or clear would hide hotels for good.
    if (!searchable && !searchField->lineEdit()->text().isEmpty())
        searchField->lineEdit()->clear();
    searchBox->setVisible(searchable);
    syncCards(me);
    // Needs the cells that syncCards() has just set. A user with no hotels at all gets the empty
    // card instead of this text.
    noMatch->setVisible(!me.hotels().isEmpty() && cards->cells().isEmpty());
    fitPadding();
}

void ChooseHotelScreen::fitPadding()
{
    const Ctx &ctx = Ctx::of(this);
    const int side = ScreenSizeX::isPhone(ctx) ? phoneSidePadding : sidePadding;
    const bool shown = !cards->cells().isEmpty();
    // isHidden() tells whether the button's box itself was hidden. isVisible() would also be false
    // while the whole screen is not yet shown.
    const bool createBelow = !bottom->isHidden();
    // The grid holds the padding beside and below its cards, so their shadows are painted there.
    const int under = createBelow ? beforePhoneCreate : std::max(bottomPadding, TolloraCard::shadowReach(ctx.colors).bottom());
    cards->setVisible(shown);
    // With the create button below, the grid leaves 16 under its cards; otherwise at least 32, or
    // more if the shadow reaches further.
    cards->setRoom({ side, 0, side, under });
    above->setContentsMargins(side, 0, side, 0);
    // The gap above the create button is given once: by the grid when it is shown, by this margin
    // when it is hidden.
    below->setContentsMargins(side, shown ? 0 : beforePhoneCreate, side, bottomPadding);
}

void ChooseHotelScreen::syncCards(const Me &me)
{
    const Ctx &ctx = Ctx::of(this);
    const std::optional<QString> lastUsed = container.notifier(currentHotelProvider).lastUsedId();
    QHash<QString, RiseIn *> kept;
    // A card's words are made for one language, so after a change none is kept and all are built
    // anew.
    if (cardsLanguage == ctx.language) {
        for (QWidget *cell : cards->cells())
            kept.insert(static_cast<HotelCard *>(static_cast<RiseIn *>(cell)->child())->hotel().id(), static_cast<RiseIn *>(cell));
    }
    cardsLanguage = ctx.language;
    const QList<HotelSummary> shown = hotelsMatching(me.hotels(), search);
    QList<QWidget *> cells;
    for (int i = 0; i < shown.size(); ++i) {
        const HotelSummary &hotel = shown[i];
        // With no last used hotel the comparison is false for every card.
        const bool last = lastUsed == hotel.id();
        RiseIn *old = kept.take(hotel.id());
        const auto *oldCard = old ? static_cast<const HotelCard *>(old->child()) : nullptr;
        // An unchanged card is used again, so it keeps its state and does not rise in anew. With
        // hotels A, B and C, a search that leaves out B reuses A and C; a changed summary or
        // last-used mark makes a new card.
        if (oldCard && oldCard->hotel() == hotel && oldCard->isLastUsed() == last) {
            cells << old;
            continue;
        }
        // The tap holds a copy of the hotel, as `shown` ends with this call.
        auto *card = new HotelCard(ctx, hotel, last, [this, hotel] { tapped(hotel); });
        cells << new RiseIn(card, firstCardIndex + i);
    }
    cards->setCells(cells);
}

void ChooseHotelScreen::setSearch(const QString &text)
{
    // Stored even when nothing can be drawn yet, so that the next syncCards() applies it. Only the
    // list is drawn again, not the parts around it.
    search = text;
    if (const Me *me = signedInMe(state); me && built)
        renderList(*me);
}

// The task is not awaited. QCoro starts it at once and lets it run to its end, so open() has to
// deal with its own failures.
void ChooseHotelScreen::tapped(const HotelSummary &hotel) { Actions::open(this, hotel); }

// Changes of `opening` go through here, so the name and the overlay stay in step.
void ChooseHotelScreen::setOpening(std::optional<QString> name)
{
    opening = std::move(name);
    showOverlay();
}

void ChooseHotelScreen::showOverlay()
{
    delete overlay;
    if (!opening)
        return;
    const Ctx &ctx = Ctx::of(this);
    overlay = new LoaderOverlay(tr2(ctx, u"Opening "_s + *opening, *opening + u" খোলা হচ্ছে"_s), this);
    overlay->setObjectName(u"opening-hotel"_s);
    // A new child has not been through resizeEvent(), so it gets its first size here.
    overlay->setGeometry(rect());
    // A child added to a widget that is already on screen stays hidden until it is shown.
    overlay->show();
    overlay->raise();
}

void ChooseHotelScreen::openAlone()
{
    // Kept in a local because `me` points into it. A super admin stays on this page even with one
    // hotel; anyone else with exactly one goes straight to it, the same way as by a tap.
    const AuthState session = container.read(authProvider);
    const Me *me = signedInMe(session);
    if (me && !me->user().isSuperAdmin() && me->hotels().size() == 1)
        tapped(me->hotels().first());
}
