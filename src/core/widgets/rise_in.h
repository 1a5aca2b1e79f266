#pragma once
// A block of a page that fades in while rising 16 into place when the page opens, one place of
// the page's order after another. With motion reduced it shows in place at once.

#include "core/motion/animation.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QPainter;
class Timer;

class RiseIn final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds step{55};
    // Places after the twelfth start with it, so long lists appear at once.
    static constexpr int lastStaggered = 12;
    static constexpr std::chrono::milliseconds duration{600};
    static constexpr qreal rise = 16;

    // `delay`: extra time before the start (350 where a page lets a larger block settle first).
    RiseIn(QWidget *child, int index, std::chrono::milliseconds delay = std::chrono::milliseconds{0},
           QWidget *parent = nullptr);
    ~RiseIn() override;

    QWidget *child() const { return content; }
    // When this block starts, from its first showing.
    std::chrono::milliseconds startDelay() const;
    // 0 before the start, 1 in place.
    double progress() const { return motion.value(); }
    // A picture of the block stands in for it, which waits out of sight.
    bool standsIn() const { return pictured; }
    // The picture standing in while the block rises, none before or after.
    QSize pictureSize() const { return picture.deviceIndependentSize().toSize(); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void begin();
    // To the end at once.
    void land();
    // The real block in place of its picture.
    void reveal();
    void keepOutOfSight();
    // While rising, the picture reaches `rise` below the block, past its own rectangle: a sheet in
    // the nearest ancestor with that room draws it (see rise_in.cpp).
    class Sheet;
    void openSheet();
    void drawPicture(QPainter &painter, QPoint blockAt);
    QRect seenPart() const;

    QWidget *content;
    int index;
    std::chrono::milliseconds delay;
    std::unique_ptr<Timer> startTimer;
    ValueAnimation motion;
    // Of the block's child, only the part that can be seen: a block taller than the window
    // costs no more than a window of pixels while it rises.
    QPixmap picture;
    QRect picturedPart;
    bool scheduled = false;
    bool pictured = true;
    QPointer<Sheet> sheet;
};
