/*
 * Shows the hotel's staff and roles under one header with two tabs, and opens the member sheet and
 * the add form over them. Provider watchers store the latest hotel, members and roles and ask for
 * a redraw; render() then brings header, tabs and body in line with the stored values. The body is
 * rebuilt only when the tab changes, otherwise the present one is handed new data. A request to
 * add staff can come from the button or from addStaffRequestProvider, and both end in _openAdd().
 */
#include "team_screen.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/keyed_fade.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "features/shell/shell_page.h"
#include "features/team/add_staff_form.h"
#include "features/team/add_staff_request.h"
#include "features/team/member_detail.h"
#include "features/team/roles_grid.h"
#include "features/team/staff_tab.h"
#include "features/team/team_state.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int maxWidth = 1320;
constexpr qreal titleSize = 28;
constexpr qreal phoneTitleSize = 24;
constexpr qreal tabsHeight = 40;
constexpr int bodyGap = 16;
constexpr auto bodyFade = 300ms;
constexpr qreal bodySlide = 0.03;
constexpr int addWidth = 480;
constexpr int sheetPadding = 20;

QString counted(const Ctx &ctx, const QString &words, std::optional<qsizetype> count)
{
    // Without a count the words stand alone, so a list not read yet differs from an empty one,
    // which shows a 0.
    return count ? words + u" "_s + L10nX::n(ctx, double(*count)) : words;
}

} // namespace

TeamScreen::TeamScreen(ProviderContainer &container, std::function<void()> back,
    std::function<void(const TeamRole &)> openRole, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , back(std::move(back))
    , openRole(std::move(openRole))
    , header(new PageHeader({ .size = titleSize, .help = u"staff"_s, .helpButton = headerHelp(container) }))
    , segments(new Segmented(
          { u"Staff"_s, u"Roles"_s }, Staff, [this](int i) { _setTab(i); }, tabsHeight))
    , body(new KeyedFade(bodyFade, bodySlide))
{
    setObjectName(u"TeamScreen"_s);
    segments->setObjectName(u"team-tabs"_s);
    auto *column = new QWidget;
    auto *lines = columnOf(column, bodyGap);
    auto *tabsBox = new QWidget;
    rowOf(tabsBox)->addWidget(segments, 0, Qt::AlignLeft);
    lines->addWidget(new RiseIn(tabsBox, 1));
    lines->addWidget(body);
    lines->addStretch(1);
    // The page calls refresh() through this callback.
    page = new ShellPage(
        new RiseIn(header, 0), column, [this] { return refresh(); }, maxWidth);
    columnOf(this)->addWidget(page);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        redraw.ask();
    });
    container.watch(membersProvider, this, [this](const AsyncValue<QList<TeamMember>> &value) {
        members = value;
        redraw.ask();
    });
    container.watch(rolesProvider, this, [this](const AsyncValue<QList<TeamRole>> &value) {
        roles = value;
        redraw.ask();
    });
    container.listen(addStaffRequestProvider, this, [this](const bool &, const bool &asked) {
        // Before the first show the request is left standing, and the Show branch of event() picks
        // it up. This keeps the form from opening over a page that is not on screen yet.
        if (asked && started)
            _openAdd();
    });
}

TeamScreen::~TeamScreen() = default;

bool TeamScreen::event(QEvent *event)
{
    // The first render happens here, before the widget is shown; later ones are asked for through
    // `redraw`.
    if (event->type() == QEvent::Polish) {
        render();
    } else if (event->type() == QEvent::Show && !started) {
        // Set once, so hiding and showing the page again does not repeat the check.
        started = true;
        // After the first frame: a request made before the page opened opens the form now.
        QTimer::singleShot(0, this, [this] {
            // Asks again at this moment: if the listener has opened the form in the meantime,
            // _openAdd() has already cleared the request. With `this` as the timer's context,
            // nothing runs once the screen is gone.
            if (container.read(addStaffRequestProvider))
                _openAdd();
        });
    } else if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize))) {
        redraw.ask();
    }
    return QWidget::event(event);
}

