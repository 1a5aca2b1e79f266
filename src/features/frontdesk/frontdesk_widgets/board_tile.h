#pragma once
// One room of the tablet and desktop board, painted by its floor in the place the floor gives
// it: the state's box and ring, the number (with the fading dot of a late room), the state word,
// the tile pills, the title and short lines. It fades when the filter leaves it out and shrinks
// while pressed. A tile is no widget, so a board of hundreds builds and lays out cheaply.

#include "core/layout/heights_by_width.h"
#include "core/widgets/controls/painted_control.h"
#include "room_paint.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

#include <optional>

class LateDot;

struct BoardTileView {
    QString number;
    // The derived state.
    QString state;
    QString title;
    QStringList lines;
    bool picked = false;
    bool dimmed = false;
    bool flashing = false;
    bool idDue = false;
    bool acOff = false;

    bool operator==(const BoardTileView &) const = default;
};

class BoardTile {
public:
    static constexpr qreal minHeight = 112;
    static constexpr qreal radius = 16;
    static constexpr qreal padding = 12;
    static constexpr qreal dimmedOpacity = 0.22;
    static constexpr qreal pressedScale = 0.97;
    static constexpr qreal dotSide = 8;
    static constexpr qreal dotLowest = 0.25;
    static constexpr std::chrono::milliseconds dotHalf { 1400 };
    // The narrowest a tile is drawn: its least height, with the ring's reach either side.
    static constexpr int leastWidth = int(minHeight + 2 * RoomPaint::ringReach);

    // Its motion runs on the floor's clock and repaints only its place on the floor.
    BoardTile(QWidget *floor, const BoardTileView &view);
    BoardTile(const BoardTile &) = delete;
    BoardTile &operator=(const BoardTile &) = delete;
    ~BoardTile();

    // True when the tile's height may have changed.
    bool setView(const BoardTileView &view, Motion how = Motion::Animated);
    const BoardTileView &view() const { return shown; }
    double opacityNow() const { return dim.value(); }
    QColor ringNow() const;
    // The late dot's opacity now; none without a dot.
    std::optional<double> dotOpacity() const;
    // The dot pulses while the floor is shown and motion is on, as a view of its own over the
    // floor, so a frame of its fade repaints its square alone.
    void followDot();
    void setDown(bool down);
    // The context changed: words and sizes are measured again.
    void forgetMeasures();

    int heightAt(int width) const;
    QString spokenName() const;
    // Where the floor draws it, in the floor's coordinates.
    QRect place() const { return at; }
    void setPlace(const QRect &place);
    void paint(QPainter &painter, const PressLook &look) const;

private:
    // What the height is made of, taken once per content and context: only the pills' rows follow
    // the width.
    struct Parts {
        qreal fixedHeight;
        qreal pillRowHeight;
        // Both pills side by side; none unless the tile shows both.
        qreal bothPillsWidth;
    };
    const Parts &parts() const;
    qreal contentHeight(qreal innerWidth) const;
    // The rows the ID and AC pills take in a tile of that inner width.
    int pillRows(qreal innerWidth) const;
    void repaint() const;
    // Where the late dot is drawn in the floor, pressed or not.
    QRect dotArea() const;
    QRectF dotSpotInFloor() const;
    void placeDot() const;

    QWidget *floor;
    BoardTileView shown;
    QRect at;
    ValueAnimation dim;
    ValueAnimation shrink;
    LoopAnimation dot;
    // While the dot pulses.
    QPointer<LateDot> pulsing;
    RoomRing ring;
    // Measured once per content, context and width (the pills stack in a narrow tile).
    mutable HeightsByWidth measured;
    mutable std::optional<Parts> measuredParts;
};
