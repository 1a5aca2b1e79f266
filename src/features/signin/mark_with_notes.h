#pragma once
// The swinging mark ringed by glass notes.

#include <QSizeF>
#include <QWidget>

#include <memory>

class MarkWithNotes final : public QWidget {
    Q_OBJECT
public:
    // `box` is the largest size it may take.
    MarkWithNotes(QSizeF box, bool compact, QWidget *parent = nullptr);

    // The ringed mark for a box of at least 200 × 200, else none.
    static std::unique_ptr<MarkWithNotes> ring(QSizeF box);
    // The preferred mark size for a box.
    static double markFor(QSizeF box, bool compact);
};
