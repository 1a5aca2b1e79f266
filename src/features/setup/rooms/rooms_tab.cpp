/*
 * Draws the floors with their room tiles, the type chips, the floor editing and the cleaning
 * switch, with the open room beside them on desktops. Data and callbacks come in as one set of
 * inputs; the tab itself holds the floor being named, the open options, the messages and a busy
 * flag. A change on either side asks for a render, which compares a snapshot with the last one
 * shown and then rebuilds the floors or only refreshes chips, tiles, bar and pane. Setup changes
 * pass through one coroutine that sets the busy flag, awaits the answer and redraws.
 */
#include "rooms_tab.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dashed_border.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/keyed_fade.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/room_tile.h"
#include "core/widgets/stay_in_view.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "room_pane.h"
#include "rooms_parts.h"
#include "select_bar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Stretch factors, not pixels: of 1318 px, less the gap of 18, the floors get about 800 and the
// pane 500.
constexpr int floorsShare = 16;
constexpr int paneShare = 10;
constexpr int columnsGap = 18;
constexpr int cardGap = 16;
constexpr int floorGap = 14;
constexpr qreal cellWidth = 92;
constexpr int phoneColumns = 4;
constexpr int phoneTileGap = 7;
constexpr int tileGap = 8;
constexpr int titleHeight = 34;
constexpr int addFloorHeight = 44;
// Blank height kept under the floors card while selecting off desktops, where the card holds no
// selection bar.
constexpr int selectRoom = 170;
constexpr int nameMin = 160;
constexpr int nameMax = 320;
constexpr int nameLength = 40;
constexpr qreal paneArt = 100;
constexpr qreal emptyArt = 132;
constexpr qreal optionsRadius = 12;
constexpr auto paneFade = 250ms;
const TextLook countLook { .size = 15, .weight = QFont::DemiBold };
const TextLook headerLook { .size = 14 };
const TextLook repairLook { .size = 14, .weight = QFont::DemiBold };
const TextLook floorTitle { .size = 16, .weight = QFont::DemiBold };
const TextLook floorCount { .size = 13 };
const TextLook noticeLook { .size = 13, .lineHeight = 1.4 };
const TextLook quietLook { .size = 13 };
const TextLook paneHint { .size = 14 };

// A trimmed name with every run of white space made one blank.
QString cleanName(const QString &text) { return text.simplified(); }

// The row that decides whether rooms wait for cleaning after check-out: one element, "setup-clean".
class CleanSwitch final : public PaintedControl {
public:
    static constexpr qreal trackWidth = 44;
    static constexpr qreal trackHeight = 26;
    static constexpr qreal iconSize = 22;

