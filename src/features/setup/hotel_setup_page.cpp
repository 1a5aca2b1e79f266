/*
 * Keeps the setup document and the open hotel as they arrive from their providers and draws the
 * page from them and a few small fields: tab, filter, selected and open. Handlers change those
 * fields and ask redraw, which runs render; render picks the body by bodyKey and either passes new
 * inputs to the tab already there or builds another. The tabs hold no page state of their own:
 * they get values and callbacks through their inputs, and the callbacks lead back to the handlers
 * here. Editing flows check the right again when they start, and coroutines check that the page
 * still exists after each wait that is followed by more work.
 */
#include "hotel_setup_page.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/keyed_fade.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/form/save_bar.h"
#include "features/setup/rooms/add_rooms_panel.h"
#include "features/setup/rooms/room_pane.h"
#include "features/setup/rooms/rooms_parts.h"
#include "features/setup/rooms/rooms_tab.h"
#include "features/setup/rooms/select_bar.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "room_type_editor.h"
#include "setup_page_parts.h"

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
constexpr qreal tabsHeight = 44;
constexpr int tabsWidth = 700;
constexpr int bodyGap = 16;
constexpr auto bodyFade = 300ms;
constexpr qreal bodySlide = 0.02;
const QString setupRight = u"setup.rooms_rates"_s;

} // namespace

// The English labels given to the tabs here stand only until the first renderTabs, which sets them
// in the right language and with counts. The floating save bar is built on the holder, so the
// holder must be declared before it in the class.
HotelSetupPage::HotelSetupPage(
    ProviderContainer &container, std::function<void()> back, std::function<void()> toTeam, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , back(std::move(back))
    , toTeam(std::move(toTeam))
    , header(new PageHeader({ .size = titleSize, .help = u"rooms-and-prices"_s, .helpButton = headerHelp(container) }))
    , tabs(new Segmented({ u"Rooms"_s, u"Room types & prices"_s, u"Hotel details"_s, u"Bills"_s }, 0,
          [this](int i) { _setTab(i); }, tabsHeight))
    , tabsBox(new QWidget)
    , noticeHolder(new QVBoxLayout)
    , body(new KeyedFade(bodyFade, bodySlide))
    , saveBarHolder(new SaveBarHolder(this))
    , floatingSave(new FloatingSaveBar(saveBarHolder, this))
{
    setObjectName(u"HotelSetupPage"_s);
    tabs->setObjectName(u"setup-tabs"_s);
    rowOf(tabsBox)->addWidget(tabs);
    auto *column = new QWidget;
    auto *lines = columnOf(column, bodyGap);
    lines->addWidget(new RiseIn(tabsBox, 1));
    noticeHolder->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(noticeHolder);
    lines->addWidget(body);
    lines->addStretch(1);
    page = new ShellPage(new RiseIn(header, 0), column, [this] { return refresh(); }, maxWidth);
    columnOf(this)->addWidget(page);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        redraw.ask();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw.ask();
    });
    // An ask that arrives before the page was first shown is left alone here: the first Show event
    // runs _handleAsk itself, after it has had the document read again.
    container.listen(setupAskProvider, this, [this](const std::optional<SetupAsk> &, const std::optional<SetupAsk> &next) {
        if (next && started)
            _handleAsk();
    });
}

HotelSetupPage::~HotelSetupPage() = default;

const SetupData *HotelSetupPage::document() const
{
    const SetupData *doc = setup.valueOrNull();
    // A document of another hotel counts as none, so after a hotel switch the page shows its
    // loading or failed body instead of the old hotel's rooms. A document with an empty hotel id,
    // or one that comes before the hotel is known, is accepted.
    if (!doc || (!doc->hotelId().isEmpty() && hotel && doc->hotelId() != hotel->id()))
        return nullptr;
    return doc;
}

bool HotelSetupPage::canEdit() const { return hotel && hotel->can(setupRight); }

// Reads the hotel at the moment of the press, while canEdit uses the copy last drawn. A button
// drawn before the right was withdrawn therefore opens nothing.
bool HotelSetupPage::_can() const
{
    const std::optional<HotelSummary> now = container.read(currentHotelProvider);
    return now && now->can(setupRight);
}

