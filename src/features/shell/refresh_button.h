#pragma once
// The page header's refresh action on the desktop: a glass button on the band with a refresh
// icon, which while its wait runs (one turn at the least) shows a turning arc in the accent colour
// and ignores presses.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <qcoro/qcorotask.h>

#include <functional>

class RefreshButton final : public PaintedControl {
    Q_OBJECT
public:
    using Refresh = std::function<QCoro::Task<>()>;

    static constexpr qreal side = 40;
    static constexpr qreal radius = 12;
    static constexpr qreal iconSize = 20;
    static constexpr qreal spinnerSize = 20;
    static constexpr qreal stroke = 2.5;
    static constexpr std::chrono::milliseconds turn { 900 };

    explicit RefreshButton(Refresh refresh, QWidget *parent = nullptr);

    // Runs the refresh unless one is running; the spinner shows until its wait ends.
    void run();
    bool isBusy() const { return busy; }

    QSize sizeHint() const override { return { int(side), int(side) }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QCoro::Task<> runOnce(RefreshButton *button);
    void setBusy(bool busy);

    Refresh refresh;
    bool busy = false;
    LoopAnimation spin;
};
