#pragma once
// A room number on the colour of its state, directly above the state icon: the badge of list
// rows, the room panel and the move and walk-in panels, and the phone board's small tile with
// its AC-off and ID-due marks. Both are painted whole, the flash ring inside their rectangle.

#include "core/widgets/controls/painted_control.h"
#include "room_paint.h"

class RoomBadge final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 14;

    // `width` and `height` are the badge's box; the view adds the ring's reach around it.
    RoomBadge(const QString &number, const QString &state, qreal width, qreal height, bool flashing = false,
        QWidget *parent = nullptr);

    void setRoom(const QString &number, const QString &state, bool flashing, Motion how = Motion::Animated);
    QString state() const { return key; }
    QColor ringNow() const { return ring.color(colors()); }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString number;
    QString key;
    QSizeF box;
    RoomRing ring;
};

struct PhoneTileView {
    QString number;
    QString state;
    bool dimmed = false;
    bool flashing = false;
    bool idDue = false;
    bool acOff = false;

    bool operator==(const PhoneTileView &) const = default;
};

class PhoneTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal height = 64;
    static constexpr qreal radius = 14;
    static constexpr qreal dimmedOpacity = 0.25;

    PhoneTile(const PhoneTileView &view, std::function<void()> onTap, QWidget *parent = nullptr);

    void setView(const PhoneTileView &view, Motion how = Motion::Animated);
    double opacityNow() const { return dim.value(); }
    QColor ringNow() const { return ring.color(colors()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    PhoneTileView shown;
    ValueAnimation dim;
    RoomRing ring;
};
