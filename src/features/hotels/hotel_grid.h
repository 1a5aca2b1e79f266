#pragma once
// The chooser's cards in equal columns: three from 1000 pixels of width, two from 620, else one,
// 14 apart across and down.

#include <QList>
#include <QMargins>
#include <QWidget>

class AutoGrid;

class HotelGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 14;
    static constexpr int threeFrom = 1000;
    static constexpr int twoFrom = 620;

    static int columnsFor(int width);

    explicit HotelGrid(QWidget *parent = nullptr);

    // Space around the cards that belongs to the grid, so their shadows are painted in it.
    void setRoom(const QMargins &room);

    // Shows `cells` in this order; the cells shown before and not listed now are deleted.
    void setCells(const QList<QWidget *> &cells);
    QList<QWidget *> cells() const { return shown; }
    int columns() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The column count at the grid's `width`, room included.
    int columnsAt(int width) const;

    // The cells lie in a box of their own, so the columns are set before the layout places them.
    QWidget *box;
    AutoGrid *grid;
    QMargins room;
    QList<QWidget *> shown;
};
