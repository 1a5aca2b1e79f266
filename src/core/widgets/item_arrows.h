#pragma once
// Where the arrow keys move the keyboard among items a view draws itself (a list's rows, a
// month's days): Left and Right to the item before or after, Up and Down to the nearest item in
// the row above or below, Home and End to the ends, Page Up and Page Down a view's height away.

#include <QRect>

#include <functional>
#include <optional>

class QKeyEvent;

struct ItemPlaces {
    int count = 0;
    // In the view's own coordinates.
    std::function<QRect(int)> place;
};

// The item `key` moves to from `current`; none when the key moves nothing (another key, or the
// end already reached).
std::optional<int> itemAfterKey(const QKeyEvent &key, int current, const ItemPlaces &items, int pageHeight);
