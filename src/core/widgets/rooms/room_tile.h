#pragma once
// The tile of a room in the hotel setup's rooms tab: its number over its type's name, a repair
// mark, and in selection mode a check box. It shrinks a little while pressed and fades when dimmed.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <optional>

// What a tile shows of the setup's room and its type.
struct TileRoom {
    QString number;
    bool underRepair = false;
    // The room type's name; none when the room has no known type.
    std::optional<QString> typeName;
};

class RoomTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 13;
    static constexpr qreal pressedScale = 0.97;
    static constexpr qreal dimmedOpacity = 0.32;
    static constexpr std::chrono::milliseconds dimDuration { 200 };
    static constexpr qreal checkSide = 20;
    static constexpr qreal checkRadius = 7;
    // Kept free right of the number in selection mode, clear of the check box.
    static constexpr qreal checkRoom = 22;

    RoomTile(const TileRoom &room, std::function<void()> onTap, QWidget *parent = nullptr);

    void setRoom(const TileRoom &room);
    using PaintedControl::setSelected;
    void setSelecting(bool selecting);
    void setDimmed(bool dimmed, Motion how = Motion::Animated);
    bool isSelecting() const { return selecting; }
    double opacityNow() const { return dim.value(); }
    double scaleNow() const { return shrink.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void pressChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Metrics;
    Metrics metrics() const;
    void paintContent(QPainter &painter, const QRectF &box) const;
    void paintCheck(QPainter &painter, const QRectF &inner) const;

    TileRoom room;
    bool selecting = false;
    ValueAnimation dim;
    ValueAnimation shrink;
};
