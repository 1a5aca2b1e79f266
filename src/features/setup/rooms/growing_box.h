#pragma once
// Holds one view and, when another takes its place, moves its own height from the old view's to
// the new one's over a short run, so what stands below slides rather than jumps. Idle, it is as
// tall as its view. With motion reduced the height changes at once.

#include "core/motion/animation.h"

#include <QWidget>

class GrowingBox final : public QWidget {
public:
    explicit GrowingBox(std::chrono::milliseconds duration, QWidget *parent = nullptr);

    QWidget *content() const { return view; }
    // Owns `content`; the old view is deleted at once.
    void setContent(QWidget *content, Motion how);
    bool isGrowing() const { return growth.isRunning(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int contentHeight() const;
    void place();

    std::chrono::milliseconds duration;
    QWidget *view = nullptr;
    int fromHeight = 0;
    ValueAnimation growth;
};
