/*
 * Puts the bills list and the dues under one header, with money tiles and a tab switch, and keeps
 * them in step with the providers it watches. Choosing a tab, filter or search ends in relabel,
 * which redoes the counts on tabs and chips, and in refreshBody or watchList. watchList holds the
 * single list subscription for the current filter and search; its answers land in listValue and
 * counts, from which refreshBody picks what to show. The selected bill lives in
 * selectedBillProvider, and showSelected turns it into a marked row and an open drawer on desktop.
 */
#include "features/bills/bills_page.h"

#include "bill_rows.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/lists/list_page.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/wrap_row.h"
#include "dues_list.h"
#include "dues_reminder.h"
#include "features/bills/bill_screens.h"
#include "features/shell/shell_page.h"
#include "money_tiles.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tabsHeight = 42;
constexpr int searchHeight = 44;
constexpr int blockGap = 16;
constexpr int controlsGap = 12;
constexpr int controlsRunGap = 10;
constexpr int chipsGap = 8;
constexpr int chipsAbove = 12;
constexpr int skeletons = 4;
constexpr int skeletonGap = 10;
constexpr qreal skeletonHeight = 72;
constexpr qreal skeletonRadius = 18;
constexpr int emptyWidth = 440;
constexpr qreal emptyArtWidth = 132;
const QStringList filters { u"all"_s, u"due"_s, u"cancelled"_s };

QString filterLabel(const Ctx &ctx, const QString &filter)
{
    if (filter == u"due"_s)
        return tr2(ctx, u"Due"_s, u"বাকি আছে"_s);
    if (filter == u"cancelled"_s)
        return tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    return tr2(ctx, u"All"_s, u"সব"_s);
}

// A filter that is neither "due" nor "cancelled" counts all bills, matching the wording
// filterLabel falls back to.
qint64 countOf(const BillCounts &counts, const QString &filter)
{
    if (filter == u"due"_s)
        return counts.due;
    if (filter == u"cancelled"_s)
        return counts.cancelled;
    return counts.all;
}

// The bill list of every filter and search is read again.
void rereadLists(ProviderContainer &container) { container.invalidate(billListProvider); }

} // namespace

// Builds the widgets, lays them out, then starts the watches. Parameters hide the members of the
// same name in here: plain `dues` is the flag for the starting tab while `this->dues` is the dues
// list, and the lambdas reach the container through `this->container`.
BillsPage::BillsPage(
    ProviderContainer &container, Router &router, bool dues, const std::optional<QString> &open, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , openFirst(open)
    , _dues(dues)
    , shownFilter(filters.first())
    , header(new PageHeader({ .help = u"money-and-dues"_s, .helpButton = headerHelp(container) }))
    , tiles(new MoneyTiles(container))
    , tabSwitch(new Segmented({ {}, {} }, dues ? 1 : 0, [this](int i) { chooseTab(i); }, tabsHeight))
    , searchField(new SearchField([this](const QString &) { pause.typed(); }, u"bills-search"_s))
    , controls(new ListControls(tabSwitch, searchField,
          { .tabsWidth = tabsWidth, .searchWidth = searchWidth, .gap = controlsGap, .runGap = controlsRunGap }))
    , chipsBox(new QWidget)
    , chipsBlock(new QWidget)
    , list(new BillRows([this](const BillBrief &bill) { _open(bill.id); }))
    , dues(new DuesList(container,
          { .payAction = [this](const DueGroup &group) { return duesPayAction(this->container, this, group); },
              .openBill = [this](const QString &id) { _open(id); },
              .remind = [this](const DueGroup &group) { remindDues(this->container, this, group); } }))
    , pause([this] { return searchField->lineEdit()->text(); },
          [this](const QString &words) {
              // The words are part of the query, so a changed search needs a new watch and not
              // just a reread.
              searchText = words;
              watchList();
          })
    , side(new DrawerSlot(this, drawerWidth, u"bills-drawer"_s))
    , body(new QWidget, blockGap, list)
{
    setObjectName(u"BillsPage"_s);
    tabSwitch->setObjectName(u"bills-tabs"_s);
    searchField->setFixedHeight(searchHeight);

    auto *chipRow = new WrapRow(WrapRow::Align::Start, chipsGap, chipsBox);
    chipRow->setContentsMargins(0, 0, 0, 0);
    // relabel pairs chips[i] with filters[i], so the chips must be added in the order of
    // `filters`, one for each.
    for (const QString &filter : filters) {
        auto *chip = new PickChip(filter, filter == shownFilter ? PickLook::on : PickLook::normal,
            [this, filter] { chooseFilter(filter); });
        chip->setObjectName(u"bills-filter-"_s + filter);
        chips.append(chip);
        chipRow->addWidget(chip);
    }
    columnOf(chipsBlock, 0, { 0, chipsAbove, 0, 0 })->addWidget(chipsBox);

    // The tiles and the controls go with the body, which takes the page's whole width; the
    // header's row leaves room for the refresh button.
    body.column()->addWidget(new RiseIn(tiles, 1));
    auto *controlsBlock = new QWidget;
    QVBoxLayout *controlsColumn = columnOf(controlsBlock);
    controlsColumn->addWidget(controls);
    // The entry runs header 0, tiles 1, controls 2, chips 3, and the list's own blocks go on from
    // BillRows::firstBlock, which is 4. A block added on this page means raising that constant.
    chipsRise = new RiseIn(chipsBlock, 3);
    controlsColumn->addWidget(chipsRise);
    body.column()->addWidget(new RiseIn(controlsBlock, 2));
    body.column()->addWidget(list);
    body.column()->addWidget(this->dues);
    page = new ShellPage(new RiseIn(header, 0), body.box(),
        [this]() -> QCoro::Task<> {
            // The refresh marks the sources stale and ends at once, without waiting; new lists and
            // dues reach the page through the watches below.
            rereadLists(this->container);
            this->container.invalidate(duesProvider);
            this->container.invalidate(moneyTodayProvider);
            co_return;
        },
        maxWidth, this);
    columnOf(this)->addWidget(page);

    // The hotel decides both the name above the title and the right to make bills, so the header
    // and the empty state, which each offer the button, are redone together.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) {
        refreshHeader();
        refreshBody();
    });
    container.watch(selectedBillProvider, this, [this](const std::optional<QString> &id) { showSelected(id); });
    // The dues tab carries the number of groups, so its label has to follow the dues even while
    // the bills tab is open.
    container.watch(duesProvider, this, [this](const AsyncValue<QList<DueGroup>> &) { relabel(); });
    watchList();
    // After the first frame: the lists and today's money afresh, then the bill asked for.
    afterFirstShow(this, [this] {
        rereadLists(this->container);
        this->container.invalidate(moneyTodayProvider);
        // The bill asked for goes through the provider, so the watch above opens it by way of
        // showSelected.
        if (openFirst)
            this->container.notifier(selectedBillProvider).set(openFirst);
    });
}

