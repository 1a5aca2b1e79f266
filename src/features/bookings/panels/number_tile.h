#pragma once
// A room's tile in the room numbers window: its number over its type (or the booking holding
// it), repair stripes, and the picked, held or free look. Painted whole, updated in place.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <optional>

struct NumberTileLook {
    QString number;
    // The room type's name, or empty when the type is unknown.
    QString typeName;
    // Another booking's guest and number when that booking holds the room.
    std::optional<std::pair<QString, qint64>> heldBy;
    bool underRepair = false;
    bool picked = false;
    // Of a type the booking does not have: faded.
    bool otherType = false;

    bool operator==(const NumberTileLook &) const = default;
};

class NumberTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;
    static constexpr qreal pressedScale = 0.97;
    static constexpr qreal otherTypeOpacity = 0.3;
    static constexpr qreal badgeSide = 20;

    NumberTile(NumberTileLook look, std::function<void()> onTap, QWidget *parent = nullptr);

    const NumberTileLook &look() const { return shown; }
    void setLook(const NumberTileLook &look);
    // Free to tap: its type is booked, no other booking holds it, and under repair only to give it back.
    bool enabledNow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void pressChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintWords(QPainter &painter, const QRectF &inner) const;

    NumberTileLook shown;
    std::function<void()> onTap;
    ValueAnimation shrink;
};
