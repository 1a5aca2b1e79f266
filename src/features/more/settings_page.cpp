/*
 * Shows the settings of the signed-in user at the open hotel: profile, look, links to the other
 * sections and log out. The constructor builds the lasting header and page and watches the
 * providers; each callback stores its value in a member, and render() rebuilds the cards in the
 * body from those members. Nothing is rendered until the page has been placed under its root,
 * because the wording needs a Ctx. A theme change is the exception, as it updates two existing
 * widgets in place. Taps write to the providers or the router, and the page follows through its
 * watches.
 */
#include "settings_page.h"

#include "core/async/once_per_turn.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help.h"
#include "core/help/help_menu_button.h"
#include "core/routing/router.h"
#include "core/settings/locale_controller.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/coach_ring.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/wrap_row.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "settings_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxWidth = 760;
constexpr qreal titleSize = 28;
constexpr int cardGap = 14;
constexpr qreal avatarSize = 54;
constexpr int afterAvatar = 14;
constexpr int segmentedWidth = 160;
constexpr qreal segmentedHeight = 40;
constexpr qreal whatsappMark = 22;
constexpr qreal coachRadius = 14;
constexpr int coachSide = 8;
constexpr int coachAround = 6;
constexpr int cardPadding = 8;
const TextLook nameLook { .size = 17, .weight = QFont::DemiBold };
const TextLook emailLook { .size = 13 };
const QString footerPrefix = u"Tollora v1.0.6 · "_s;

// Gives `owner` a column without margins. The layout installs itself on the owner, which must not
// have a layout yet.
QVBoxLayout *plainColumn(QWidget *owner, int gap = 0)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    return column;
}

// The accent wash behind a row that points a first-time user at it.
class Wash final : public QWidget {
public:
    explicit Wash(QWidget *child)
    {
        auto *column = plainColumn(this);
        column->setContentsMargins(coachSide, 0, coachSide, 0);
        column->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.accentWash);
        painter.drawRoundedRect(rect(), coachRadius, coachRadius);
    }
};

// Wraps the row from the inside out: wash, ring, then a box with 6 pixels above and below. The box
// is named after the row, as in "settings-setup-coach", so the row needs its object name before
// this call.
QWidget *coached(SettingsRow *row)
{
    auto *box = new QWidget;
    box->setObjectName(row->objectName() + u"-coach"_s);
    auto *column = plainColumn(box);
    column->setContentsMargins(0, coachAround, 0, coachAround);
    // Ring and wash share one radius so that their corners run together.
    column->addWidget(new CoachRing(new Wash(row), coachRadius));
    return box;
}

QWidget *card(QWidget *content, const QString &key)
{
    return new TolloraCard(content, { .padding = { 16, cardPadding, 16, cardPadding }, .key = key });
}

} // namespace

SettingsPage::SettingsPage(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , header(new PageHeader({ .size = titleSize, .help = u"get-the-app"_s, .helpButton = headerHelp(container) }))
    , body(new QWidget)
{
    setObjectName(u"SettingsPage"_s);
    // render() casts this layout back to a QVBoxLayout and empties and refills it, so the body
    // must keep the column it gets here.
    plainColumn(body, cardGap);
    // The header takes place 0 in the entrance; render() numbers the cards from 1.
    page = new ShellPage(new RiseIn(header, 0), body, {}, maxWidth);
    plainColumn(this)->addWidget(page);
    // The value is stored before the redraw is asked for, since render() reads the members alone.
    // Values that come before the page is placed are kept, and render() returns without building.
    container.watch(authProvider, this, [this](const AuthState &state) {
        auth = state;
        redraw.ask();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        redraw.ask();
    });
    // The theme does not ask for a redraw: a rebuild would replace the control while its thumb
    // slides.
    container.watch(themeModeProvider, this, [this](const ThemeMode &mode) {
        theme = mode;
        showTheme();
    });
    // The value is ignored because render() takes the language from its Ctx.
    container.watch(localeProvider, this, [this](const Language &) { redraw.ask(); });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw.ask();
    });
    container.watch(moneyTodayProvider, this, [this](const AsyncValue<MoneyToday> &value) {
        money = value;
        redraw.ask();
    });
}

