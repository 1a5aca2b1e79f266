#pragma once
// The command palette (Ctrl+K): one search box over the window from which pages, actions, found
// records and guides are reached by keyboard alone.
//
//     co_await showCommandPalette(this, items, ledgerItems(), typedDates);
//
// A plain header (no Q_OBJECT here): it carries QCoro tasks.

#include "features/shell/command_palette/palette_filter.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// Items read while the palette is open, such as the ledgers; they join the list when they come.
using LatePaletteItems = QCoro::Task<QList<PaletteItem>>;

// Opens the palette over the window of `context` and completes when it closes. A chosen item's
// action runs once the palette has closed, so a window it opens stands over the page.
QCoro::Task<> showCommandPalette(QWidget *context, QList<PaletteItem> items,
                                 std::optional<LatePaletteItems> more = std::nullopt, TypedItems typed = {});
