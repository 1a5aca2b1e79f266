#pragma once
// An amber ring that points a first-time user at a control: a steady ring on the control and a
// second one that grows and fades once every 1600 ms. With motion reduced only the steady ring
// shows. The pulse needs room beyond the control, so the ring keeps a margin around it. A frame
// of the pulse repaints only the band it sweeps, never the control inside.

#include "core/motion/animation.h"

#include <QWidget>

class CoachRing final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds period{1600};
    static constexpr int margin = 8;

    // `radius`: the child's corner radius.
    CoachRing(QWidget *child, qreal radius, QWidget *parent = nullptr);

    QWidget *child() const { return content; }
    bool isPulsing() const { return pulse.isRunning(); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followMotionSetting();
    void paintRings(QPainter &painter) const;
    // The pulse's box at a scale of its own size, and the band its frames change.
    QRectF pulseBox(double scale) const;
    QRegion pulseBand() const;

    class Rings;
    QWidget *content;
    qreal radius;
    Rings *rings;
    LoopAnimation pulse;
};
