#pragma once
// The rooms of one floor as tiles in equal columns, painted by one view: as many columns of at
// least the cell width as fit, every tile as tall as it asks, the same gap across and down. A
// click, Space or Enter on a tile opens its room; Tab walks the tiles in reading order, and
// screen readers reach each tile by its key ("tile-" and its number) with its name and a press.

#include "board_tile.h"
#include "core/layout/width_arrangement.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"

#include <functional>
#include <memory>
#include <vector>

struct FloorRoom {
    QString id;
    QString number;
};

class FloorTiles final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    // Screen readers hear the group by the floor's name.
    FloorTiles(QString name, const QList<FloorRoom> &rooms, qreal minCellWidth, int gap,
        std::function<void(const QString &roomId)> open, QWidget *parent = nullptr);
    ~FloorTiles() override;

    void setView(const QString &roomId, const BoardTileView &view, Motion how = Motion::Animated);
    // The tile of that key, or none on this floor.
    const BoardTile *tile(const QString &key) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;
    QString focusedItem() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    int pressableCount() const override { return int(rooms.size()); }
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    void pressableDown(int index, bool down) override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Room;

    // Places the tiles at `width` (or only measures); returns the height they take.
    int arrange(int width, bool place) const;
    void placeTiles() const;
    void relayOut();
    void followDots();

    QString name;
    std::vector<std::unique_ptr<Room>> rooms;
    qreal minCellWidth;
    int gap;
    std::function<void(const QString &)> onOpen;
    mutable int stamp = 0;
    WidthArrangement arrangement { [this](int width, bool place) { return arrange(width, place); } };
};