bool HotelSetupPage::firstTime() const
{
    const SetupData *doc = document();
    // The guide replaces only the rooms and types tabs. Details and Bills have numbers above
    // Types, so they stay reachable while the hotel has neither types nor rooms.
    return doc && doc->roomTypes().isEmpty() && doc->rooms().isEmpty() && tab.value_or(0) <= Types;
}

QString HotelSetupPage::bodyKey() const
{
    // The order decides: without a usable document nothing else is asked, so a key that is a
    // number also promises that document() is not null. The inputs functions rely on that when
    // they dereference it.
    if (!document())
        return setup.hasError() ? u"failed"_s : u"loading"_s;
    if (firstTime())
        return u"first"_s;
    return QString::number(tab.value_or(0));
}

bool HotelSetupPage::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // The first render waits for Polish, since it needs the context that Ctx::of finds through
        // the widget's place in the tree.
        render();
    } else if (event->type() == QEvent::Show && !started) {
        started = true;
        // The page always reads the document again when it opens; the held one stays meanwhile.
        QTimer::singleShot(0, this, [this] {
            // Invalidated only when a value is held; a first read still under way is left to
            // finish. This comes before _handleAsk so that an ask is judged by the document read
            // anew.
            if (container.read(setupProvider).hasValue())
                container.invalidate(setupProvider);
            _handleAsk();
        });
    } else if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize))) {
        redraw.ask();
    }
    return QWidget::event(event);
}

void HotelSetupPage::resizeEvent(QResizeEvent *event)
{
    // The width of the tabs and the place of the floating bar both depend on the page's size, so
    // every resize asks for a render.
    QWidget::resizeEvent(event);
    redraw.ask();
}

void HotelSetupPage::render()
{
    const Ctx &ctx = Ctx::of(this);
    // The starting tab is chosen once, when the first document is there: Types for a hotel without
    // room types, Rooms otherwise. Later documents do not move the user, because tab is then set.
    if (!tab && document())
        tab = document()->roomTypes().isEmpty() ? Types : Rooms;
    renderHeader(ctx);
    renderTabs(ctx);
    renderBody(ctx);
    renderBar(ctx);
}

void HotelSetupPage::renderHeader(const Ctx &ctx)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    const SetupData *doc = document();
    header->setTitle(tr2(ctx, u"Hotel setup"_s, u"হোটেল সেট-আপ"_s));
    header->setTitleSize(phone ? phoneTitleSize : titleSize);
    // The name in the setup document goes first, as it is what the details tab edits; the hotel
    // summary fills in while there is no document or its name is empty.
    const QString name = doc && !doc->hotel().name.isEmpty() ? doc->hotel().name : (hotel ? hotel->name() : QString());
    header->setEyebrow(name);
    header->setHelp(tab == Details || tab == Bills ? u"hotel-details"_s : u"rooms-and-prices"_s);
    // Only a phone gets the back action; an empty function takes it away again when the window
    // grows.
    header->setBack(phone ? back : std::function<void()>());
    QList<QWidget *> actions;
    const int current = tab.value_or(0);
    // The header offers an action only where it can be carried out: no adding of rooms without a
    // room type, and none at all beside the first-time guide, which has its own way to a new type.
    if (canEdit() && doc && !firstTime()) {
        if (current == Rooms && !doc->roomTypes().isEmpty())
            actions << new GlassButton(tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s), [this] { _addRooms(); }, u"add"_s,
                u"setup-add-rooms"_s);
        if (current == Types)
            actions << new GlassButton(phone ? tr2(ctx, u"New type"_s, u"নতুন ধরন"_s) : tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
                [this] { _newType(); }, u"add"_s, u"setup-new-type"_s);
    }
    header->setActions(actions);
}