    CleanSwitch(bool value, bool enabled, std::function<void(bool)> onChanged)
        : PaintedControl(QAccessible::CheckBox, nullptr)
        , value(value)
    {
        setObjectName(u"setup-clean"_s);
        // Without a tap handler the row is read-only. The handler gets the opposite of the current
        // value, but the switch never flips itself: it shows the new state once a render builds it
        // again from the changed setup.
        if (enabled)
            setTap([this, onChanged] { onChanged(!this->value); });
        // As tall as its words need at the width it gets.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Layouts ask for heightForWidth only when the policy carries this flag.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool isOn() const { return value; }
    QSize sizeHint() const override { return { 320, heightForWidth(320) }; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // At a width of 320 the words get 320 - 34 - 44 - 12 = 230. The row is at least 44 + 16 =
        // 60 tall, and taller when the wrapped lines need it.
        const qreal text = width - textLeft() - trackWidth - 12;
        return int(std::ceil(std::max<qreal>(44, linesHeight(title(), titleLook, text) + 2 + linesHeight(sub(), subLook, text)) + 16));
    }

protected:
    QString spokenName() const override { return title() + u". "_s + sub(); }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            QAccessibleStateChangeEvent changed(this, {});
            refreshSpokenName();
        }
        return PaintedControl::event(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        // Must be the same width as in heightForWidth, or the words would wrap differently from
        // the height that was reserved for them.
        const qreal textWidth = width() - textLeft() - trackWidth - 12;
        Icon::paint(painter, QRectF(0, (height() - iconSize) / 2, iconSize, iconSize), u"cleaning_services"_s, c.muted, iconSize);
        const qreal titleH = linesHeight(title(), titleLook, textWidth);
        const qreal subH = linesHeight(sub(), subLook, textWidth);
        qreal top = (height() - titleH - 2 - subH) / 2;
        painter.setPen(c.ink);
        Paint::drawTextInBox(painter, QRectF(textLeft(), top, textWidth, titleH), Qt::TextWordWrap, title(), titleLook.font());
        top += titleH + 2;
        painter.setPen(c.muted);
        Paint::drawTextInBox(painter, QRectF(textLeft(), top, textWidth, subH), Qt::TextWordWrap, sub(), subLook.font());
        const QRectF track(width() - trackWidth, (height() - trackHeight) / 2, trackWidth, trackHeight);
        // Only the track and knob fade when the switch cannot be used; the words are already
        // painted at full strength.
        painter.setOpacity(isEnabled() && hasTap() ? 1 : 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(value ? c.primary : c.line);
        painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);
        const qreal knob = trackHeight - 6;
        // The knob is 20 wide with a margin of 3, so within the 44 px track it starts at 3 when
        // off and at 21 when on.
        const qreal knobLeft = value ? track.right() - 3 - knob : track.left() + 3;
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(knobLeft, track.top() + 3, knob, knob));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        // Opacity goes back to full so that the hover and press feedback is not faded along with a
        // disabled track.
        painter.setOpacity(1);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    static inline const TextLook titleLook { .size = 14.5, .weight = QFont::DemiBold };
    static inline const TextLook subLook { .size = 12.5 };
    static qreal textLeft() { return iconSize + 12; }
    static qreal linesHeight(const QString &text, const TextLook &look, qreal width)
    {
        // The width is held at 1 or more because a very narrow row would make it negative. The
        // 1000 is only height for the lines to wrap into; the measured height is what comes back.
        return look.font().boundingRect(QRectF(0, 0, std::max<qreal>(width, 1), 1000), Qt::TextWordWrap, text).height();
    }
    QString title() const
    {
        return tr2(Ctx::forMeasuring(this), u"Rooms turn “To clean” after check-out"_s, u"চেক-আউটের পরে রুম “পরিষ্কার বাকি”"_s);
    }
    QString sub() const
    {
        const Ctx &ctx = Ctx::forMeasuring(this);
        return value ? tr2(ctx, u"On: a room is free after someone taps Cleaned"_s, u"চালু: কেউ “পরিষ্কার হয়েছে” চাপলে রুম খালি"_s)
                     : tr2(ctx, u"Off: a room is free as soon as the guest checks out"_s, u"বন্ধ: অতিথি গেলেই রুম খালি"_s);
    }

    bool value;
};

