#pragma once
// One choice of the history's staff filter, on the page band: filled white with a blue label
// when chosen, else a translucent white pill with a faint outline.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

class StaffChip final : public PaintedControl {
public:
    static constexpr int height = 40;
    static constexpr std::chrono::milliseconds fillDuration { 200 };

    StaffChip(const QString &label, std::function<void()> onPick, QWidget *parent = nullptr);

    QString label() const { return text; }
    void setLabel(const QString &label);
    void setChosen(bool chosen, Motion how);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return text; }
    QColor focusRingColor() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString text;
    ValueAnimation fill;
};
