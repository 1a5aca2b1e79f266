#pragma once
// A tap target that shrinks a little while it is held down, with a wash clipped to its corners.
// Without an action it neither reacts nor shrinks. Reached with Tab, it shows a ring around it.

#include "core/motion/animation.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class PaintBeyond;

class Pressable final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds duration{180};
    static constexpr qreal cardScale = 0.965;
    static constexpr qreal ringWidth = 2;
    static constexpr qreal ringGap = 2;
    static constexpr int ringReach = 5;

    // `scale`: the size while pressed. `radius`: the corners of the wash.
    Pressable(QWidget *child, std::function<void()> onTap, qreal scale = cardScale, qreal radius = 16,
              QWidget *parent = nullptr);

    QWidget *child() const { return content; }
    qreal currentScale() const { return shrink.value(); }
    bool showsFocusRing() const { return keyboardFocus && hasFocus(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setPressed(bool pressed);
    void settle();

    QWidget *content;
    std::function<void()> tap;
    qreal pressedScale;
    qreal radius;
    ValueAnimation shrink;
    QPixmap picture;
    bool pressed = false;
    bool keyboardFocus = false;
    // The ring stands outside the child, which covers the whole of this widget.
    PaintBeyond *ring = nullptr;
};