// The full-width dashed button under the last floor.
class DashedAddButton final : public PaintedControl {
public:
    DashedAddButton(QString label, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , label(std::move(label))
    {
        setTap(std::move(onTap));
        setFixedHeight(addFloorHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    QString spokenName() const override { return label; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        const DashedBorder border(c.line, 12);
        border.paint(painter, rect());
        const TextLook look { .size = 14, .weight = QFont::DemiBold };
        const qreal textWidth = look.width(label);
        // Icon, gap and words are centred as one group: with words 74 wide in a button of 300 the
        // group is 100 wide and starts at 100.
        const qreal total = 20 + 6 + textWidth;
        const qreal left = (width() - total) / 2;
        Icon::paint(painter, QRectF(left, (height() - 20) / 2, 20, 20), u"add"_s, c.link, 20);
        drawTextLine(painter, QRectF(left + 26, 0, textWidth + 1, height()), look, label, c.link);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    QString label;
};

// A one-pixel line across the card, set between floors and above the cleaning switch.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

// Keeps the scroll view of the type chips as tall as its row, which grows once the chips are
// placed on a phone.
class ChipsScrollHeight final : public QObject {
public:
    ChipsScrollHeight(QScrollArea *scroll, QWidget *row)
        : QObject(scroll)
        , scroll(scroll)
        , row(row)
    {
        // The row's own events tell when its height may have changed; the first call covers the
        // time before any such event arrives.
        row->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            follow();
        // The event is only watched, so the row still gets to handle it.
        return false;
    }

private:
    void follow() { scroll->setFixedHeight(row->sizeHint().height()); }

    QScrollArea *scroll;
    QWidget *row;
};

QWidget *paneEmpty(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"pane-empty"_s);
    auto *column = columnOf(box, 12, { 12, 40, 12, 40 });
    column->addWidget(new BrandArt(ArtKind::door, paneArt), 0, Qt::AlignHCenter);
    column->addWidget(new TextBlock(tr2(ctx, u"Tap a room to see or change it"_s, u"কোনো রুমে চাপ দিন, দেখুন বা বদলান"_s),
        paneHint, &TolloraColors::muted, Qt::AlignHCenter));
    return box;
}

} // namespace

// What the tab is built of; a change of any part builds it again, anything else is updated in place.
struct RoomsTab::Shape {
    // The type filter, the open room and the ids picked in a selection are left out on purpose:
    // they change often and refreshInPlace can show them on the existing tiles. A value used while
    // building the floors belongs here, or a change of it would not reach the screen.
    QList<Floor> floors;
    QList<RoomType> types;
    QList<Room> rooms;
    bool clean = true;
    bool canEdit = false;
    bool selecting = false;
    ScreenSize screen = ScreenSize::Desktop;
    Language language = Language::En;
    std::optional<QString> optionsFloor;
    std::optional<QString> floorNotice;
    std::optional<QString> editingFloor;
    QString renameFailure;
    bool busy = false;

    bool operator==(const Shape &) const = default;
};

// Builds the lasting frame: the holder for the empty state, the floors card and the pane column.
// The cards stay empty until the first render, and later renders replace only what is inside them.
RoomsTab::RoomsTab(ProviderContainer &container, RoomsTabInputs given, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , inputs(std::move(given))
    , _floorName(new SetupInput({ .onChanged = [this](const QString &) {},
          .onSubmitted = [this](const QString &) { saveRename(); },
          .maxLength = nameLength,
          .key = u"floor-name"_s }))
    , column(columnOf(this))
    , emptyHolder(new QWidget)
    , normal(new QWidget)
    , columns(rowOf(normal, columnsGap))
    , floorsCard(nullptr)
    , floorsColumn(nullptr)
    , paneCard(nullptr)
    , pane(new KeyedFade(paneFade))
    , selectSpace(new QWidget)
{
    setObjectName(u"rooms-tab"_s);
    // The tab owns the input while no name row is shown, so it lives through rebuilds and keeps
    // its text.
    _floorName->setParent(this);
    _floorName->hide();
    columnOf(emptyHolder);
    auto *floors = new QWidget;
    floorsColumn = columnOf(floors, cardGap);
    floorsCard = new TolloraCard(floors, { .key = u"rooms-floors"_s });
    paneCard = new TolloraCard(pane, { .key = u"rooms-pane"_s });
    auto *floorsSide = new QVBoxLayout;
    floorsSide->setSpacing(0);
    floorsSide->addWidget(new RiseIn(floorsCard, 0));
    floorsSide->addWidget(selectSpace);
    floorsSide->addStretch(1);
    selectSpace->setFixedHeight(selectRoom);
    // A widget, so that hiding it off desktops gives its share of the width to the floors.
    paneColumn = new QWidget;
    // However long the floors run, the room open beside them stays in view.
    columnOf(paneColumn)->addWidget(new StayInView(new RiseIn(paneCard, 1)));
    columns->addLayout(floorsSide, floorsShare);
    columns->addWidget(paneColumn, paneShare);
    column->addWidget(emptyHolder);
    column->addWidget(normal);
}

// Defined here because destroying the held snapshot needs Shape to be a complete type.
RoomsTab::~RoomsTab() = default;

// Tiles and chips look their callbacks up in inputs when tapped, so new ones take effect on
// widgets that are not built again.
void RoomsTab::setInputs(RoomsTabInputs given)
{
    inputs = std::move(given);
    redraw.ask();
}

bool RoomsTab::event(QEvent *event)
{
    // Polish comes before the widget is first shown, so the content is drawn directly here and is
    // in place from the start. Later changes of language or screen size only ask for a redraw.
    if (event->type() == QEvent::Polish)
        render();
    else if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize)))
        redraw.ask();
    return QWidget::event(event);
}

RoomsTab::Shape RoomsTab::shape() const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const SetupData &d = inputs.data;
    // Aggregate initialisation: the values must stand in the order in which Shape declares its
    // members.
    return { d.floors(), d.roomTypes(), d.rooms(), d.hotel().cleanAfterCheckOut, inputs.canEdit, selecting(),
        ScreenSizeX::screen(ctx), ctx.language, _optionsFloor, _floorNotice, _editingFloor, renameFailure, _busy };
}

// While a selection exists, even an empty one, the mark means picked. Otherwise it means open in
// the pane, and is shown only on desktops, where the pane stands beside the tiles.
bool RoomsTab::tileSelected(const QString &roomId) const
{
    if (inputs.selection)
        return inputs.selection->contains(roomId);
    return ScreenSizeX::isDesktop(Ctx::forMeasuring(this)) && inputs.openRoomId == roomId;
}

// Without a filter no tile is dimmed. A filter fades rooms of other types but never hides them, so
// each floor keeps its layout.
bool RoomsTab::tileDimmed(const Room &room) const { return inputs.typeFilter && *inputs.typeFilter != room.roomTypeId; }

