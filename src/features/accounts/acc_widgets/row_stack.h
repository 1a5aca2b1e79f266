#pragma once
// The rows of a painted list stacked top to bottom, each its own height, some taking a tap: where
// each stands, which one a height falls in, and each tappable row's place in the order the arrow
// keys reach them.

#include <QRect>

#include <functional>
#include <vector>

// Rows made only when first drawn or asked for: a list of thousands of lines. Each row's height
// and whether it takes a tap are known without making it.
template <class Row> struct LazyRows {
    int count = 0;
    std::function<int(int)> height;
    std::function<bool(int)> tappable;
    std::function<Row(int)> make;
};

class RowStack {
public:
    void measure(int count, const std::function<int(int)> &heightOf, const std::function<bool(int)> &tappableAt);

    int count() const { return int(tops.size()) - 1; }
    int height() const { return tops.back(); }
    QRect rect(int row, int width) const;
    // The row at `y`, held within the rows.
    int rowAt(int y) const;

    int tappableCount() const { return int(taps.size()); }
    int tappableRow(int press) const { return taps[size_t(press)]; }
    // The row's place among the tappable ones; -1 when it takes no tap.
    int pressOf(int row) const { return pressIndex[size_t(row)]; }

private:
    // Where each row starts, and one past the last.
    std::vector<int> tops { 0 };
    std::vector<int> taps;
    std::vector<int> pressIndex;
};
