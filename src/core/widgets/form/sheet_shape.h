#pragma once
// A panel frame that stands again as a bottom sheet or a window around the same body and controls
// when the window is narrowed or widened across the sheet width while the panel is open. The
// frame rebuilds its own chrome; a body laid out for one shape is told, to lay itself out again.
// Only a frame whose body is the same in both shapes, or is told, follows the width: any other
// keeps the shape it opened in.

#include <functional>
#include <vector>

class SheetShape {
public:
    bool isSheet() const { return sheet; }
    bool followsWidth() const { return bodyFitsBoth || !listeners.empty(); }
    // Rebuilds the frame's chrome for a sheet or a window; the body, its controls and what they
    // hold stay, and the listeners are told.
    void setSheet(bool sheet);
    // Told after each change of shape.
    void onReshaped(std::function<void(bool sheet)> told) { listeners.push_back(std::move(told)); }

protected:
    SheetShape(bool sheet, bool bodyFitsBoth)
        : sheet(sheet)
        , bodyFitsBoth(bodyFitsBoth)
    { }
    ~SheetShape() = default;

    virtual void rebuildChrome() = 0;

private:
    bool sheet;
    bool bodyFitsBoth;
    std::vector<std::function<void(bool)>> listeners;
};
