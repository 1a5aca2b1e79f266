#pragma once
// "Continue with Google" in Google's own look; while busy it shrinks to a circle with the small
// spinner and ignores taps.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <functional>

class GoogleG;
class MiniLoader;

class GoogleButton final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal height = 54;
    static constexpr qreal radius = 14;
    static constexpr int markSize = 22;
    static constexpr qreal markGap = 12;
    static constexpr int spinnerSize = 30;
    static constexpr std::chrono::milliseconds shrinkDuration { 500 };

    explicit GoogleButton(std::function<void()> onTap, QWidget *parent = nullptr);

    void setBusy(bool busy, Motion how = Motion::Animated);
    bool isBusy() const { return busy; }
    // The box as it is drawn now.
    QRectF boxRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString label() const;
    // The label's room and the row of mark and label, centred in the box.
    QRectF labelRect() const;
    void place();

    bool busy = false;
    // 0: the full-width box, 1: the busy circle.
    ValueAnimation shrink;
    GoogleG *mark;
    MiniLoader *spinner;
};
