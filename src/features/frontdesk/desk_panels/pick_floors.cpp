/*
 * Turns a list of floor plans into a column of blocks, one per floor, each a name label over a
 * grid of tiles. showPlan compares the plan's shape with the stored one, then either builds
 * everything again or hands the new looks to the standing tiles. build fills the hash that the
 * second path reads, so the shape and the tiles must change together.
 */
#include "pick_floors.h"

#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/auto_grid.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Holds what only build can apply: floor names, the tiles' order and their object names. A floor
// "f1" named "First" with room "r7" numbered 101 gives "#f1|First", "r7|101".
QStringList shapeOf(const QList<PickFloorPlan> &floors)
{
    QStringList shape;
    for (const PickFloorPlan &floor : floors) {
        shape << u"#"_s + floor.id + u"|"_s + floor.name;
        for (const PickTilePlan &tile : floor.tiles)
            shape << tile.roomId + u"|"_s + tile.look.number;
    }
    return shape;
}

} // namespace

PickFloors::PickFloors(QString keyPrefix, bool phone, std::function<void(const QString &)> onTap,
    PickTile::Heights heights, QWidget *parent)
    : QWidget(parent)
    , keyPrefix(std::move(keyPrefix))
    , phone(phone)
    , onTap(std::move(onTap))
    , heights(heights)
    , column(columnOf(this, floorGap))
{ }

void PickFloors::showPlan(const QList<PickFloorPlan> &floors)
{
    const QStringList next = shapeOf(floors);
    if (next != shape) {
        shape = next;
        build(floors);
        return;
    }
    // An equal shape means build ran with these same room ids, so each lookup finds a tile.
    for (const PickFloorPlan &floor : floors)
        for (const PickTilePlan &plan : floor.tiles)
            tiles.value(plan.roomId)->setLook(plan.look);
}

void PickFloors::build(const QList<PickFloorPlan> &floors)
{
    clearLayout(column);
    tiles.clear();
    for (const PickFloorPlan &floor : floors) {
        auto *block = new QWidget;
        QVBoxLayout *inside = columnOf(block, 8);
        inside->addWidget(new KitLabel(floor.name, 14, QFont::DemiBold, &TolloraColors::ink));
        auto *grid = new AutoGrid(leastCell, gap, phone ? std::optional(phoneColumns) : std::nullopt);
        for (const PickTilePlan &plan : floor.tiles) {
            const QString roomId = plan.roomId;
            auto *tile = new PickTile(plan.look, [this, roomId] { onTap(roomId); }, heights);
            tile->setObjectName(keyPrefix + plan.look.number);
            grid->addWidget(tile);
            tiles.insert(roomId, tile);
        }
        inside->addLayout(grid);
        column->addWidget(block);
    }
}