BillsPage::~BillsPage() = default;

bool BillsPage::desktop() const { return ScreenSizeX::isDesktop(Ctx::forMeasuring(this)); }

bool BillsPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Wording and layout both hang on the context, so all that was worded or arranged under the
    // old one is redone here, after the base class has had the event.
    if (contextArrived(this, event)) {
        arrange();
        relabel();
        refreshHeader();
        // The state key of the empty state holds no language. Without forgetting it, "empty:1"
        // would still match and refreshBody would return early, leaving the old wording up.
        body.forget();
        refreshBody();
        // Repeated because desktop() may answer differently now: the drawer closes on a narrower
        // screen and comes back on a wide one.
        showSelected(container.read(selectedBillProvider));
    }
    return handled;
}

void BillsPage::arrange()
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    header->setTitle(tr2(ctx, u"Bills & dues"_s, u"বিল ও বাকি"_s));
    searchField->setHint(tr2(ctx, u"Name, mobile or bill number"_s, u"নাম, মোবাইল বা বিল নম্বর"_s));
    controls->arrange(phone);
}

void BillsPage::refreshHeader()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    header->setEyebrow(hotel ? hotel->name() : QString());
    header->setTitleSize(phone ? 24 : 28);
    header->setBack(phone ? std::function<void()>([this] { router.go(Location::parse(u"/app/settings"_s)); })
                          : std::function<void()>());
    // The button needs a hotel, the "bill.make" right and an action that is not empty; when one of
    // them is lacking, `actions` stays empty.
    const BillAction pick = hotel && hotel->can(u"bill.make"_s) ? billPickAction(container, this) : BillAction();
    QList<QWidget *> actions;
    if (pick)
        actions.append(new CreateButton(tr2(ctx, u"Make bill"_s, u"বিল তৈরি করুন"_s), pick, false, {}, u"bills-make"_s));
    header->setActions(actions);
}

// Words the tabs and chips from the latest counts, and puts the search and the chips away on the
// dues tab. A count that is not known yet leaves the bare word: "Bills" while loading, "Bills 12"
// once the answer is in.
void BillsPage::relabel()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const auto counted = [&](const QString &word, std::optional<qint64> count) {
        return count ? word + u' ' + L10nX::n(ctx, double(*count)) : word;
    };
    const std::optional<qsizetype> groups = dues->groupCount();
    const QStringList labels { counted(tr2(ctx, u"Bills"_s, u"বিল"_s), counts ? std::optional(counts->all) : std::nullopt),
        counted(tr2(ctx, u"Dues"_s, u"বাকি"_s), groups ? std::optional<qint64>(*groups) : std::nullopt) };
    if (labels != tabSwitch->labels())
        tabSwitch->setLabels(labels);
    for (int i = 0; i < chips.size(); ++i) {
        chips[i]->setTexts(filterLabel(ctx, filters[i]), counts ? L10nX::n(ctx, double(countOf(*counts, filters[i]))) : QString());
        chips[i]->setLook(filters[i] == shownFilter ? PickLook::on : PickLook::normal);
    }
    searchField->setVisible(!_dues);
    chipsRise->setVisible(!_dues);
}

