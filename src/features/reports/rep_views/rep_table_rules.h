#pragma once
// The measures of a report table on screen: the card's columns and the phone's blocks.

#include "features/reports/rep_table/rep_table.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <optional>

namespace RepTableRules {

constexpr qreal gap = 12;
constexpr qreal side = 18;
constexpr qreal perFlex = 70;
constexpr qreal leastFlexPart = 140;
constexpr qreal phoneMainWidth = 140;

// A column's share of the free width; 0 counts as 1.
int flexOf(const RepCol &col);
// The fixed widths, the gaps, both sides, and 70 for each share (never less than 140 in all).
qreal minWidth(const QList<RepCol> &cols);
// The width of each column in a table `width` wide: fixed ones exact, the others sharing the rest.
QList<qreal> columnWidths(const QList<RepCol> &cols, qreal width);
// The 2nd, 4th, 6th… row (`index` from 0) is shaded.
inline bool shaded(int index) { return index % 2 == 1; }
// The column that names a row: its first for a link row, else the table's main one.
int specialColumn(const RepTable &table, const RepRow &row);

struct Back {
    QString label;
    std::function<void()> action;
};
// The crumb before the last when there are two or more and it has an action; else `fallback`.
Back phoneBack(const RepTable &table, const Back &fallback);
// The first column shown at the right of a phone block; none when no column is.
std::optional<int> phoneMainColumn(const RepTable &table);
// The row's sub text, then each phone "sub" column but the main one whose cell is not empty as
// its title and the cell, joined by " · ".
QString phoneSecondLine(const RepTable &table, const RepRow &row);
// The phone's head line: the main column's title, then the title of the value at the right when
// a column is placed there.
QStringList phoneHeadWords(const RepTable &table);
// Wider when a row taps, so the title stands over the values rather than the chevrons.
qreal phoneHeadInset(const RepTable &table);
// What the table shows on screen alike: its texts, columns, rows and which of them act, not the
// actions themselves.
bool sameOnScreen(const RepTable &a, const RepTable &b);
// The cell's text; empty past the row's cells.
QString cellText(const QList<RCell> &cells, int column);

} // namespace RepTableRules
