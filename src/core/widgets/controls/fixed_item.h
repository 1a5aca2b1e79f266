#pragma once
// The room of a painted part of a fixed size, taken as a widget of that fixed size would take it:
// centred in what its layout gives it unless aligned to a side, the layout's spacing beside it,
// and no room at all while hidden. Whoever changes its size or shows it invalidates the layout.

#include <QLayoutItem>

class FixedItem final : public QLayoutItem {
public:
    explicit FixedItem(QSize size, Qt::Alignment align = {});

    void setSize(QSize size) { side = size; }
    QSize size() const { return side; }
    void setShown(bool shown) { visible = shown; }
    bool isShown() const { return visible; }

    QSize sizeHint() const override { return visible ? side : QSize(0, 0); }
    QSize minimumSize() const override { return sizeHint(); }
    // Hidden, it bounds nothing: layouts skip only hidden widgets when they bound.
    QSize maximumSize() const override { return visible ? side : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return !visible; }
    QRect geometry() const override { return area; }
    void setGeometry(const QRect &room) override;

private:
    QSize side;
    bool visible = true;
    QRect area;
};