void RoomsTab::render()
{
    const Ctx &ctx = Ctx::of(this);
    const Shape now = shape();
    // An equal snapshot keeps the floor widgets, so tiles can move to their new look instead of
    // being replaced.
    if (shown && *shown == now) {
        refreshInPlace();
        return;
    }
    shown = std::make_unique<Shape>(now);
    const SetupData &d = inputs.data;
    // No room types counts as empty whatever else exists, since a room needs a type. With types
    // present, a single floor without rooms is enough for the normal view.
    const bool empty = d.roomTypes().isEmpty() || (d.rooms().isEmpty() && d.floors().isEmpty());
    clearLayout(emptyHolder->layout());
    emptyHolder->setVisible(empty);
    normal->setVisible(!empty);
    if (empty) {
        // The snapshot is already stored, and leaving the empty state takes a change of types,
        // floors or rooms, so that change is sure to build the floors again.
        tiles.clear();
        emptyHolder->layout()->addWidget(new RiseIn(emptyCard(ctx), 0));
        return;
    }
    renderFloors(ctx);
    const bool desktop = ScreenSizeX::isDesktop(ctx);
    paneColumn->setVisible(desktop);
    selectSpace->setVisible(!desktop && selecting());
    // Fresh tiles do not know their selection yet, and the chips and the bar are still unfilled;
    // this completes the rebuild.
    refreshInPlace();
}

// A missing type is dealt with before missing rooms, in words and button alike. Users who may not
// edit get the words without a button.
QWidget *RoomsTab::emptyCard(const Ctx &ctx)
{
    const bool noTypes = inputs.data.roomTypes().isEmpty();
    QWidget *action = nullptr;
    if (inputs.canEdit) {
        action = noTypes ? new CreateButton(tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s), inputs.onNewType, false, {},
                               u"rooms-new-type"_s)
                         : new CreateButton(tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s), inputs.onAddRooms, false, {},
                               u"rooms-add"_s);
    }
    auto *state = noTypes
        ? new EmptyState(tr2(ctx, u"Add a room type first"_s, u"আগে একটি রুমের ধরন যোগ করুন"_s),
              tr2(ctx, u"Each room needs a type, so it knows its beds and rate."_s,
                  u"প্রতিটি রুমের একটি ধরন লাগে, তাতেই বেড আর ভাড়া জানা থাকে।"_s),
              new BrandArt(ArtKind::bed, emptyArt), action)
        : new EmptyState(tr2(ctx, u"No rooms yet"_s, u"এখনও কোনো রুম নেই"_s),
              tr2(ctx, u"Add room numbers floor by floor. 101 to 110 takes one step."_s,
                  u"ফ্লোর ধরে রুম নম্বর দিন। 101 থেকে 110 এক ধাপেই।"_s),
              new BrandArt(ArtKind::door, emptyArt), action);
    state->setObjectName(noTypes ? u"rooms-no-types"_s : u"rooms-none"_s);
    return new TolloraCard(state, { .key = u"rooms-empty"_s });
}

void RoomsTab::renderFloors(const Ctx &ctx)
{
    // The name input outlives the rows it stands in.
    KeptFocus held(this);
    // The input must leave its old row before the column is cleared, or it would go with that row
    // and take the typed name along.
    _floorName->setParent(this);
    _floorName->hide();
    // These pointers refer to widgets about to be cleared away, so they are forgotten first; the
    // bar's pointer is dropped below for the same reason.
    tiles.clear();
    clearLayout(floorsColumn);
    bar.clear();

    auto *top = new QHBoxLayout;
    top->addWidget(headerLine(ctx), 1);
    if (inputs.canEdit && !selecting()) {
        auto *select = new SmallButton(tr2(ctx, u"Select"_s, u"বেছে নিন"_s), inputs.onToggleSelect, u"check_box"_s);
        select->setObjectName(u"rooms-select"_s);
        top->addWidget(select, 0, Qt::AlignVCenter);
    }
    floorsColumn->addLayout(top);
    // Stays empty here: refreshInPlace fills it, so that a new filter can replace the chips
    // without touching the floors.
    chipsHolder = new QVBoxLayout;
    chipsHolder->setContentsMargins(0, 0, 0, 0);
    floorsColumn->addLayout(chipsHolder);
    if (selecting() && ScreenSizeX::isDesktop(ctx)) {
        // Made with empty inputs; refreshInPlace hands it the data and the picked rooms before
        // render returns.
        bar = new SelectBar(container, {});
        floorsColumn->addWidget(bar);
    }
    const QList<Floor> &floors = inputs.data.floors();
    for (qsizetype i = 0; i < floors.size(); ++i) {
        if (i > 0)
            floorsColumn->addWidget(new Rule);
        floorsColumn->addWidget(floorBlock(ctx, floors[i], i));
    }
    // The newFloor marker stands where a floor id would, so no floor block claims the name row and
    // it takes the place of the add button below the last floor.
    if (_editingFloor == newFloor)
        floorsColumn->addWidget(renameRow(ctx));
    else if (inputs.canEdit && !selecting())
        floorsColumn->addWidget(addFloorButton(ctx));
    floorsColumn->addWidget(new Rule);
    // The busy flag is part of the snapshot, so a running change rebuilds the switch without a tap
    // handler and its end brings the handler back.
    auto *clean = new CleanSwitch(inputs.data.hotel().cleanAfterCheckOut, inputs.canEdit && !_busy, [this](bool on) {
        // Looked up at the tap, as the context passed to renderFloors belongs to that call.
        const Ctx &c = Ctx::of(this);
        run([on](SetupApi &api) { return api.setClean(on); },
            on ? tr2(c, u"Rooms turn To clean after check-out"_s, u"চেক-আউটের পরে রুম “পরিষ্কার বাকি” হবে"_s)
               : tr2(c, u"Rooms are free as soon as the guest checks out"_s, u"অতিথি গেলেই রুম খালি হবে"_s));
    });
    floorsColumn->addWidget(clean);
}

