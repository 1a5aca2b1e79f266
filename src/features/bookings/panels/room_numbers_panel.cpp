/*
 * Lets the user hand a booking its rooms on a grid of tiles, floor by floor, and saves the choice.
 * Two watched providers, the setup and the room holders, feed render(), which shows a loader or an
 * error until both have values. It then rebuilds the widgets only when the list of rooms changes,
 * and leaves everything else to refresh(), which updates them in place. Taps, filling and clearing
 * change `picked` and call refresh() too, so the tiles, pills and count follow that one object.
 * save() sends the picked ids and closes the window when the write succeeds.
 */
#include "room_numbers_panel.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_state.h"
#include "features/setup/setup_data/setup_state.h"
#include "number_tile.h"
#include "panel_parts.h"

#include <QJsonArray>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal numbersLoaderSize = 64;
constexpr int numbersSectionGap = 16;
constexpr int floorTitleGap = 8;
constexpr int tileGap = 8;
constexpr qreal tileMinWidth = 92;
constexpr int phoneTileColumns = 4;
constexpr int pillGap = 8;
constexpr int legendGap = 16;
constexpr qreal swatchSide = 14;
constexpr qreal swatchRadius = 4;
const TextLook pillNameLook { .size = 13, .weight = 600 };
const TextLook pillCountLook { .size = 13, .weight = 600 };
constexpr qreal pillHeight = 32;
constexpr qreal pillPadding = 12;
constexpr qreal pillCheckSize = 16;
constexpr qreal pillInnerGap = 6;

// One of the booking's room types with what is given of it against what it needs.
class TypeCountPill final : public QWidget {
public:
    TypeCountPill(QString name, qint64 got, qint64 need)
        : name(std::move(name))
        , got(got)
        , need(need)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Only an exact match counts as done, and it switches the pill to its green look with a check.
    bool isDone() const { return got == need; }

    QSize sizeHint() const override
    {
        const Ctx &ctx = Ctx::forMeasuring(this);
        const bool done = isDone();
        // Has to add up the same parts that paintEvent steps through. Apart from the two texts, an
        // open pill takes 30 (12 of padding twice and a gap of 6) and a done one 52, as the check
        // and its gap add 22.
        const qreal width = 2 * pillPadding + (done ? pillCheckSize + pillInnerGap : 0) + pillNameLook.width(name)
                            + pillInnerGap + pillCountLook.width(countText(ctx));
        return { int(std::ceil(width)), int(pillHeight) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Ctx &ctx = Ctx::of(this);
        const TolloraColors &c = ctx.colors;
        const bool done = isDone();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side keeps the one pixel outline wholly inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(done ? Qt::NoPen : QPen(c.line, 1));
        painter.setBrush(done ? c.okSoft : c.fill);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        qreal left = pillPadding;
        if (done) {
            Icon::paint(painter, QRectF(left, (height() - pillCheckSize) / 2, pillCheckSize, pillCheckSize), u"check"_s,
                c.ok, pillCheckSize);
            left += pillCheckSize + pillInnerGap;
        }
        const qreal nameWidth = pillNameLook.width(name);
        drawTextLine(painter, QRectF(left, 0, nameWidth, height()), pillNameLook, name, done ? c.ok : c.ink);
        left += nameWidth + pillInnerGap;
        // The count gets all the width that is left, right padding included, so the rounding in
        // sizeHint cannot cut it short.
        drawTextLine(painter, QRectF(left, 0, width() - left, height()), pillCountLook, countText(ctx), done ? c.ok : c.muted);
    }

private:
    QString countText(const Ctx &ctx) const { return L10nX::n(ctx, double(got)) + u'/' + L10nX::n(ctx, double(need)); }

    QString name;
    qint64 got;
    qint64 need;
};

enum class SwatchKind { free, given, held, repair };

// Repeats the tile's fills and borders at a small size, so a colour changed in NumberTile should
// be changed here as well. The repair stripes use the full danger colour, where the tile uses the
// soft one.
class LegendSwatch final : public QWidget {
public:
    explicit LegendSwatch(SwatchKind kind)
        : kind(kind)
    {
        setFixedSize(int(swatchSide), int(swatchSide));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal border = kind == SwatchKind::given ? 2 : 1;
        // The box is drawn twice, first the fill and then the outline, so that the repair stripes
        // lie between them and the border stays unbroken.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kind == SwatchKind::given ? c.blueSoft : kind == SwatchKind::held ? c.greySoft : c.fill);
        painter.drawRoundedRect(box, swatchRadius, swatchRadius);
        if (kind == SwatchKind::repair)
            RepairStripes(c.danger).paint(painter, box);
        painter.setPen(QPen(kind == SwatchKind::given ? c.primary : c.line, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, swatchRadius, swatchRadius);
    }

private:
    SwatchKind kind;
};

} // namespace

RoomNumbersPanel::RoomNumbersPanel(ProviderContainer &container, const Ctx &ctx, Booking shown, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shown))
    , holder(columnOf(this, numbersSectionGap))
{
    setObjectName(u"room-numbers"_s);
    // Each watch keeps its latest value and renders, so the two may arrive in either order;
    // whichever comes first finds the other without a value and leaves the loader up.
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        render();
    });
    container.watch(roomHoldersProvider(booking.id), this, [this](const AsyncValue<QList<RoomHolder>> &value) {
        holders = value;
        render();
    });
}

