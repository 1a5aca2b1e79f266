#pragma once
// A number that counts up from 0 to its value over 900 ms, or shows the value at once when
// motion is reduced. A new value runs on from the number shown.

#include "core/motion/animation.h"
#include "core/theme/theme.h"

#include <QWidget>

#include <functional>

class CountUp final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds standardDuration{900};
    // The text of the number shown; a null text falls back to plain rounded digits.
    using Format = std::function<QString(double)>;

    CountUp(int value, TextRole style, Format format = {}, std::chrono::milliseconds duration = standardDuration,
            QWidget *parent = nullptr);

    void setValue(int value, Motion how = Motion::Animated);
    int value() const { return target; }
    // What is shown now.
    QString text() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString textOf(double number) const;
    Motion motionNow(Motion how) const;

    int target;
    TextRole style;
    Format format;
    std::chrono::milliseconds duration;
    ValueAnimation count;
    bool started = false;
};