QWidget *RoomsTab::headerLine(const Ctx &ctx)
{
    const SetupData &d = inputs.data;
    QList<Span> spans { { L10nX::rooms(ctx, int(d.rooms().size())), countLook, &TolloraColors::ink },
        { u" · "_s + floorsWords(ctx, d.usedFloors()), headerLook } };
    // With nothing under repair the separator goes too, so the line does not end in a lone dot.
    if (d.underRepair() > 0)
        spans << Span { u" · "_s, headerLook }
              << Span { L10nX::n(ctx, d.underRepair()) + tr2(ctx, u" under repair"_s, u"টি মেরামতে"_s), repairLook,
                     &TolloraColors::danger };
    auto *line = new SpansLine(spans);
    line->setObjectName(u"rooms-header"_s);
    return line;
}

QWidget *RoomsTab::typeChips(const Ctx &ctx)
{
    const SetupData &d = inputs.data;
    auto *row = new QWidget;
    auto *chipsRow = rowOf(row, 8, { 0, 0, 0, 4 });
    // Never narrower than its chips: the scroll view moves it instead.
    chipsRow->setSizeConstraint(QLayout::SetMinimumSize);
    auto chip = [&](const QString &label, qsizetype count, const std::optional<QString> &typeId) {
        // Two empty optionals compare equal, so the chip for all types is lit exactly when no
        // filter is set.
        auto *c = new PickChip(label, inputs.typeFilter == typeId ? PickLook::on : PickLook::normal,
            [this, typeId] {
                if (inputs.onTypeFilter)
                    inputs.onTypeFilter(typeId);
            },
            L10nX::n(ctx, double(count)));
        c->setObjectName(u"type-chip-"_s + typeId.value_or(u"all"_s));
        // Each chip keeps the width of its words; the row scrolls instead.
        c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        c->setMinimumWidth(0);
        chipsRow->addWidget(c);
    };
    chip(tr2(ctx, u"All"_s, u"সব"_s), d.rooms().size(), std::nullopt);
    for (const RoomType &type : d.roomTypes())
        chip(type.name, d.ofType(type.id).size(), type.id);
    chipsRow->addStretch(1);
    QScrollArea *scroll = clearScroll();
    scroll->setObjectName(u"type-chips"_s);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    holdIn(scroll, row);
    // The helper's parent is the scroll view, so it goes away when the chips are replaced.
    new ChipsScrollHeight(scroll, row);
    return scroll;
}

