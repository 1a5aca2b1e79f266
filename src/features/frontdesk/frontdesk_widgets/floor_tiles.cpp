#include "floor_tiles.h"

#include "core/overlay/overlay_host.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/rooms/auto_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    : QWidget(parent)
    , name(std::move(name))
    , minCellWidth(minCellWidth)
    , gap(gap)
    , onOpen(std::move(open))
{
    installPaintedItemsAccessible();
    rooms.reserve(list.size());
    for (const FloorRoom &room : list)
        rooms.push_back(std::make_unique<Room>(this, room));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(rooms.empty() ? Qt::NoFocus : Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

FloorTiles::~FloorTiles() = default;

void FloorTiles::setView(const QString &roomId, const BoardTileView &view, Motion how)
{
    const auto found = std::find_if(rooms.cbegin(), rooms.cend(), [&](const auto &room) { return room->id == roomId; });
    if (found == rooms.cend())
        return;
    BoardTile &tile = (*found)->tile;
    const BoardTileView before = tile.view();
    const bool resized = tile.setView(view, how);
    if (before != tile.view())
        ++stamp;
    if (resized)
        relayOut();
    if (view.picked != before.picked) {
        QAccessible::State what;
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
            open(int(i));
}

QString FloorTiles::itemsName() const { return name; }

QString FloorTiles::focusedItem() const
{
    return hasFocus() && !rooms.empty() ? rooms[focused]->key : QString();
}

bool FloorTiles::stepFocus(bool next)
{
    const int to = focused + (next ? 1 : -1);
    if (!hasFocus() || to < 0 || to >= int(rooms.size()))
        return false;
    keyboardFocus = true;
    focusTile(to);
    return true;
}

QRect FloorTiles::focusedRect() const
{
    placeTiles();
    return rooms.empty() ? QRect() : rooms[focused]->tile.place();
}

bool FloorTiles::focusNextPrevChild(bool next) { return stepFocus(next) || QWidget::focusNextPrevChild(next); }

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
    if (placedWidth == width())
        return;
    placedWidth = width();
    arrange(width(), true);
    ++stamp;
}

void FloorTiles::relayOut()
{
    measured.clear();
    placedWidth = -1;
    updateGeometry();
    update();
}

int FloorTiles::heightForWidth(int width) const
{
    if (const std::optional<int> known = measured.find(width))
        return *known;
    const int height = arrange(width, false);
    measured.keep(width, height);
    return height;
}

QSize FloorTiles::sizeHint() const
{
    const int across = std::max(1, int(rooms.size()));
    const int width = int(std::ceil(across * (minCellWidth + gap) - gap));
    return { width, heightForWidth(width) };
}

QSize FloorTiles::minimumSizeHint() const
{
    return { BoardTile::leastWidth, heightForWidth(BoardTile::leastWidth) };
}

std::optional<int> FloorTiles::tileAt(const QPoint &point) const
{
    placeTiles();
    for (qsizetype i = 0; i < qsizetype(rooms.size()); ++i)
        if (rooms[i]->tile.place().contains(point))
            return int(i);
    return std::nullopt;
}

void FloorTiles::hover(std::optional<int> index)
{
    if (index == hovered)
        return;
    if (hovered)
        update(rooms[*hovered]->tile.place());
    hovered = index;
    if (hovered)
        update(rooms[*hovered]->tile.place());
    setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FloorTiles::focusTile(int index)
{
    update(rooms[focused]->tile.place());
    focused = index;
    update(rooms[focused]->tile.place());
    QAccessibleEvent notice(this, QAccessible::Focus);
    notice.setChild(focused);
    QAccessible::updateAccessibility(&notice);
}

void FloorTiles::open(int index)
{
    if (onOpen && !OverlayHost::covers(this))
        onOpen(rooms[index]->id); // last: opening may rebuild the board
}

void FloorTiles::followDots()
{
    for (const auto &room : rooms)
        room->tile.followDot();
}

bool FloorTiles::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        for (const auto &room : rooms)
            room->tile.forgetMeasures();
        ++stamp;
        relayOut();
        followDots();
    }
    switch (event->type()) {
    case QEvent::Show:
        followDots();
        break;
    case QEvent::HoverMove:
        hover(tileAt(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        hover(std::nullopt);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FloorTiles::resizeEvent(QResizeEvent *event)
{
    placeTiles();
    QWidget::resizeEvent(event);
}

void FloorTiles::paintEvent(QPaintEvent *event)
{
    placeTiles();
    QPainter painter(this);
    const bool ring = keyboardFocus && hasFocus();
    for (qsizetype i = 0; i < qsizetype(rooms.size()); ++i) {
        const BoardTile &tile = rooms[i]->tile;
        if (!event->rect().intersects(tile.place()))
            continue;
        tile.paint(painter, { .hovered = hovered == i, .down = down == i, .focusRing = ring && focused == i });
    }
}

void FloorTiles::mousePressEvent(QMouseEvent *event)
{
    const std::optional<int> index = tileAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index) {
        QWidget::mousePressEvent(event);
        return;
    }
    down = index;
    rooms[*index]->tile.setDown(true);
}

void FloorTiles::mouseReleaseEvent(QMouseEvent *event)
{
    if (!down) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int pressed = *down;
    down.reset();
    rooms[pressed]->tile.setDown(false);
    if (rooms[pressed]->tile.place().contains(event->position().toPoint()))
        open(pressed);
}

void FloorTiles::keyPressEvent(QKeyEvent *event)
{
    if (pressesByKey(event) && !rooms.empty()) {
        open(focused);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FloorTiles::focusInEvent(QFocusEvent *event)
{
    keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (event->reason() == Qt::TabFocusReason)
        focusTile(0);
    else if (event->reason() == Qt::BacktabFocusReason)
        focusTile(int(rooms.size()) - 1);
    QWidget::focusInEvent(event);
}

void FloorTiles::focusOutEvent(QFocusEvent *event)
{
    keyboardFocus = false;
    update(rooms[focused]->tile.place());
    QWidget::focusOutEvent(event);
}
