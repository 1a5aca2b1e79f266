#pragma once
// The coloured box of a room state that room tiles and badges stand on: the state's fill or
// gradient, border, stripes and dashes, and a ring around it while the room is picked or flashes.

#include "core/motion/animation.h"

#include <QWidget>

class PaintBeyond;
struct TolloraColors;

class StateBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal borderWidth = 1.5;
    static constexpr qreal ringGap = 3;
    static constexpr qreal ringWidth = 2.5;
    static constexpr std::chrono::milliseconds ringDuration { 300 };

    StateBox(const QString &state, QWidget *child, qreal radius, bool selected = false, bool flash = false,
        QWidget *parent = nullptr);

    void setState(const QString &state);
    void setSelected(bool selected, Motion how = Motion::Animated);
    void setFlash(bool flash, Motion how = Motion::Animated);
    QString state() const { return key; }
    // The ring's colour as it is drawn now; transparent without a ring.
    QColor ringColor() const;

    // The box of `state` in `box`, without the ring: the legend's swatches are drawn with it.
    static void paint(
        QPainter &painter, const QRectF &box, const TolloraColors &colors, const QString &state, qreal radius);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Ring { None, Selected, Flash };
    Ring ringWanted() const;
    void moveRing(Motion how);
    QColor colorOf(Ring ring, Ring other) const;

    QString key;
    qreal radius;
    bool selected;
    bool flash;
    Ring ringFrom;
    Ring ringTo;
    ValueAnimation ringBlend;
    PaintBeyond *ring;
};