// The index is the floor's place in the list; the options row uses it to tell the first and last
// floor. A floor being renamed shows the name row in place of its title, with its rooms still
// below.
QWidget *RoomsTab::floorBlock(const Ctx &ctx, const Floor &floor, qsizetype index)
{
    const QList<Room> rooms = inputs.data.onFloor(floor.id);
    auto *block = new QWidget;
    block->setObjectName(u"floor-"_s + floor.id);
    auto *lines = columnOf(block, 10);
    if (_editingFloor == floor.id) {
        lines->addWidget(renameRow(ctx));
    } else {
        auto *title = new QWidget;
        title->setMinimumHeight(titleHeight);
        auto *row = rowOf(title, 8);
        row->addWidget(new TextBlock(floor.name, floorTitle, &TolloraColors::ink), 0, Qt::AlignVCenter);
        row->addWidget(new TextBlock(L10nX::rooms(ctx, int(rooms.size())), floorCount, &TolloraColors::muted), 0,
            Qt::AlignVCenter);
        row->addStretch(1);
        if (inputs.canEdit && !selecting()) {
            auto *more = new TopIconButton(u"more_horiz"_s, tr2(ctx, u"Floor options"_s, u"ফ্লোরের অপশন"_s),
                [this, id = floor.id] { openOptions(id); });
            more->setObjectName(u"floor-options-"_s + floor.id);
            row->addWidget(more, 0, Qt::AlignVCenter);
        }
        lines->addWidget(title);
    }
    // The open options are remembered while rooms are being selected, just not shown, so they
    // return when the selection ends.
    if (_optionsFloor == floor.id && inputs.canEdit && !selecting())
        lines->addWidget(optionsRow(ctx, floor, index));
    if (rooms.isEmpty()) {
        lines->addWidget(new TextBlock(tr2(ctx, u"No rooms on this floor yet"_s, u"এই ফ্লোরে এখনও রুম নেই"_s), quietLook,
            &TolloraColors::muted));
        return block;
    }
    const bool phone = ScreenSizeX::isPhone(ctx);
    auto *gridBox = new QWidget;
    // Phones get four columns whatever their width; elsewhere no count is given and the grid works
    // from the cell width of 92.
    auto *grid = new AutoGrid(cellWidth, phone ? phoneTileGap : tileGap, phone ? std::optional(phoneColumns) : std::nullopt, gridBox);
    // Safe to fix in the tap handlers, since the screen size is part of the snapshot and a change
    // of it builds the tiles again.
    const bool wide = ScreenSizeX::isDesktop(ctx);
    for (const Room &room : rooms) {
        // A room whose type is not in the setup still gets its tile, only without a type name.
        const std::optional<RoomType> type = inputs.data.typeOf(room.roomTypeId);
        auto *tile = new RoomTile({ room.number, room.underRepair, type ? std::optional(type->name) : std::nullopt },
            [this, id = room.id, wide] {
                if (inputs.onTapRoom)
                    inputs.onTapRoom(id, wide);
            });
        tile->setObjectName(u"room-"_s + room.id);
        // A new tile takes its dimmed state at once; otherwise each rebuild would fade the
        // filtered rooms again.
        tile->setDimmed(tileDimmed(room), Motion::Instant);
        grid->addWidget(tile);
        tiles.insert(room.id, tile);
    }
    lines->addWidget(gridBox);
    return block;
}

QWidget *RoomsTab::optionsRow(const Ctx &ctx, const Floor &floor, qsizetype index)
{
    auto *box = new TintedBox(optionsRadius);
    box->setObjectName(u"floor-options-row"_s);
    auto *lines = columnOf(box, 8, { 10, 10, 10, 10 });
    auto *buttons = new WrapRow(WrapRow::Align::Start, 8);
    auto add = [&](const QString &key, QWidget *button, bool enabled = true) {
        button->setObjectName(key);
        button->setEnabled(enabled);
        buttons->addWidget(button);
    };
    // With three floors last is 2: the floor at 0 cannot move up and the one at 2 cannot move
    // down. A single floor can do neither.
    const qsizetype last = inputs.data.floors().size() - 1;
    add(u"floor-rename"_s, new SmallButton(tr2(ctx, u"Rename"_s, u"নাম বদলান"_s), [this, floor] { startRename(floor); }, u"edit"_s));
    // The move buttons pass an empty success text, so run shows no toast: the new order is its own
    // answer.
    add(u"floor-up"_s,
        new SmallButton(tr2(ctx, u"Move up"_s, u"উপরে নিন"_s),
            [this, id = floor.id] { run([id](SetupApi &api) { return api.moveFloor(id, true); }, {}); }, u"arrow_upward"_s),
        index > 0 && !_busy);
    add(u"floor-down"_s,
        new SmallButton(tr2(ctx, u"Move down"_s, u"নিচে নিন"_s),
            [this, id = floor.id] { run([id](SetupApi &api) { return api.moveFloor(id, false); }, {}); }, u"arrow_downward"_s),
        index < last && !_busy);
    // Stays enabled on a floor that has rooms, because the tap then explains what has to happen
    // first.
    add(u"floor-delete"_s,
        new SmallButton(tr2(ctx, u"Delete floor"_s, u"ফ্লোর মুছুন"_s), [this, floor] { deleteFloor(floor); }, u"delete_outline"_s,
            {}, true));
    lines->addLayout(buttons);
    if (_floorNotice) {
        auto *notice = new TextBlock(*_floorNotice, noticeLook, &TolloraColors::danger);
        notice->setObjectName(u"floor-notice"_s);
        lines->addWidget(notice);
    }
    return box;
}

