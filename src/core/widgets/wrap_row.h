#pragma once
// A row that wraps: items side by side while they fit, the rest on the next run. Each item keeps its
// own width (at most the run's); a run is as tall as its tallest item. Its height follows its width.

#include <QLayout>
#include <QList>

class WrapRow final : public QLayout {
public:
    enum class Align {
        Start,
        End,
        // To both ends of the run; a run of one item holds it at the start when it is the first
        // item, else at the end (what moved under the others keeps to the end).
        Spread,
    };

    // `gap` between items of a run and, unless setRunGap says otherwise, between runs.
    explicit WrapRow(Align align = Align::Start, int gap = 10, QWidget *parent = nullptr);
    ~WrapRow() override;

    void setRunGap(int gap) { runGap = gap; }
    // Where an item sits in a run taller than itself: Qt::AlignVCenter (the default), Qt::AlignTop
    // or Qt::AlignBottom.
    void setItemAlignment(Qt::Alignment alignment) { vertical = alignment; }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Every item on one run.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (placing them when `apply`) and returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items;
    Align align;
    int gap;
    int runGap;
    Qt::Alignment vertical = Qt::AlignVCenter;
};
