#pragma once
// The room tile of the desk panels that pick rooms (check-in, move room): the room number, a name
// line and a status line on a ground that tells what the room is; a picked tile turns blue with a
// check mark. Its look is a value the panel works out; a new look repaints the tile in place.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

enum class PickGround { Fill, Grey, Repair, ToClean, Staying };
// The status line's colour: a role of the set, or the ink of the "clean" state's tone.
enum class PickInk { Muted, Danger, Clean, Sky };

struct PickTileLook {
    QString number;
    PickGround ground = PickGround::Fill;
    QString name;
    // The name in ink rather than muted, and semibold.
    bool nameInk = false;
    bool nameBold = false;
    // None when empty.
    QString status;
    PickInk statusInk = PickInk::Muted;
    int statusWeight = QFont::Normal;
    bool tappable = false;
    bool picked = false;
    qreal opacity = 1;

    bool operator==(const PickTileLook &) const = default;
};

class PickTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 13;
    static constexpr qreal pressedScale = 0.97;
    static constexpr qreal checkSide = 20;
    static constexpr qreal checkRoom = 22;
    static constexpr qreal stayingStatusAlpha = 0.85;

    struct Heights {
        qreal phone = 66;
        qreal other = 70;
    };

    PickTile(PickTileLook look, std::function<void()> onTap, Heights heights, QWidget *parent = nullptr);
    PickTile(PickTileLook look, std::function<void()> onTap, QWidget *parent = nullptr)
        : PickTile(std::move(look), std::move(onTap), Heights {}, parent)
    { }

    const PickTileLook &look() const { return shown; }
    void setLook(const PickTileLook &look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The amber stripes of a room to clean in the colour set's brightness.
    static QColor toCleanStripes(const TolloraColors &colors);

protected:
    QString spokenName() const override;
    void pressChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintGround(QPainter &painter, const QRectF &box) const;
    void paintWords(QPainter &painter, const QRectF &box) const;

    PickTileLook shown;
    std::function<void()> onTap;
    Heights heights;
    ValueAnimation shrink;
};
