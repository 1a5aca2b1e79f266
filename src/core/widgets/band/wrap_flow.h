#pragma once
// A layout that places its items left to right at their own sizes and wraps onto a new run when the
// next one does not fit; an item wider than the whole width is narrowed to it. Its height follows
// its width.

#include <QLayout>
#include <QList>

class WrapFlow final : public QLayout {
    Q_OBJECT
public:
    // `gap` between items of a run, `runGap` between runs.
    WrapFlow(int gap, int runGap, QWidget *parent = nullptr);
    ~WrapFlow() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Every item on one run.
    QSize sizeHint() const override;
    // As narrow as the widest item allows, as tall as one run.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `area` (or only measures); returns the height they take.
    int arrange(const QRect &area, bool place) const;

    QList<QLayoutItem *> items;
    int gap;
    int runGap;
};
