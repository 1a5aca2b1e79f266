#pragma once
// The labels of the command palette's items and rows, in order.

#include "features/shell/command_palette/palette_filter.h"

#include <QStringList>

inline QStringList labelsOf(const QList<PaletteItem> &items)
{
    QStringList labels;
    for (const PaletteItem &item : items)
        labels << item.label;
    return labels;
}

inline QStringList labelsOf(const QList<PaletteRow> &rows)
{
    QStringList labels;
    for (const PaletteRow &row : rows)
        labels << row.item.label;
    return labels;
}