// The foot's label and button are made outside this panel and may arrive after the first render.
// Until then both are tested for null, and the render here brings them up to date.
void RoomNumbersPanel::setFoot(KitLabel *shownCount, QWidget *save)
{
    count = shownCount;
    saveButton = save;
    render();
}

void RoomNumbersPanel::retry()
{
    // The holders are asked for again on each retry, but the setup only when it has no value, so a
    // setup already loaded is not fetched again for a failure in the holders.
    container.invalidate(roomHoldersProvider(booking.id));
    if (!setup.hasValue())
        container.invalidate(setupProvider);
}

void RoomNumbersPanel::render()
{
    // Both are needed before anything can be picked, so the foot's count and save button stay
    // hidden until then.
    const bool ready = setup.hasValue() && holders.hasValue();
    if (count)
        count->setVisible(ready);
    if (saveButton)
        saveButton->setVisible(ready);
    if (ready) {
        holderOf.clear();
        for (const RoomHolder &one : holders.value())
            holderOf.insert(one.roomId, one);
        // The choice is started from the booking only once. Later setup values are passed into the
        // same object, so a reload in the background does not throw away what the user has tapped
        // so far.
        if (!picked)
            picked.emplace(booking, setup.value());
        else
            picked->setSetup(setup.value());
        // Sums up what the layout depends on: a room r1 on floor f1 with number 101 gives
        // "rooms:r1@f1@101". A new, moved or renumbered room changes the text and rebuilds the
        // grid, while a change of repair or holder alone goes through refresh() and keeps the
        // widgets.
        QStringList shape;
        for (const Room &room : setup.value().rooms())
            shape.append(room.id + u'@' + room.floorId + u'@' + room.number);
        const QString next = u"rooms:"_s + shape.join(u',');
        if (next != state) {
            state = next;
            buildRooms();
        }
        refresh();
        return;
    }
    const std::optional<QString> failure = firstFailure(holders, setup);
    // The prefixes keep the three kinds of state apart, and the error's own text is part of it, so
    // a different failure replaces the box while the same one leaves it standing.
    const QString next = failure ? u"error:"_s + *failure : u"loading"_s;
    if (next == state)
        return;
    state = next;
    // These point at widgets that the layout is about to lose, so they are dropped first. A null
    // `pills` is also how refresh() knows that the grid is not there.
    tiles.clear();
    pills = nullptr;
    errorLine = nullptr;
    clearButton = nullptr;
    clearLayout(holder);
    if (failure)
        holder->addWidget(new ErrorBox(errorText(words, *failure), [this] { retry(); }));
    else
        holder->addWidget(new BrandLoader(numbersLoaderSize), 0, Qt::AlignCenter);
}

// Lays out the whole grid from the setup, which must have a value. The tiles start with empty
// looks and the pill row starts empty; the refresh() that follows in render() fills them in.
void RoomNumbersPanel::buildRooms()
{
    tiles.clear();
    clearLayout(holder);
    pills = new QWidget;
    new WrapRow(WrapRow::Align::Start, pillGap, pills);
    pills->layout()->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(pills);
    holder->addWidget(fillRow());
    errorLine = new KitLabel({}, 12.5, QFont::Medium, &TolloraColors::danger);
    errorLine->setObjectName(u"numbers-error"_s);
    errorLine->setWordWrap(true);
    holder->addWidget(errorLine);

    const SetupData &data = setup.value();
    // A floor without rooms gets no title of its own.
    for (const Floor &floor : data.floors())
        if (const QList<Room> rooms = data.onFloor(floor.id); !rooms.isEmpty())
            holder->addWidget(floorBlock(floor.name, rooms));
    // Collects the rooms whose floor the setup does not know. They would otherwise have no tile at
    // all, and a booking's room among them could not be taken back.
    QList<Room> elsewhere;
    for (const Room &room : data.rooms())
        if (!data.floorOf(room.floorId))
            elsewhere.append(room);
    elsewhere = sortRooms(std::move(elsewhere));
    if (!elsewhere.isEmpty())
        holder->addWidget(floorBlock(tr2(words, u"Other rooms"_s, u"অন্যান্য রুম"_s), elsewhere));
    holder->addWidget(legend());
}

