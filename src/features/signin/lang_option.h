/*
 * Declares an option whose look follows one animated value. The tap callback is passed on as
 * given, and choose() is what moves the look, so the owner must call it when the choice changes.
 */
#pragma once
// One language of the language pill: filled when chosen, clear otherwise, blending over 250 ms.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

class LangOption final : public PaintedControl {
    Q_OBJECT
public:
    // Also sets the corners: a radius of 32 / 2 = 16 makes the ends half circles.
    static constexpr qreal height = 32;
    static constexpr qreal padding = 12;
    static constexpr qreal textSize = 13;
    static constexpr std::chrono::milliseconds blend { 250 };

    LangOption(const QString &label, bool onDark, std::function<void()> onTap, QWidget *parent = nullptr);

    void choose(bool chosen, Motion how);
    QString label() const { return text; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return text; }
    QColor focusRingColor() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString text;
    bool onDark;
    // 0 clear, 1 filled.
    ValueAnimation fill;
};