// Serves both renaming and adding. There is one input for the whole tab, so at most one such row
// can exist at a time.
QWidget *RoomsTab::renameRow(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"floor-name-row"_s);
    auto *lines = columnOf(box, 6);
    auto *row = new WrapRow(WrapRow::Align::Start, 8);
    const QString label = tr2(ctx, u"Floor name, like Second floor"_s, u"ফ্লোরের নাম, যেমন Second floor"_s);
    _floorName->lineEdit()->setPlaceholderText(label);
    _floorName->editor()->setAccessibleName(label);
    _floorName->setMinimumWidth(nameMin);
    _floorName->setMaximumWidth(nameMax);
    _floorName->setParent(box);
    _floorName->setError(!renameFailure.isEmpty());
    // Needed after the move: Qt hides a widget whose parent changes, and renderFloors hid this one
    // as well.
    _floorName->show();
    row->addWidget(_floorName);
    // While a change runs the button gets an empty handler as well as its busy look, so it cannot
    // send the name twice.
    auto *save = new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), _busy ? std::function<void()>() : [this] { saveRename(); },
        BusyCreateButton::Options { .busy = _busy, .plain = true });
    save->setObjectName(u"floor-name-save"_s);
    row->addWidget(save);
    auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [this] {
        // The typed text may stay behind in the input, since both ways of opening the row set it
        // afresh.
        _editingFloor.reset();
        renameFailure.clear();
        redraw.ask();
    });
    cancel->setObjectName(u"floor-name-cancel"_s);
    row->addWidget(cancel);
    lines->addLayout(row);
    if (!renameFailure.isEmpty()) {
        auto *failure = new TextBlock(renameFailure, noticeLook, &TolloraColors::danger);
        failure->setObjectName(u"floor-name-error"_s);
        lines->addWidget(failure);
    }
    return box;
}

QWidget *RoomsTab::addFloorButton(const Ctx &ctx)
{
    auto *button = new DashedAddButton(tr2(ctx, u"Add floor"_s, u"ফ্লোর যোগ করুন"_s), [this] { startNewFloor(); });
    button->setObjectName(u"floor-add"_s);
    return button;
}

void RoomsTab::refreshInPlace()
{
    const Ctx &ctx = Ctx::of(this);
    // Null until the floors are first built, as when the tab starts in its empty state. The chips
    // are made anew on each refresh, which brings their lit state and counts up to date.
    if (chipsHolder) {
        clearLayout(chipsHolder);
        chipsHolder->addWidget(typeChips(ctx));
    }
    for (const Room &room : inputs.data.rooms()) {
        // A room has no tile when its floor is not among those drawn, or when the tab shows its
        // empty state.
        RoomTile *tile = tiles.value(room.id);
        if (!tile)
            continue;
        tile->setSelecting(selecting());
        tile->setSelected(tileSelected(room.id));
        tile->setDimmed(tileDimmed(room));
    }
    // Present only while selecting on a desktop. A missing selection is passed on as an empty
    // list.
    if (bar)
        bar->setInputs({ inputs.data, inputs.selection.value_or(QStringList()), inputs.onToggleSelect,
            inputs.onClearSelection, false });
    // On smaller screens the pane column is hidden and its content is left as it was.
    if (ScreenSizeX::isDesktop(ctx))
        showPane();
}

void RoomsTab::showPane()
{
    const std::optional<QString> &open = inputs.openRoomId;
    // An open room that has since left the setup falls back to the hint, just like no open room.
    if (selecting() || !open || !inputs.data.room(*open)) {
        // The empty key stands for the hint. The content check is for the first call, when a pane
        // that never held anything could already carry an empty key.
        if (pane->key() != QString() || !pane->content())
            pane->setContent(QString(), paneEmpty(Ctx::of(this)));
        return;
    }
    // The same room keeps its pane. Making a new one on each refresh would fill the form again and
    // lose what the user had typed.
    if (pane->key() != *open)
        pane->setContent(*open, new RoomPane(container, *open, false));
}

void RoomsTab::openOptions(const QString &floorId)
{
    // A second tap on the same floor closes its options; a tap on another floor moves them there.
    _optionsFloor = _optionsFloor == floorId ? std::nullopt : std::optional(floorId);
    // The notice speaks of one floor's rooms and must not appear under another's options.
    _floorNotice.reset();
    redraw.ask();
}