QWidget *RoomNumbersPanel::fillRow()
{
    auto *row = new QWidget;
    auto *layout = new WrapRow(WrapRow::Align::Start, 10, row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *fillButton = new SmallButton(tr2(words, u"Fill for me"_s, u"আপনা-আপনি ভরুন"_s), [this] { fill(); }, u"bolt"_s);
    fillButton->setObjectName(u"numbers-fill"_s);
    layout->addWidget(fillButton);
    layout->addWidget(new KitLabel(
        tr2(words, u"Ground floor first, low numbers first"_s, u"আগে নিচের ফ্লোর, ছোট নম্বর আগে"_s), 12, QFont::Normal,
        &TolloraColors::muted));
    clearButton = new LinkButton(tr2(words, u"Clear"_s, u"মুছে দিন"_s), [this] {
        // Needs no check of `picked`, because this row is built only by buildRooms, after render()
        // has set it.
        picked->clear();
        refresh();
    }, QString());
    clearButton->setObjectName(u"numbers-clear"_s);
    layout->addWidget(clearButton);
    return row;
}

QWidget *RoomNumbersPanel::floorBlock(const QString &name, const QList<Room> &rooms)
{
    auto *block = new QWidget;
    QVBoxLayout *column = columnOf(block, floorTitleGap);
    column->addWidget(new KitLabel(name, 16, QFont::DemiBold, &TolloraColors::ink));
    auto *grid = new QWidget;
    const bool phone = ScreenSizeX::isPhone(words);
    // Phones get a fixed four columns; on wider screens no count is given, and the grid works from
    // the least tile width of 92.
    auto *layout = new AutoGrid(tileMinWidth, tileGap, phone ? std::optional(phoneTileColumns) : std::nullopt, grid);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Room &room : rooms) {
        // The room is captured by value because the list it comes from does not outlive the
        // building of the grid. The tile is also filed under the room's id, which is how refresh()
        // finds it again.
        auto *tile = new NumberTile({}, [this, room] { tap(room); });
        tile->setObjectName(u"number-"_s + room.id);
        tiles.insert(room.id, tile);
        layout->addWidget(tile);
    }
    column->addWidget(grid);
    return block;
}

QWidget *RoomNumbersPanel::legend()
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, legendGap, box);
    row->setContentsMargins(0, 0, 0, 0);
    const QList<std::pair<SwatchKind, QString>> keys {
        { SwatchKind::free, tr2(words, u"Free"_s, u"খালি"_s) },
        { SwatchKind::given, tr2(words, u"Given to this booking"_s, u"এই বুকিংয়ে দেওয়া"_s) },
        { SwatchKind::held, tr2(words, u"With another booking"_s, u"অন্য বুকিংয়ে"_s) },
        { SwatchKind::repair, tr2(words, u"Under repair"_s, u"মেরামত চলছে"_s) },
    };
    for (const auto &[kind, label] : keys) {
        auto *item = new QWidget;
        QHBoxLayout *line = rowOf(item, 6);
        line->addWidget(new LegendSwatch(kind));
        line->addWidget(new KitLabel(label, 12, QFont::Normal, &TolloraColors::muted));
        row->addWidget(item);
    }
    return box;
}

void RoomNumbersPanel::tap(const Room &room)
{
    if (!picked)
        return;
    // A refused tap means that all rooms of this type are already given, so the message names the
    // type and tells how to free one. An accepted tap removes an earlier message.
    if (picked->tap(room)) {
        error.clear();
    } else {
        const std::optional<RoomType> type = setup.value().typeOf(room.roomTypeId);
        const QString name = type ? type->name : QString();
        error = tr2(words, u"All "_s + name + u" rooms are given. Tap one to take it back."_s,
            name + u"-এর সব রুম দেওয়া হয়েছে। ফেরত নিতে একটায় চাপুন।"_s);
    }
    refresh();
}

void RoomNumbersPanel::fill()
{
    if (!picked)
        return;
    // Passes along the rooms that other bookings hold, since `picked` itself is made from the
    // booking and the setup alone.
    picked->fill(heldIds());
    error.clear();
    refresh();
}