// The selected bill is let go even when the tab tapped is the current one; the labels and the body
// are redone only on a real change of tab.
void BillsPage::chooseTab(int index)
{
    tabSwitch->setSelected(index);
    container.notifier(selectedBillProvider).set(std::nullopt);
    if ((index == 1) == _dues)
        return;
    _dues = index == 1;
    relabel();
    refreshBody();
}

void BillsPage::chooseFilter(const QString &filter)
{
    // Going on for the same filter would make watchList throw away the answer in hand and start
    // over.
    if (filter == shownFilter)
        return;
    shownFilter = filter;
    relabel();
    watchList();
}

void BillsPage::watchList()
{
    // The old watch is closed first, so a late answer to the former query cannot land on top of
    // the new one. The value and counts are cleared with it, or the tabs and chips would go on
    // showing the former query's numbers.
    listWatch.close();
    listValue = AsyncValue<BillList>::loading();
    counts.reset();
    relabel();
    // Names the query for refreshBody, for example "due", a newline, then "Ravi". It has to be set
    // before the watch starts, as the callback leads to refreshBody, which reads it.
    listKey = shownFilter + u'\n' + searchText;
    listWatch = container.watch(billListProvider(BillListQuery { shownFilter, searchText }), this,
        [this](const AsyncValue<BillList> &value) {
            listValue = value;
            // An answer without a value, such as a failed reread, leaves the last counts of this
            // same query on the chips.
            if (value.hasValue())
                counts = value.value().counts;
            relabel();
            refreshBody();
        });
}

// Shows one of five things: error, loading, no bills at all, no match, or the list. On the dues
// tab it only hides the bills body; chooseTab calls it again on the way back.
void BillsPage::refreshBody()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    dues->setVisible(_dues);
    body.setShown(!_dues);
    if (_dues)
        return;
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // value() is read only past this test. An error is looked at only when there is no value, so
    // an answer carrying both still shows its bills.
    if (!listValue.hasValue()) {
        if (listValue.hasError()) {
            body.showError(ctx, listValue.errorText(), [this] { rereadLists(container); });
            return;
        }
        body.showLoading(skeletons, skeletonGap, skeletonHeight, skeletonRadius);
        return;
    }
    const BillList &shown = listValue.value();
    if (shown.counts.all == 0) {
        const BillAction pick = hotel && hotel->can(u"bill.make"_s) ? billPickAction(container, this) : BillAction();
        // The key says whether the button is there, "empty:1" or "empty:0". Gaining or losing the
        // right thus builds the empty state anew, while a repeated answer leaves the one on screen
        // alone.
        if (body.state() == u"empty:"_s + QString::number(bool(pick)))
            return;
        QWidget *action = pick ? new CreateButton(tr2(ctx, u"Make bill"_s, u"বিল তৈরি করুন"_s), pick, false, {},
                                     u"bills-make-empty"_s)
                               : nullptr;
        auto *empty = new EmptyState(tr2(ctx, u"No bills yet"_s, u"এখনও কোনো বিল নেই"_s),
            tr2(ctx, u"Bills are made at check-out, or from Make bill once a guest has checked in."_s,
                u"চেক-আউটে বিল তৈরি হয়, বা অতিথি চেক-ইন করার পরে “বিল তৈরি করুন” থেকে।"_s),
            new BrandArt(ArtKind::book, emptyArtWidth), action);
        body.show(u"empty:"_s + QString::number(bool(pick)), new TolloraCard(centredAtMost(empty, emptyWidth)));
        return;
    }
    if (shown.items.isEmpty()) {
        const QString line = searchText.isEmpty()
            ? tr2(ctx, u"Nothing here"_s, u"এখানে কিছু নেই"_s)
            : tr2(ctx, u"No bill matches “"_s + searchText + u"”"_s, u"“"_s + searchText + u"” মিলছে এমন বিল নেই"_s);
        body.showNothing(line, u"bills-nothing"_s);
        return;
    }
    // The entry replays only if the body was showing something other than this query's list, so a
    // fresh answer to the same filter and search changes the rows without it. The state has to be
    // read before body.show below moves it on.
    list->setList(shown.items, body.state() != u"list:"_s + listKey);
    list->setSelected(desktop() ? selected : std::nullopt);
    body.show(u"list:"_s + listKey, nullptr);
}

void BillsPage::_open(const QString &billId) { showBill(container, router, this, billId); }

void BillsPage::showSelected(const std::optional<QString> &billId)
{
    // The id is remembered on every screen size, but the row is marked and the drawer opened only
    // on desktop.
    const std::optional<QString> shownId = desktop() ? billId : std::nullopt;
    selected = billId;
    list->setSelected(shownId);
    if (!shownId) {
        side->close();
        return;
    }
    // The builder refers to the local shownId, so it may be run only while this call lasts.
    side->open(*shownId, [&] { return billDrawer(container, router, *shownId, this); });
}
