#pragma once
// The rooms of a picking desk panel, floor by floor: each floor's name over a grid of its tiles
// (cells at least 92 wide, 8 apart, four a row on phones). The panel gives the plan again on
// every redraw; while the floors and their rooms stay the same the tiles only take their new
// looks, so a live change never rebuilds what the user is tapping.

#include "pick_tile.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QVBoxLayout;

struct PickTilePlan {
    QString roomId;
    PickTileLook look;
};

struct PickFloorPlan {
    // The floor's id; empty for the rooms of floors the setup does not know.
    QString id;
    QString name;
    QList<PickTilePlan> tiles;
};

class PickFloors final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal leastCell = 92;
    static constexpr int gap = 8;
    static constexpr int phoneColumns = 4;
    static constexpr int floorGap = 14;

    // Each tile is named `keyPrefix` + its room number; a tap gives the tile's room id.
    PickFloors(QString keyPrefix, bool phone, std::function<void(const QString &roomId)> onTap,
        PickTile::Heights heights = {}, QWidget *parent = nullptr);

    void showPlan(const QList<PickFloorPlan> &floors);
    PickTile *tile(const QString &roomId) const { return tiles.value(roomId); }

private:
    void build(const QList<PickFloorPlan> &floors);

    QString keyPrefix;
    bool phone;
    std::function<void(const QString &)> onTap;
    PickTile::Heights heights;
    QVBoxLayout *column;
    QHash<QString, PickTile *> tiles;
    // The floors and their rooms as last built.
    QStringList shape;
};
