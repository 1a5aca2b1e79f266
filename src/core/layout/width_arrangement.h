#pragma once
// The layout of a view that places its own items in rows by its width (a floor of tiles, the
// rooms to clean): heights measured once per width, the items placed again only at a new width.

#include "core/layout/heights_by_width.h"

#include <functional>
#include <utility>

class WidthArrangement {
public:
    // `arrange(width, place)` places the items at `width` (or only measures) and returns the
    // height they take.
    explicit WidthArrangement(std::function<int(int width, bool place)> arrange)
        : arrange(std::move(arrange))
    { }

    int heightAt(int width) const
    {
        if (const std::optional<int> known = measured.find(width))
            return *known;
        const int height = arrange(width, false);
        measured.keep(width, height);
        return height;
    }

    // Places the items unless they stand at `width` already; true when it placed them.
    bool placeAt(int width) const
    {
        if (placedWidth == width)
            return false;
        placedWidth = width;
        arrange(width, true);
        return true;
    }

    // The items changed their sizes: every measure goes.
    void forget()
    {
        measured.clear();
        placedWidth = -1;
    }

private:
    std::function<int(int, bool)> arrange;
    mutable HeightsByWidth measured;
    mutable int placedWidth = -1;
};
