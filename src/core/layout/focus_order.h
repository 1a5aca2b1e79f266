#pragma once
// Tab follows reading order. Qt chains focus in the order widgets join their window, so a part
// built again later (a header reworded for another language, a button made afresh) would be
// reached last wherever it stands. Here Tab walks the controls in the order their layouts place
// them: each widget's children in its layout's order, then those outside any layout.

#include <QList>

class QRect;
class QWidget;

// A view that paints many controls and walks the keyboard through them itself: Tab steps through
// a floor of room tiles before it goes on past the view; a list or a month is one stop, its items
// walked by the arrows.
class ItemFocus {
public:
    virtual ~ItemFocus() = default;
    virtual bool tabWalksItems() const { return true; }
    // Moves to the next (or previous) item; false past the last (or before the first), where Tab
    // leaves the view. Focus coming in by Tab lands on the first item, by Shift+Tab on the last.
    virtual bool stepFocus(bool next) = 0;
    // Where the item the keyboard is on stands, in the view's own coordinates.
    virtual QRect focusedRect() const = 0;
};

// Once for the program: Tab and Shift+Tab move in reading order within the window, or within the
// region in front marked by keepTabWithin. A text box that takes Tab for itself keeps it.
void followReadingOrder();
// Tab goes round the controls under `scope` and never out of it (a panel over the page), also
// from focus left outside it; `keep` false lets Tab go again (the panel is leaving).
void keepTabWithin(QWidget *scope, bool keep = true);
// Focuses the control after (or before) `current` under `scope` in reading order, round the end;
// false when `scope` holds none. From a widget that is no stop (it takes focus by a click or in
// code only) Tab goes to the first stop inside or after it.
bool focusInReadingOrder(QWidget *scope, QWidget *current, bool next);
// The stops after `current` in reading order, up to the end of its scope.
QList<QWidget *> stopsAfter(QWidget *current);
// Each scroll view around `target` scrolls it into sight; of a view walking its own items, the
// item the keyboard is on.
void bringIntoSight(QWidget *target);
