#pragma once
// What the command palette lists for a query, and the small rules of its rows.

#include "core/palette/palette_item.h"

#include <QList>
#include <QString>

#include <functional>

struct Ctx;

// Builds items from the query (trimmed, lower-cased, never empty), such as a typed date.
using TypedItems = std::function<QList<PaletteItem>(const QString &query)>;

// Where a shown row's item came from, so a row can be found again when the late items arrive.
struct PaletteOrigin {
    enum Source { Typed, Given, Late };
    Source source = Given;
    int at = 0;
    bool operator==(const PaletteOrigin &) const = default;
};

struct PaletteRow {
    PaletteItem item;
    PaletteOrigin origin;
    // The first row, or one whose group differs from the row above, carries the group's heading.
    bool headed = false;
};

// The palette's query: the text as typed, trimmed and lower-cased.
QString paletteQuery(const QString &typedText);

// Whether an item is found by a non-empty query: its label or keywords contain it, and for a
// found record its hint too.
bool paletteMatches(const PaletteItem &item, const QString &query);

// The rows for `typedText`: without a query, the pages and actions in their order; with one, what
// `typed` makes of it, then every matching item of the given and late lists, guides last.
QList<PaletteRow> paletteRows(const QList<PaletteItem> &given, const QList<PaletteItem> &late,
                              const TypedItems &typed, const QString &typedText);

// The heading of a group; a group number beyond the four reads as found records.
QString paletteGroupLabel(const Ctx &ctx, int group);

// A hint of at most ten user-perceived characters is shown as a key cap, a longer one as a
// second line.
bool hintIsKeyCap(const QString &hint);

// The row an arrow key moves to, wrapping at both ends; 0 when nothing is listed.
int stepSelection(int selected, int rows, int step);
