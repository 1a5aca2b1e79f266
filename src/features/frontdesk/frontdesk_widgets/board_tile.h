#pragma once
// One room of the tablet and desktop board, painted whole in its own rectangle: the state's
// box and ring, the number (with the fading dot of a late room), the state word, the tile
// pills, the title and short lines. It fades when the filter leaves it out and shrinks while
// pressed; nothing on it is a widget of its own, so a board of hundreds lays out cheaply.

#include "core/layout/heights_by_width.h"
#include "core/widgets/controls/painted_control.h"
#include "room_paint.h"

#include <QStringList>

#include <optional>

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

class BoardTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal minHeight = 112;
    static constexpr qreal radius = 16;
    static constexpr qreal padding = 12;
    static constexpr qreal dimmedOpacity = 0.22;
    static constexpr qreal pressedScale = 0.97;
    static constexpr qreal dotSide = 8;
    static constexpr qreal dotLowest = 0.25;
    static constexpr std::chrono::milliseconds dotHalf { 1400 };

    BoardTile(const BoardTileView &view, std::function<void()> onTap, QWidget *parent = nullptr);

    void setView(const BoardTileView &view, Motion how = Motion::Animated);
    const BoardTileView &view() const { return shown; }
    double opacityNow() const { return dim.value(); }
    QColor ringNow() const { return ring.color(colors()); }
    // The late dot's opacity now; none without a dot.
    std::optional<double> dotOpacity() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void pressChanged() override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followDot();
    // What the height is made of, taken once per content and context: only the pills' rows follow
    // the width.
    struct Parts {
        qreal fixedHeight;
        qreal pillRowHeight;
        // Both pills side by side; none unless the tile shows both.
        qreal bothPillsWidth;
    };
    const Parts &parts() const;
    void forgetMeasures();
    qreal contentHeight(qreal innerWidth) const;
    // The rows the ID and AC pills take in a tile of that inner width.
    int pillRows(qreal innerWidth) const;

    BoardTileView shown;
    ValueAnimation dim;
    ValueAnimation shrink;
    LoopAnimation dot;
    RoomRing ring;
    // Where the late dot was last drawn: its loop repaints only there.
    mutable QRect dotArea;
    // Measured once per content, context and width (the pills stack in a narrow tile).
    mutable HeightsByWidth measured;
    mutable std::optional<Parts> measuredParts;
};