void RoomsTab::startRename(const Floor &floor)
{
    // This replaces an edit already open elsewhere, and the text set next overwrites what was
    // typed there.
    _editingFloor = floor.id;
    _floorName->setText(floor.name);
    _floorName->editor()->setFocus(Qt::OtherFocusReason);
    renameFailure.clear();
    _optionsFloor.reset();
    redraw.ask();
}

void RoomsTab::startNewFloor()
{
    _editingFloor = newFloor;
    _floorName->setText({});
    renameFailure.clear();
    redraw.ask();
    // The name row does not exist until the redraw has run, so focusing and scrolling wait in the
    // event queue. With the tab as context object, Qt drops the call if the tab is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            _floorName->editor()->setFocus(Qt::OtherFocusReason);
            // The row may be absent by then, for example when the edit has been cancelled.
            if (QWidget *row = findChild<QWidget *>(u"floor-name-row"_s))
                revealInScroll(row);
        },
        Qt::QueuedConnection);
}

QCoro::Task<> RoomsTab::saveRename()
{
    // Cleaned before the checks, so a name of blanks counts as empty and "  Second   floor " is
    // sent as "Second floor".
    const QString name = cleanName(_floorName->text());
    // The Enter key reaches this point without the button, so a blank name, a running change and a
    // closed row are all turned away here.
    if (name.isEmpty() || _busy || !_editingFloor)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    // Made before the first wait, as the tab can be destroyed while the answer is on its way.
    const Alive alive(this);
    bool done = false;
    if (*_editingFloor == newFloor) {
        // Kept in a named task before it is awaited, for the compiler reason given in
        // runSetupChange.
        auto adding = run([name](SetupApi &api) { return api.addFloor(name); },
            tr2(ctx, u"Added "_s + name, name + u" যোগ হয়েছে"_s));
        done = co_await adding;
    } else {
        const std::optional<Floor> floor = inputs.data.floorOf(*_editingFloor);
        // An unchanged name closes the row without a request. If the floor is no longer in the
        // setup, the rename is still sent and the answer decides.
        if (floor && floor->name == name) {
            _editingFloor.reset();
            redraw.ask();
            co_return;
        }
        auto renaming = run([id = *_editingFloor, name](SetupApi &api) { return api.renameFloor(id, name); },
            tr2(ctx, u"Saved "_s + name, name + u" সেভ হয়েছে"_s));
        done = co_await renaming;
    }
    // A failure leaves the row open with the typed name in it, ready to be corrected. The tab must
    // still exist before its members are touched.
    if (alive && done) {
        _editingFloor.reset();
        redraw.ask();
    }
}

void RoomsTab::deleteFloor(const Floor &floor)
{
    const qsizetype n = inputs.data.onFloor(floor.id).size();
    const Ctx &ctx = Ctx::of(this);
    // Answered from the data at hand: the notice appears under the options and no request is sent.
    if (n > 0) {
        const QString rooms = L10nX::rooms(ctx, int(n));
        _floorNotice = tr2(ctx, floor.name + u" has "_s + rooms + u". Move them to another floor first."_s,
            floor.name + u"-এ "_s + rooms + u" আছে। আগে সেগুলো অন্য ফ্লোরে সরান।"_s);
        redraw.ask();
        return;
    }
    // The options close before the answer comes, so a failed delete is reported by the toast from
    // run.
    _optionsFloor.reset();
    redraw.ask();
    // The result is not needed, because run reports success and failure by itself.
    run([id = floor.id](SetupApi &api) { return api.deleteFloor(id); },
        tr2(ctx, u"Deleted "_s + floor.name, floor.name + u" মুছে ফেলা হয়েছে"_s));
}

// True when the change went through.
QCoro::Task<bool> RoomsTab::run(SetupController::Operation operation, QString success)
{
    // Set before the wait, so the redraw can disable the switch, the move buttons and the save
    // button while the answer is pending.
    _busy = true;
    redraw.ask();
    auto changing = runSetupChange(this, container, std::move(operation));
    const std::optional<QString> failed = co_await changing;
    // No value means the tab is gone, so not even the busy flag may be touched. This check has to
    // stay ahead of the lines below.
    if (!failed)
        co_return false;
    _busy = false;
    redraw.ask();
    if (!failed->isEmpty()) {
        // A name being typed stays, with the service's words under it.
        if (_editingFloor)
            renameFailure = *failed;
        Toast::show(this, *failed, true);
        co_return false;
    }
    // A success also removes the words of an earlier failure, which would otherwise stay under the
    // name input.
    renameFailure.clear();
    if (!success.isEmpty())
        Toast::show(this, success);
    co_return true;
}