bool SettingsPage::event(QEvent *event)
{
    // `built` lets this branch run once; until then render() does nothing, whichever provider asks
    // for it.
    if (!built && placedUnderRoot(this, event)) {
        built = true;
        render();
    } else if (event->type() == CtxChangeEvent::type()) {
        // what() is a set of bits, and the language bit alone calls for a rebuild, as the texts
        // are fixed when the widgets are made.
        if (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)
            render();
    }
    return QWidget::event(event);
}

// A theme change slides the thumb and turns the icon in place.
void SettingsPage::showTheme()
{
    // Index 0 is dark and 1 is light, the order in which lookCard() lists the choices.
    const bool dark = theme == ThemeMode::Dark;
    // A theme value can arrive before lookCard() has made these controls; it is then kept in
    // `theme` and used when they are built.
    if (themeChoice)
        themeChoice->setSelected(dark ? 0 : 1);
    if (themeRow)
        themeRow->setIcon(dark ? u"dark_mode"_s : u"light_mode"_s);
}

QStringList SettingsPage::sectionKeys() const
{
    QStringList keys;
    if (!sections)
        return keys;
    // findChildren() searches at every depth, so a row inside its coach wrappers is found too.
    for (const SettingsRow *row : sections->findChildren<SettingsRow *>())
        keys << row->objectName();
    return keys;
}

