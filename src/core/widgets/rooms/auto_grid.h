#pragma once
// A layout of equal columns: as many cells of at least the minimum width as fit the width (or a
// fixed count), every cell exactly as wide, each child as tall as it asks, the same gap across and
// down. Its height follows its width.

#include "core/layout/heights_by_width.h"

#include <QLayout>
#include <QList>

#include <optional>
#include <utility>

class AutoGrid final : public QLayout {
    Q_OBJECT
public:
    static constexpr int maxColumns = 99;

    // The gap is the layout's spacing.
    AutoGrid(qreal minCellWidth, int gap, std::optional<int> columns = {}, QWidget *parent = nullptr);
    ~AutoGrid() override;

    // The column count at `width`: `columns` when given, else as many minimum cells as fit,
    // kept within 1 and 99.
    static int columnsFor(qreal width, qreal minCellWidth, qreal gap, std::optional<int> columns);
    static qreal cellWidthFor(qreal width, int columns, qreal gap);
    // The left and right edges of a column from the grid's left: fractional cells land on whole
    // pixels without the rounding piling up along the row.
    static std::pair<int, int> columnEdges(int column, qreal cell, int gap);

    void setColumns(std::optional<int> columns);
    int columnsAt(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;
    void setSpacing(int gap) override;
    int spacing() const override { return gap; }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    // Places the children in `area` (or only measures); returns the height they take.
    int arrange(const QRect &area, bool place) const;

    QList<QLayoutItem *> items;
    qreal minCellWidth;
    int gap;
    std::optional<int> columns;
    // Layouts ask for the height at the same few widths many times over.
    mutable HeightsByWidth measured;
};