void HotelSetupPage::renderTabs(const Ctx &ctx)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    const SetupData *doc = document();
    // Without a document the count is left out and trimming removes the blank that stood before
    // it, so the label reads "Rooms"; with 12 rooms it reads "Rooms 12".
    auto counted = [&](const QString &words, std::optional<qsizetype> count) -> QString {
        return (words + u" "_s + (count ? L10nX::n(ctx, double(*count)) : QString())).trimmed();
    };
    tabs->setLabels({ counted(tr2(ctx, u"Rooms"_s, u"রুম"_s), doc ? std::optional(doc->rooms().size()) : std::nullopt),
        counted(phone ? tr2(ctx, u"Types & prices"_s, u"ধরন ও ভাড়া"_s) : tr2(ctx, u"Room types & prices"_s, u"রুমের ধরন ও ভাড়া"_s),
            doc ? std::optional(doc->roomTypes().size()) : std::nullopt),
        phone ? tr2(ctx, u"Details"_s, u"তথ্য"_s) : tr2(ctx, u"Hotel details"_s, u"হোটেলের তথ্য"_s), tr2(ctx, u"Bills"_s, u"বিল"_s) });
    tabs->setSelected(tab.value_or(0), Motion::Instant);
    if (phone)
        tabs->setMinimumWidth(0), tabs->setMaximumWidth(QWIDGETSIZE_MAX);
    else
        tabs->setFixedWidth(std::min(tabsWidth, std::max(0, width() - 2 * 24)));
    static_cast<QHBoxLayout *>(tabsBox->layout())->setAlignment(tabs, phone ? Qt::Alignment() : Qt::AlignLeft);
}

void HotelSetupPage::renderBody(const Ctx &ctx)
{
    clearLayout(noticeHolder);
    if (document() && !canEdit())
        noticeHolder->addWidget(new RiseIn(viewOnlyNotice(ctx), 2));
    // While the key stays the same, the living tab only receives new inputs. Building it again on
    // each redraw would lose what it holds itself, such as half-typed fields.
    const QString key = bodyKey();
    if (key == body->key() && rooms && key == u"0"_s) {
        rooms->setInputs(roomsTabInputs());
        return;
    }
    if (key == body->key() && types && key == u"1"_s) {
        types->setInputs(typesTabInputs());
        return;
    }
    if (key == body->key() && details && key == u"2"_s) {
        details->setInputs(detailsTabInputs());
        return;
    }
    if (key == body->key() && billsTab && key == u"3"_s) {
        billsTab->setInputs(billsTabInputs());
        return;
    }
    // The loading, failed and first-time bodies take no inputs; they stay as built until the key
    // changes.
    if (key == body->key())
        return;
    body->setContent(key, bodyFor(ctx, key));
}

// Builds the body for a key that is not on screen yet. The tabs are remembered in QPointers, which
// turn null when a tab is destroyed, so renderBody never passes inputs to a dead one.
QWidget *HotelSetupPage::bodyFor(const Ctx &ctx, const QString &key)
{
    if (key == u"failed"_s) {
        // The retry only invalidates the provider; the new state comes back through the watch and
        // changes the key.
        auto *box = new ErrorBox(errorText(ctx, setup.errorText()), [this] { container.invalidate(setupProvider); });
        box->setObjectName(u"setup-error"_s);
        return new TolloraCard(box);
    }
    if (key == u"loading"_s)
        return setupSkeleton(ctx);
    if (key == u"first"_s)
        return firstTimeGuide(ctx, canEdit(), { [this](std::optional<RoomTypeDraft> preset) { _newType(std::move(preset)); },
                                                  [this] { _setTab(Details); } });
    if (key == u"0"_s) {
        rooms = new RoomsTab(container, {});
        rooms->setInputs(roomsTabInputs());
        return rooms.data();
    }
    if (key == u"1"_s) {
        types = new TypesTab(typesTabInputs());
        return types.data();
    }
    if (key == u"2"_s) {
        details = new DetailsTab(container, detailsTabInputs());
        return details.data();
    }
    billsTab = new BillSettingsTab(container, billsTabInputs());
    return billsTab.data();
}