void TeamScreen::render()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    header->setTitle(tr2(ctx, u"Staff & access"_s, u"স্টাফ ও অনুমতি"_s));
    header->setTitleSize(phone ? phoneTitleSize : titleSize);
    header->setEyebrow(hotel ? hotel->name() : QString());
    header->setBack(phone ? back : std::function<void()>());
    // Names what the button depends on, such as "en" or "bn phone". A new button is made only when
    // this text changes, so a redraw for new data leaves the present one in place.
    const QString madeFor = tr2(ctx, u"en"_s, u"bn"_s) + (phone ? u" phone"_s : QString());
    if (headerMadeFor != madeFor) {
        headerMadeFor = madeFor;
        header->setActions({ new CreateButton(
            tr2(ctx, u"Add staff"_s, u"স্টাফ যোগ করুন"_s), [this] { _openAdd(); }, phone, {}, u"team-add"_s) });
    }
    const QList<TeamMember> *memberList = members.valueOrNull();
    const QList<TeamRole> *roleList = roles.valueOrNull();
    segments->setLabels(
        { counted(ctx, tr2(ctx, u"Staff"_s, u"স্টাফ"_s), memberList ? std::optional(memberList->size()) : std::nullopt),
            counted(ctx, tr2(ctx, u"Roles"_s, u"রোল"_s), roleList ? std::optional(roleList->size()) : std::nullopt) });
    segments->setSelected(tab, Motion::Instant);
    segments->setFixedWidth(tabsWidth);
    const QString key = tab == Staff ? u"staff"_s : u"roles"_s;
    // Compares with what the body holds now, so new data on the same tab does not replace the
    // widget and replay the fade.
    if (body->key() != key) {
        // Both pointers are cleared before one is set, so the calls at the end reach only the tab
        // now shown and not the one going out.
        staff = nullptr;
        grid = nullptr;
        if (tab == Staff) {
            staff = new StaffTab(
                container,
                [this](const TeamMember &member) {
                    // The chosen id is kept by the screen, so it outlives the StaffTab that is
                    // dropped on a switch to the roles.
                    selected = member.id;
                    redraw.ask();
                },
                [this](const TeamMember &member) { _openMember(member); },
                [this] { container.invalidate(membersProvider); });
            // On the first render there is nothing to fade from, so the tab stands there at once.
            body->setContent(key, staff, body->content() ? Motion::Animated : Motion::Instant);
        } else {
            grid = new RolesGrid(openRole, [this] { container.invalidate(rolesProvider); });
            body->setContent(key, grid);
        }
    }
    if (staff)
        staff->setInputs(members, selected);
    if (grid)
        grid->setRoles(roles);
}

void TeamScreen::_setTab(int index)
{
    // Only a real switch returns to the top; tapping the current tab keeps the scroll position.
    if (tab != index)
        page->scrollArea()->verticalScrollBar()->setValue(0);
    tab = index;
    redraw.ask();
}

// QCoro tasks start at the call, so the tap handler may drop the returned task. The member comes
// by value because the coroutine can outlast the list it was taken from.
QCoro::Task<> TeamScreen::_openMember(TeamMember member)
{
    auto holder = std::make_unique<QWidget>();
    holder->setObjectName(u"member-sheet"_s);
    auto *detail = new MemberDetail(container, std::move(member), true);
    columnOf(holder.get(), 0, { 0, 0, 0, sheetPadding })->addWidget(new FitScroll(detail, sheetPadding));
    // The overlay takes over the holder, and the detail inside it, from here on.
    auto shown = Overlay::open(this, std::move(holder),
        setupPanelOverlay(this, OverlayPlacement::Sheet, { .placement = OverlayPlacement::Sheet }));
    co_await shown;
}

QCoro::Task<> TeamScreen::_openAdd()
{
    // Cleared before the first wait, so the same request cannot open a second form while the roles
    // are being read.
    container.notifier(addStaffRequestProvider).clear();
    const Alive alive(this);
    auto reading = settledValue(container, rolesProvider);
    const AsyncValue<QList<TeamRole>> read = co_await reading;
    // The screen may be deleted during the wait, so no member is touched before this check.
    if (!alive)
        co_return;
    // A failed read gives an empty list, even if an older value is still there; the form opens all
    // the same.
    const QList<TeamRole> list = read.hasValue() && !read.hasError() ? read.value() : QList<TeamRole> {};
    // The builder holds the container and its own copy of the list, so it does not reach through
    // `this`.
    ProviderContainer &held = container;
    auto opening = showSetupPanel(this,
        [&held, list](QWidget *context, bool sheet) -> std::unique_ptr<QWidget> {
            return std::make_unique<AddStaffForm>(held, list, sheet, Ctx::of(context));
        },
        { .width = addWidth });
    co_await opening;
}

QCoro::Task<> TeamScreen::refresh()
{
    container.invalidate(membersProvider);
    container.invalidate(rolesProvider);
    // Both lists are read again, but the refresh ends once the members have settled; the roles
    // arrive through their own watcher.
    auto reading = settledValue(container, membersProvider);
    co_await reading;
}
