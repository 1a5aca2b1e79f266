/*
 * Runs a floor of room tiles that are plain objects, doing their layout, painting, pressing and
 * accessibility in one widget. A change that affects heights only drops the arrangement; whoever
 * next needs a tile's place calls placeTiles() first, which arranges the tiles at the current
 * width. The list of rooms is fixed in the constructor, so a room's index serves alike for
 * presses, keyboard focus and accessible children. `stamp` rises when a tile's content, its place
 * or the context changes, which marks an earlier paintedItems() list as out of date.
 */
#include "floor_tiles.h"

#include "core/overlay/overlay_host.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/rooms/auto_grid.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

// The id finds the room for setView() and is handed to `onOpen`; the key, "tile-101" for number
// 101, is the name used towards accessibility. A BoardTile can't be copied or moved, so the vector
// holds rooms by pointer. Until the first setView() a tile knows only its number.
struct FloorTiles::Room {
    Room(QWidget *floor, const FloorRoom &room)
        : id(room.id)
        , key(u"tile-"_s + room.number)
        , tile(floor, { .number = room.number })
    { }

    QString id;
    QString key;
    BoardTile tile;
};

FloorTiles::FloorTiles(QString name, const QList<FloorRoom> &list, qreal minCellWidth, int gap,
    std::function<void(const QString &roomId)> open, QWidget *parent)
    : PressableItemsView(parent)
    , name(std::move(name))
    , minCellWidth(minCellWidth)
    , gap(gap)
    , onOpen(std::move(open))
{
    installPaintedItemsAccessible();
    rooms.reserve(list.size());
    for (const FloorRoom &room : list)
        rooms.push_back(std::make_unique<Room>(this, room));
    // A floor without rooms is left out of the Tab order, as it has nothing to focus.
    setFocusPolicy(rooms.empty() ? Qt::NoFocus : Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

FloorTiles::~FloorTiles() = default;

// An id that isn't on this floor is ignored.
void FloorTiles::setView(const QString &roomId, const BoardTileView &view, Motion how)
{
    const auto found = std::find_if(rooms.cbegin(), rooms.cend(), [&](const auto &room) { return room->id == roomId; });
    if (found == rooms.cend())
        return;
    BoardTile &tile = (*found)->tile;
    // A copy, since view() returns a reference to the very content that setView() replaces.
    const BoardTileView before = tile.view();
    const bool resized = tile.setView(view, how);
    if (before != tile.view())
        ++stamp;
    if (resized)
        relayOut();
    if (view.picked != before.picked) {
        QAccessible::State what;
        // The flag names which state changed, not its new value, so it is set for unpicking too;
        // the new value is in paintedItems(). The child index fits because that list keeps the
        // order of `rooms`.
        what.selected = true;
        QAccessibleStateChangeEvent notice(this, what);
        notice.setChild(int(found - rooms.cbegin()));
        QAccessible::updateAccessibility(&notice);
    }
}

const BoardTile *FloorTiles::tile(const QString &key) const
{
    placeTiles();
    for (const auto &room : rooms)
        if (room->key == key)
            return &room->tile;
    return nullptr;
}

QList<PaintedItem> FloorTiles::paintedItems() const
{
    placeTiles();
    QList<PaintedItem> items;
    items.reserve(qsizetype(rooms.size()));
    for (const auto &room : rooms)
        items << PaintedItem { .key = room->key,
            .rect = room->tile.place(),
            .role = QAccessible::Button,
            .name = room->tile.spokenName(),
            .pressable = true,
            .selectable = true,
            .selected = room->tile.view().picked };
    return items;
}

void FloorTiles::pressItem(const QString &key)
{
    for (qsizetype i = 0; i < qsizetype(rooms.size()); ++i)
        if (rooms[i]->key == key)
            pressPressable(int(i));
}

QString FloorTiles::itemsName() const { return name; }

QString FloorTiles::focusedItem() const
{
    const std::optional<int> index = keyboardItem();
    return index ? rooms[*index]->key : QString();
}

QRect FloorTiles::pressablePlace(int index) const
{
    placeTiles();
    return rooms[index]->tile.place();
}

void FloorTiles::pressPressable(int index)
{
    // While an overlay covers the floor a press does nothing, also when it comes through
    // pressItem().
    if (onOpen && !OverlayHost::covers(this))
        onOpen(rooms[index]->id); // last: opening may rebuild the board
}

void FloorTiles::pressableDown(int index, bool down) { rooms[index]->tile.setDown(down); }

// Fills rows from the left; a row is as tall as its tallest tile, while shorter tiles keep their
// own height at its top. With two columns, a gap of 12 and heights 112, 130 and 112, the third
// tile starts at 142 and the result is 254. No rooms give 0.
int FloorTiles::arrange(int width, bool place) const
{
    const int columns = AutoGrid::columnsFor(width, minCellWidth, gap, std::nullopt);
    const qreal cell = AutoGrid::cellWidthFor(width, columns, gap);
    int top = 0;
    int rowHeight = 0;
    int column = 0;
    for (const auto &room : rooms) {
        if (column == columns) {
            top += rowHeight + gap;
            rowHeight = 0;
            column = 0;
        }
        const auto [left, right] = AutoGrid::columnEdges(column, cell, gap);
        // Measured at the whole-pixel width the tile will really get, not at the fractional
        // `cell`, because a tile's height depends on its width.
        const int height = room->tile.heightAt(right - left);
        if (place)
            room->tile.setPlace(QRect(left, top, right - left, height));
        rowHeight = std::max(rowHeight, height);
        ++column;
    }
    return top + rowHeight;
}

// On demand: a board answer resizes every tile in turn, and the floor is placed once after.
void FloorTiles::placeTiles() const
{
    if (!arrangement.placeAt(width()))
        return;
    ++stamp;
}

void FloorTiles::relayOut()
{
    arrangement.forget();
    updateGeometry();
    update();
}

int FloorTiles::heightForWidth(int width) const { return arrangement.heightAt(width); }

QSize FloorTiles::sizeHint() const
{
    // The preferred width puts all rooms in one row: five rooms of at least 150 with a gap of 12
    // ask for 5 * 162 - 12 = 798. Counting at least one room keeps an empty floor's width from
    // going negative.
    const int across = std::max(1, int(rooms.size()));
    const int width = int(std::ceil(across * (minCellWidth + gap) - gap));
    return { width, heightForWidth(width) };
}

QSize FloorTiles::minimumSizeHint() const
{
    return { BoardTile::leastWidth, heightForWidth(BoardTile::leastWidth) };
}

void FloorTiles::followDots()
{
    for (const auto &room : rooms)
        room->tile.followDot();
}

bool FloorTiles::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        // The tiles must forget their measures before relayOut(), or the floor would be arranged
        // again from old heights. The dots are followed as well, because the new context may have
        // turned motion on or off.
        for (const auto &room : rooms)
            room->tile.forgetMeasures();
        ++stamp;
        relayOut();
        followDots();
    }
    // A dot pulses only while the floor is shown, so showing it is the moment to start.
    if (event->type() == QEvent::Show)
        followDots();
    return PressableItemsView::event(event);
}

void FloorTiles::resizeEvent(QResizeEvent *event)
{
    placeTiles();
    QWidget::resizeEvent(event);
}

void FloorTiles::paintEvent(QPaintEvent *event)
{
    // Places come first, since the test below compares them with the area to repaint. Tiles
    // outside that area are skipped, so the motion of one tile doesn't paint the whole floor.
    placeTiles();
    QPainter painter(this);
    for (qsizetype i = 0; i < qsizetype(rooms.size()); ++i) {
        const BoardTile &tile = rooms[i]->tile;
        if (event->rect().intersects(tile.place()))
            tile.paint(painter, pressLook(int(i)));
    }
}
