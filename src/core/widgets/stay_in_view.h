#pragma once
// A column as tall as its row that keeps its one child in view while the page scrolls: the
// child stays at the column's top until the view's top passes it, then follows the view's top
// (with a gap) down to the column's foot.

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;

class StayInView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 16;

    // Owns `child`.
    explicit StayInView(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return held; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    void followScrolling();
    void place();

    QWidget *held;
    QPointer<QAbstractScrollArea> followed;
};
