#pragma once
// A page arriving on top of another, or leaving to show the one below, drawn as two pictures
// taken once: the real pages stay hidden until the move ends, so nothing is laid out or painted
// twice while it runs and no opacity effect is nested in another.

#include "core/motion/animation.h"
#include "core/routing/route.h"

#include <QPixmap>
#include <QWidget>

class PageMove final : public QWidget {
    Q_OBJECT
public:
    enum class Direction { In, Out };

    explicit PageMove(QWidget *parent);

    // `moving` comes in over `still` (In), or leaves it (Out); `done` runs when the move ends,
    // also when it is cut short.
    void start(QPixmap still, QPixmap moving, Direction direction, const PageTransition &transition,
        std::function<void()> done);
    // To the end at once.
    void finish() { progress.finish(); }
    bool isRunning() const { return progress.isRunning(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // How much of the moving page shows, by the curve: 0 to 1 coming in, 1 to 0 leaving.
    double presence() const;
    void end();

    ValueAnimation progress;
    QPixmap stillPicture, movingPicture;
    Direction direction = Direction::In;
    PageTransition transition;
    std::function<void()> done;
};