// Call only while document() is not null, as for the other three inputs functions. The values are
// copies of the page's state, so a change made in the tab shows only after its callback has
// altered the field and a redraw has handed it down again.
RoomsTabInputs HotelSetupPage::roomsTabInputs()
{
    return { *document(), canEdit(), filter,
        [this](std::optional<QString> id) {
            filter = std::move(id);
            redraw.ask();
        },
        selected, [this] { _toggleSelect(); }, [this] { clearSelection(); }, open,
        [this](const QString &id, bool wide) { _tapRoom(id, wide); }, [this] { _addRooms(); }, [this] { _newType(); } };
}

TypesTabInputs HotelSetupPage::typesTabInputs()
{
    return { *document(), canEdit(), hotel && hotel->can(u"team.manage"_s),
        [this](std::optional<RoomTypeDraft> preset) { _newType(std::move(preset)); },
        [this](const RoomType &type) { _editType(type); }, [this] { _addRooms(); }, [this] { _newSeason(); },
        [this](const Season &season) { _editSeason(season); }, toTeam };
}

DetailsTabInputs HotelSetupPage::detailsTabInputs() const { return { *document(), canEdit(), saveBarHolder }; }

BillSettingsTabInputs HotelSetupPage::billsTabInputs() const { return { *document(), canEdit(), saveBarHolder }; }

void HotelSetupPage::renderBar(const Ctx &ctx)
{
    // Gives the save bar leave to show only on the two tabs that work with its holder, and only
    // with a document to save into.
    floatingSave->setAllowed((tab == Details || tab == Bills) && document());
    // An empty selection still shows the bar, because select mode is on as soon as the list
    // exists. On a desktop screen this bar is not used.
    const bool shows = selected && tab.value_or(0) == Rooms && document() && !firstTime() && !ScreenSizeX::isDesktop(ctx);
    if (!shows) {
        // Deleting through the QPointer also clears it, so the next showing builds a new bar; with
        // no bar there it does nothing.
        delete floatingBar;
        return;
    }
    SelectBarInputs inputs { *document(), *selected, [this] { _toggleSelect(); }, [this] { clearSelection(); }, true };
    if (!floatingBar) {
        floatingBar = new SelectBar(container, inputs, this);
        // The bar fills itself in later; it is placed again whenever it asks for another size.
        floatingBar->installEventFilter(this);
        floatingBar->show();
    } else {
        floatingBar->setInputs(inputs);
    }
    placeFloatingBar();
}

// Along the bottom edge, full width, as tall as the bar needs at that width.
void HotelSetupPage::placeFloatingBar()
{
    if (!floatingBar)
        return;
    // heightForWidth is negative when a widget's height does not depend on its width; the size
    // hint is used then. In a page 800 high, a bar of 64 starts at 736.
    const int forWidth = floatingBar->heightForWidth(width());
    const int height = forWidth > 0 ? forWidth : floatingBar->sizeHint().height();
    floatingBar->setGeometry(0, this->height() - height, width(), height);
    floatingBar->raise();
}

bool HotelSetupPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event goes on to the bar, which still has to lay itself out.
    if (watched == floatingBar && event->type() == QEvent::LayoutRequest)
        placeFloatingBar();
    return QWidget::eventFilter(watched, event);
}

// Choosing a tab ends select mode, even when it is the tab already open; only the scroll position
// tells the two cases apart.
void HotelSetupPage::_setTab(int index)
{
    // Another tab starts at its top, not at the old tab's place.
    if (tab != index)
        page->scrollArea()->verticalScrollBar()->setValue(0);
    tab = index;
    selected.reset();
    redraw.ask();
}

void HotelSetupPage::_addRooms()
{
    if (_can())
        addRoomsFlow();
}

// The page can be destroyed while the panel is open, so self is checked before any member is
// touched. A panel that returns no numbers leaves the tab and filter alone. After adding, the
// filter is dropped, since the new rooms may be of another type than the one filtered for and
// would otherwise stay hidden.
QCoro::Task<> HotelSetupPage::addRoomsFlow()
{
    const QPointer<HotelSetupPage> self(this);
    auto opening = openAddRooms(container, this, filter);
    const std::optional<QStringList> added = co_await opening;
    if (!self || !added)
        co_return;
    tab = Rooms;
    filter.reset();
    redraw.ask();
}