QSet<QString> RoomNumbersPanel::heldIds() const
{
    QSet<QString> ids;
    for (auto it = holderOf.cbegin(); it != holderOf.cend(); ++it)
        ids.insert(it.key());
    return ids;
}

// Brings every widget in line with `picked`, the holders and `error`, and is called after each
// change to them. It does nothing until both the choice and the grid exist.
void RoomNumbersPanel::refresh()
{
    if (!picked || !pills)
        return;
    const SetupData &data = setup.value();
    for (const Room &room : data.rooms()) {
        NumberTile *tile = tiles.value(room.id);
        if (!tile)
            continue;
        const std::optional<RoomType> type = data.typeOf(room.roomTypeId);
        NumberTileLook look { .number = room.number,
            .typeName = type ? type->name : QString(),
            .underRepair = room.underRepair,
            .picked = picked->isPicked(room.id),
            .otherType = !picked->bookedType(room.roomTypeId) };
        if (const auto found = holderOf.constFind(room.id); found != holderOf.cend())
            look.heldBy = std::pair(found->name, found->number);
        // Equal looks are skipped, so one tap does not make the whole grid repaint and announce
        // its names again.
        if (look != tile->look())
            tile->setLook(look);
    }
    // The pills are made anew each time, as a pill has no way to change its counts and its width
    // depends on them.
    clearLayout(pills->layout());
    for (const QString &typeId : picked->types()) {
        // The name comes from the booking's own line and not the setup, so it does not depend on
        // the type still being there. The line is used without a check, so each id in types() must
        // belong to a line of the booking.
        const auto line = std::find_if(booking.lines.cbegin(), booking.lines.cend(),
            [&](const BookingLine &one) { return one.roomTypeId == typeId; });
        auto *pill = new TypeCountPill(line->roomTypeName, picked->got(typeId), picked->need(typeId));
        pill->setObjectName(u"numbers-type-"_s + typeId);
        pills->layout()->addWidget(pill);
    }
    errorLine->setText(error);
    errorLine->setVisible(!error.isEmpty());
    clearButton->setVisible(!picked->picked().isEmpty());
    // Counts over all types together: 2 rooms picked for a booking of 5 reads "2 of 5 given".
    if (count) {
        const QString got = L10nX::n(words, double(picked->picked().size()));
        const QString all = L10nX::n(words, double(booking.roomCount()));
        count->setText(tr2(words, got + u" of "_s + all + u" given"_s, all + u"টির মধ্যে "_s + got + u"টি দেওয়া হয়েছে"_s));
    }
}

// Sends the full list of picked rooms, not just the changes. Nothing here asks for every room to
// be given, so a part of them, or none after a clear, can be saved as well.
QCoro::Task<> RoomNumbersPanel::save()
{
    if (!picked)
        co_return;
    const QString id = booking.id;
    const QStringList roomIds = picked->picked();
    const QJsonArray draft = QJsonArray::fromStringList(roomIds);
    // The id and the list are captured by value, so a tap made while the request is under way does
    // not alter what is sent.
    auto writing = writeBooking(container, this, giving, {id, draft, [id, roomIds](BookingApi &api, WriteKey key) {
        return api.giveRooms(id, roomIds, std::move(key));
    }});
    const std::optional<Booking> given = co_await writing;
    // The panel may be gone at this point, so the function leaves without touching any member.
    if (!given)
        co_return;
    // `booking` is still as it was when the window opened, which makes it the state to compare the
    // answer with.
    QStringList had;
    for (const BookedRoom &room : booking.rooms)
        had.append(room.id);
    // Counts only rooms that are new to the booking. Going from 101 to 101, 102 and 103 gives 2,
    // and swapping 101 for 102 gives 1. Rooms only taken back give 0, and the toast then just says
    // that the booking was saved.
    const qint64 added = std::count_if(
        given->rooms.cbegin(), given->rooms.cend(), [&](const BookedRoom &room) { return !had.contains(room.id); });
    const QString number = L10nX::n(words, double(booking.number));
    const QString rooms = L10nX::rooms(words, int(added));
    Toast::show(this, added == 0 ? tr2(words, u"Saved booking "_s + number, u"বুকিং "_s + number + u" সেভ হয়েছে"_s)
                                 : tr2(words, u"Gave "_s + rooms + u" to booking "_s + number,
                                       u"বুকিং "_s + number + u"-এ "_s + rooms + u" দেওয়া হলো"_s));
    // Closes without a result, because openRoomNumbers gives its caller no booking; the new state
    // reaches the rest through the refresh in writeBooking.
    Overlay::close(this);
}