void SettingsPage::render()
{
    if (!built)
        return;
    QLayout *holder = body->layout();
    // takeAt() hands over the item but not the widget, which still belongs to the body, so both
    // are deleted here. The widget goes first because it is reached through the item.
    while (QLayoutItem *item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The card this pointed to was just deleted. It is cleared ahead of the early return below, so
    // sectionKeys() gives an empty list while the page is hidden.
    sections = nullptr;
    const Me *me = signedInMe(auth);
    // Without a user or an open hotel there is nothing to word the cards from, so the page is
    // hidden and its body stays empty.
    page->setVisible(me && hotel);
    if (!me || !hotel)
        return;
    const Ctx &ctx = Ctx::of(this);
    header->setTitle(tr2(ctx, u"Settings"_s, u"সেটিংস"_s));
    header->setEyebrow(hotel->name());
    auto *column = static_cast<QVBoxLayout *>(holder);
    // The four cards take places 1 to 4 and the footer takes 5.
    int index = 1;
    // The first full render wraps each part in its entrance; later ones add it bare, so a new bill
    // total or setup state does not replay the animation. Renders that return early leave
    // `entered` false, so the entrance waits for a user and a hotel.
    const auto place = [&](QWidget *each, Qt::Alignment align = {}) {
        column->addWidget(entered ? each : new RiseIn(each, index++), 0, align);
    };
    // All four cards are made, in this order, before the first is placed; adding them to the
    // column gives them their parent.
    for (QWidget *each : { profileCard(ctx, me->user(), *hotel), lookCard(ctx), sectionsCard(ctx, *me, *hotel),
             signOutCard(ctx) })
        place(each);
    auto *footer = new PoweredBy(&TolloraColors::muted, std::nullopt, footerPrefix);
    footer->setObjectName(u"settings-footer"_s);
    place(footer, Qt::AlignHCenter);
    entered = true;
}

// A platform administrator is marked as such, in orange, in place of the role at this hotel; other
// users get the blue role tag. The tag's object name differs in the same way.
QWidget *SettingsPage::profileCard(const Ctx &ctx, const AppUser &user, const HotelSummary &hotel)
{
    const bool admin = user.isSuperAdmin();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 10, 0, 10);
    row->setSpacing(afterAvatar);
    row->addWidget(new Avatar(user.displayName(), avatarSize, admin ? Tone::Orange : Tone::Blue), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *line = new QWidget;
    // The tag stands beside the name while both fit and drops to a line of its own, 4 pixels
    // below, when the name is long.
    auto *flow = new WrapRow(WrapRow::Align::Start, 8, line);
    flow->setRunGap(4);
    flow->addWidget(new TextBlock(user.displayName(), nameLook, &TolloraColors::ink));
    auto *tag = admin ? new Tag(tr2(ctx, u"Tollora admin"_s, u"Tollora অ্যাডমিন"_s), Tone::Orange)
                      : new Tag(roleLabel(ctx, hotel.roleName(), hotel.roleKind()), Tone::Blue);
    tag->setObjectName(admin ? u"settings-admin-tag"_s : u"settings-role-tag"_s);
    flow->addWidget(tag);
    texts->addWidget(line);
    texts->addWidget(new TextBlock(user.email(), emailLook, &TolloraColors::muted));
    row->addLayout(texts, 1);
    return card(content, u"settings-profile"_s);
}

// Builds the theme and language choices. Their callbacks only write the picked value to its
// provider; the watches in the constructor bring the change back to the page.
QWidget *SettingsPage::lookCard(const Ctx &ctx)
{
    const bool dark = theme == ThemeMode::Dark;
    auto *choice = new Segmented({ tr2(ctx, u"Dark"_s, u"ডার্ক"_s), tr2(ctx, u"Light"_s, u"লাইট"_s) }, dark ? 0 : 1,
        [this](int picked) {
            container.notifier(themeModeProvider).set(picked == 0 ? ThemeMode::Dark : ThemeMode::Light);
        },
        segmentedHeight);
    choice->setFixedWidth(segmentedWidth);
    choice->setObjectName(u"settings-theme"_s);
    // Kept, like the row below, so that showTheme() can change it without a rebuild.
    themeChoice = choice;
    auto *appearance = new SettingsRow({ .icon = dark ? u"dark_mode"_s : u"light_mode"_s,
        .title = tr2(ctx, u"Appearance"_s, u"দেখতে কেমন"_s),
        .subtitle = tr2(ctx, u"Dark or light"_s, u"ডার্ক বা লাইট"_s),
        .trailing = choice,
        .key = u"settings-appearance"_s });
    themeRow = appearance;
    // The two names do not go through tr2(): each stands in its own language, whatever the page is
    // worded in.
    auto *language = new Segmented({ u"English"_s, u"বাংলা"_s }, ctx.language == Language::Bn ? 1 : 0,
        [this](int picked) { container.notifier(localeProvider).set(picked == 1 ? Language::Bn : Language::En); },
        segmentedHeight);
    language->setFixedWidth(segmentedWidth);
    language->setObjectName(u"settings-language"_s);
    auto *content = new QWidget;
    auto *column = plainColumn(content);
    column->addWidget(appearance);
    column->addWidget(new SettingsRow({ .icon = u"translate"_s,
        .title = tr2(ctx, u"Language"_s, u"ভাষা"_s),
        .subtitle = tr2(ctx, u"Only for you"_s, u"শুধু আপনার জন্য"_s),
        .trailing = language,
        .divider = true,
        .key = u"settings-language-row"_s }));
    return card(content, u"settings-look"_s);
}

QWidget *SettingsPage::sectionsCard(const Ctx &ctx, const Me &me, const HotelSummary &hotel)
{
    // The returned action holds its own copy of the path, so it still works after this function
    // has ended.
    const auto go = [this](const QString &path) { return [this, path] { router.go(Location(path)); }; };
    const QString newWord = tr2(ctx, u"New"_s, u"নতুন"_s);
    // The two permissions decide one row: with accounts.view it is the full Accounts, with
    // accounts.expense alone it is Expenses, and with neither it is left out. Both forms open the
    // same path.
    const bool books = hotel.can(u"accounts.view"_s);
    const bool expenses = hotel.can(u"accounts.expense"_s);
    const MoneyToday *today = money.valueOrNull();
    // The amount is shown only when a total is known and above zero. While it is loading, after a
    // failure without a value, or at 0, the general line stands instead.
    const QString billsLine = today && today->due > 0
        ? tr2(ctx, u"Still due"_s, u"এখনও বাকি"_s) + u" "_s + L10nX::money(ctx, today->due)
        : tr2(ctx, u"Every bill, and who still owes"_s, u"সব বিল, আর কার কত বাকি"_s);
    // The row is pointed out to a user who may set up rooms, once setup data has arrived and says
    // the rooms are not ready. The ids are compared because the data held may still be that of the
    // hotel open before. hasValue() must be tested ahead of value().
    const bool coach = hotel.can(u"setup.rooms_rates"_s) && setup.hasValue() && setup.value().hotelId() == hotel.id()
        && !setup.value().roomsReady();

    // The rows are gathered before any widget is made, because which of them appear depends on the
    // permissions and the dividers depend on the final order.
    QList<SettingsRowContent> rows;
    rows << SettingsRowContent { .icon = u"event_available"_s,
        .title = tr2(ctx, u"Calendar"_s, u"ক্যালেন্ডার"_s),
        .subtitle = tr2(ctx, u"Rooms free and booked on any date"_s, u"যেকোনো তারিখে কত রুম খালি, কত বুক"_s),
        .badge = newWord,
        .onTap = go(u"/app/calendar"_s),
        .key = u"settings-calendar"_s };
    rows << SettingsRowContent { .icon = u"receipt_long"_s,
        .title = tr2(ctx, u"Bills & dues"_s, u"বিল ও বাকি"_s),
        .subtitle = billsLine,
        .onTap = go(u"/app/bills"_s),
        .key = u"settings-bills"_s };
    if (books || expenses)
        rows << SettingsRowContent { .icon = books ? u"menu_book"_s : u"account_balance_wallet"_s,
            .title = books ? tr2(ctx, u"Accounts"_s, u"হিসাব"_s) : tr2(ctx, u"Expenses"_s, u"খরচ"_s),
            .subtitle = books ? tr2(ctx, u"Day book, expenses, ledgers, trial balance, GST for the CA"_s,
                                    u"দিনের খাতা, খরচ, খাতা, ট্রায়াল ব্যালেন্স, সিএ-র জিএসটি"_s)
                              : tr2(ctx, u"Today’s expenses"_s, u"আজকের খরচ"_s),
            .onTap = go(u"/app/accounts"_s),
            .key = u"settings-accounts"_s };
    if (hotel.can(u"reports.view"_s))
        rows << SettingsRowContent { .icon = u"bar_chart"_s,
            .title = tr2(ctx, u"Reports"_s, u"রিপোর্ট"_s),
            .subtitle = tr2(ctx, u"The dashboard, rooms filled, guests, money and staff"_s,
                u"ড্যাশবোর্ড, রুম ভরা, অতিথি, টাকা আর স্টাফ"_s),
            .badge = newWord,
            .onTap = go(u"/app/reports"_s),
            .key = u"settings-reports"_s };
    rows << SettingsRowContent { .icon = u"badge"_s,
        .title = tr2(ctx, u"Guest documents"_s, u"অতিথির ডকুমেন্ট"_s),
        .subtitle = tr2(ctx, u"Where ID photos are kept: Tollora or your own Google Drive"_s,
            u"আইডির ছবি কোথায় থাকবে: Tollora বা নিজের Google Drive"_s),
        .badge = newWord,
        .onTap = go(u"/app/docs"_s),
        .key = u"settings-docs"_s };
    rows << SettingsRowContent { .icon = u"apartment"_s,
        .title = tr2(ctx, u"Hotel setup"_s, u"হোটেল সেট-আপ"_s),
        .subtitle = tr2(ctx, u"Rooms, room types, prices, hotel details"_s, u"রুম, রুমের ধরন, ভাড়া, হোটেলের তথ্য"_s),
        .coach = coach,
        .onTap = go(u"/app/setup"_s),
        .key = u"settings-setup"_s };
    if (hotel.can(u"team.manage"_s))
        rows << SettingsRowContent { .icon = u"groups"_s,
            .title = tr2(ctx, u"Staff & access"_s, u"স্টাফ ও অনুমতি"_s),
            .subtitle = tr2(ctx, u"Add staff by Gmail, choose what they can do"_s,
                u"Gmail দিয়ে স্টাফ যোগ করুন, কে কী পারবেন ঠিক করুন"_s),
            .onTap = go(u"/app/team"_s),
            .key = u"settings-team"_s };
    if (hotel.can(u"activity.view"_s))
        rows << SettingsRowContent { .icon = u"history"_s,
            .title = tr2(ctx, u"History"_s, u"ইতিহাস"_s),
            .subtitle = tr2(ctx, u"Who did what, and when"_s, u"কে কখন কী করলেন"_s),
            .onTap = go(u"/app/activity"_s),
            .key = u"settings-history"_s };
    // With one hotel there is nothing to switch to, as the chooser would open it again at once. A
    // platform administrator keeps the row even then, since hotels are created there.
    if (me.hotels().size() > 1 || me.user().isSuperAdmin())
        rows << SettingsRowContent { .icon = u"swap_horiz"_s,
            .title = tr2(ctx, u"Switch hotel"_s, u"হোটেল বদলান"_s),
            .subtitle = hotel.name(),
            .onTap =
                [this] {
                    // The hotel is left before the route changes, so the chooser does not open
                    // with a hotel still current.
                    container.notifier(currentHotelProvider).leave();
                    router.go(Location(u"/hotels"_s));
                },
            .key = u"settings-switch"_s };
    rows << SettingsRowContent { .icon = u"auto_stories"_s,
        .title = tr2(ctx, u"Help and guides"_s, u"সাহায্য ও গাইড"_s),
        .subtitle = tr2(ctx, u"Step by step, with pictures of the app"_s, u"ধাপে ধাপে, অ্যাপের ছবি সহ"_s),
        .badge = newWord,
        .onTap = [this] { Help::open(container, this); },
        .key = u"settings-help"_s };
    // The WhatsApp mark is a widget, so it is passed as `leading` and not as an icon name. The
    // help message is worded at the tap, in the language of that moment.
    rows << SettingsRowContent { .leading = new WhatsAppIcon(whatsappMark, false),
        .title = tr2(ctx, u"Help on WhatsApp"_s, u"হোয়াটসঅ্যাপে সাহায্য"_s),
        .subtitle = TolloraWhatsApp::shownNumber(),
        .onTap = [this] { TolloraWhatsApp::open(container, this, TolloraWhatsApp::helpMessage(Ctx::of(this))); },
        .key = u"settings-whatsapp"_s };

    auto *content = new QWidget;
    auto *column = plainColumn(content);
    for (int i = 0; i < rows.size(); ++i) {
        SettingsRowContent shown = rows[i];
        // Each row but the first has a divider, whichever rows the permissions left in: three rows
        // get two.
        shown.divider = i > 0;
        auto *row = new SettingsRow(shown);
        column->addWidget(shown.coach ? coached(row) : row);
    }
    // Remembered for sectionKeys(), which lists the rows of this card alone and not those of the
    // look or log-out cards.
    sections = card(content, u"settings-sections"_s);
    return sections;
}

// The tap just calls signOut() and does not navigate; the page empties itself when the auth watch
// reports that no user is signed in.
QWidget *SettingsPage::signOutCard(const Ctx &ctx)
{
    auto *content = new QWidget;
    plainColumn(content)->addWidget(new SettingsRow({ .icon = u"logout"_s,
        .title = tr2(ctx, u"Log out"_s, u"লগ-আউট"_s),
        .subtitle = tr2(ctx, u"This device only"_s, u"শুধু এই ডিভাইসে"_s),
        .onTap = [this] { container.notifier(authProvider).signOut(); },
        .iconColor = &TolloraColors::danger,
        .key = u"settings-sign-out"_s }));
    return card(content, u"settings-sign-out-card"_s);
}
