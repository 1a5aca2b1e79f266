#pragma once
// One entry of the command palette (Ctrl+K).

#include <QString>

#include <functional>
#include <optional>

namespace PaletteGroup {
constexpr int goTo = 0;
constexpr int actions = 1;
// Records found by the typed text; any other number is shown under it too.
constexpr int found = 2;
constexpr int guides = 3;
} // namespace PaletteGroup

struct PaletteItem {
    // The row's title, matched by the query.
    QString label;
    // A Material Icons name.
    QString icon;
    // Run when the entry is chosen.
    std::function<void()> action;
    int group = PaletteGroup::goTo;
    // A short key hint or a second line; matched by the query in the found group only.
    std::optional<QString> hint;
    // Further search words of both languages, separated by blanks; empty when none.
    QString keywords;
};