// With a preset the editor starts from the guide's or tab's suggestion, without one from nothing.
// The callback gets the type's id and shows that type's rooms.
void HotelSetupPage::_newType(std::optional<RoomTypeDraft> preset)
{
    if (_can())
        openRoomTypeEditor(container, this, std::nullopt, std::move(preset), [this](const QString &typeId) { _showTypeRooms(typeId); });
}

void HotelSetupPage::_editType(const RoomType &type)
{
    if (_can())
        openRoomTypeEditor(container, this, type, std::nullopt, [this](const QString &typeId) { _showTypeRooms(typeId); });
}

void HotelSetupPage::_newSeason()
{
    if (_can())
        openSeasonEditor(container, this, std::nullopt);
}

void HotelSetupPage::_editSeason(const Season &season)
{
    if (_can())
        openSeasonEditor(container, this, season);
}

// The reverse of addRoomsFlow: here the filter is set, to this one type. Select mode ends because
// the list under it changes.
void HotelSetupPage::_showTypeRooms(const QString &typeId)
{
    tab = Rooms;
    filter = typeId;
    selected.reset();
    redraw.ask();
}

// One tap has three meanings. In select mode it adds the room or takes it out again; otherwise a
// wide layout shows the room in the side pane through open, and a narrow one opens a sheet.
void HotelSetupPage::_tapRoom(const QString &roomId, bool wide)
{
    if (selected) {
        if (selected->contains(roomId))
            selected->removeAll(roomId);
        else
            selected->append(roomId);
    } else if (wide) {
        open = roomId;
    } else {
        openRoomSheet(container, this, roomId);
    }
    redraw.ask();
}

void HotelSetupPage::_toggleSelect()
{
    // No list means select mode is off, an empty list means it is on with nothing chosen.
    // Switching on therefore always starts empty.
    selected = selected ? std::nullopt : std::optional(QStringList());
    redraw.ask();
}

void HotelSetupPage::clearSelection()
{
    // An empty list, not a reset, so the user stays in select mode.
    selected = QStringList();
    redraw.ask();
}

// Carries out an ask posted by another screen. It first looks without taking, waits for the
// document to settle, and takes the ask only then: a page destroyed during the wait leaves the ask
// in its provider.
QCoro::Task<> HotelSetupPage::_handleAsk()
{
    const QPointer<HotelSetupPage> self(this);
    if (!container.read(setupAskProvider))
        co_return;
    auto reading = settledValue(container, setupProvider);
    const AsyncValue<SetupData> read = co_await reading;
    if (!self)
        co_return;
    // A failed read counts as an empty document, so the ask is still carried out rather than left
    // lying.
    const SetupData doc = read.hasValue() && !read.hasError() ? read.value() : SetupData::empty();
    const std::optional<SetupAsk> ask = container.notifier(setupAskProvider).take();
    // The ask may have gone during the wait, for instance to a second run of this coroutine
    // started by the listener.
    if (!ask)
        co_return;
    const bool noTypes = doc.roomTypes().isEmpty();
    switch (ask->kind) {
    case SetupAskKind::addRooms:
        // Rooms need a type, so without one the ask to add rooms leads to the new type editor on
        // the Types tab.
        tab = noTypes ? Types : Rooms;
        redraw.ask();
        if (noTypes)
            _newType();
        else
            _addRooms();
        break;
    case SetupAskKind::newType:
        tab = Types;
        redraw.ask();
        _newType();
        break;
    // Nothing opens here; showing the tab that holds the seasons is the whole ask.
    case SetupAskKind::seasons:
        tab = Types;
        redraw.ask();
        break;
    case SetupAskKind::newSeason:
        tab = Types;
        redraw.ask();
        _newSeason();
        break;
    }
}

// Handed to the shell page as its refresh action. The task ends when the new read has settled,
// well or badly; the result is not used here because the watch on the provider brings it to the
// page.
QCoro::Task<> HotelSetupPage::refresh()
{
    container.invalidate(setupProvider);
    auto reading = settledValue(container, setupProvider);
    co_await reading;
}
