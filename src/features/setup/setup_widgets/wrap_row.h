#pragma once
// A row that wraps: items side by side while they fit, the rest on the next line, `gap` apart in
// both directions. Each item keeps its own width (at most the line's); a line is as tall as its
// tallest item.

#include <QLayout>
#include <QList>

class WrapRow final : public QLayout {
public:
    enum class Align {
        Start,
        End,
        // To both ends of the line; a line of one item holds it at the start when it is the first
        // item, else at the end (what moved under the others keeps to the end).
        Spread,
    };

    explicit WrapRow(Align align = Align::Start, int gap = 10, QWidget *parent = nullptr);
    ~WrapRow() override;

    // Where an item sits in a line taller than itself: Qt::AlignVCenter (the default) or
    // Qt::AlignBottom.
    void setItemAlignment(Qt::Alignment alignment) { vertical = alignment; }
    // The lines the items took in the last layout, for tests.
    int lineCount() const { return lines; }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (placing them when `apply`) and returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items;
    Align align;
    int gap;
    Qt::Alignment vertical = Qt::AlignVCenter;
    mutable int lines = 0;
};
