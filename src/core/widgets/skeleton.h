#pragma once
// A loading placeholder: a rounded box with a light band sweeping across it once every 1100 ms.
// It shimmers whatever reduced motion says, and only while it is on screen; each frame repaints
// the box alone.

#include "core/motion/animation.h"
#include "core/paint/backdrop.h"

#include <QWidget>

#include <optional>

class Skeleton final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds period{1100};

    // Without a width it is as wide as the space allows.
    Skeleton(qreal height, std::optional<qreal> width, qreal radius, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool isShimmering() const { return sweep.isRunning(); }
    const Backdrop &backdrop() const { return beneath; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal boxHeight;
    std::optional<qreal> boxWidth;
    qreal radius;
    Backdrop beneath;
    LoopAnimation sweep;
};
