#pragma once
// Heights measured at a few widths. Layouts ask a height-for-width item at several widths in
// turn (a scroll view with and without its bar, a row sharing out its room), so a single kept
// width is measured afresh at every turn.

#include <array>
#include <optional>

class HeightsByWidth {
public:
    static constexpr int kept = 4;

    std::optional<int> find(int width) const
    {
        for (const Entry &entry : entries)
            if (entry.width == width)
                return entry.height;
        return std::nullopt;
    }

    // The oldest width makes room for a new one.
    void keep(int width, int height)
    {
        entries[next] = { width, height };
        next = (next + 1) % kept;
    }

    void clear() { *this = {}; }

private:
    struct Entry {
        int width = -1;
        int height = 0;
    };
    std::array<Entry, kept> entries {};
    int next = 0;
};
