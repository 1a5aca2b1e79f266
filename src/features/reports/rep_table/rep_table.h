#pragma once
// The one table shape of every report: its columns, rows, totals and notes, already worded in a
// language. The table views draw it, `doc` turns it into the report engine's document for
// paper, files and rolls, and repSource (rep_source.h) hands its builder to the print sheet.
// Tables are values built afresh whenever a screen or a print needs them; the few views a
// table offers (an extra under it, a reminder under a row) are makers that only a table view
// calls when it draws, so neither a print nor a test builds a widget.

#include "features/report_engine/report_doc.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct Ctx;

// Makes a view inside `parent`, when a table view draws.
using RepView = std::function<QWidget *(QWidget *parent)>;

// A choice among the tables of one report, keyed for tests and screen readers; the one shown
// has no action.
struct RepChip {
    QString label;
    QString key;
    std::function<void()> action;
};

// Where a column goes on a phone.
enum class Ph {
    none, // not shown
    main, // the one bold value at the right of the row
    sub,  // in the row's second line, as its title, a blank and the value
};

struct RepCol {
    QString title;
    // Fixed, in logical pixels; none makes the column share the rest by `flex`.
    std::optional<qreal> width;
    // 0 counts as 1.
    int flex = 1;
    // Figures, aligned right.
    bool numeric = false;
    Ph ph = Ph::none;
    // In the spreadsheet's characters.
    qreal sheetWidth = 12;
};

enum class TagTone { amber, blue, green, muted, red };

// A coloured word after a row's main cell.
struct RepTag {
    QString text;
    TagTone tone = TagTone::muted;
};

struct RepRow {
    // One per column; missing trailing cells show empty.
    QList<RCell> cells;
    // A small second line under the main cell.
    QString sub;
    QList<RepTag> tags;
    // Opens a deeper table, a booking, a bill or a history; none leaves the row inert.
    std::function<void()> onTap;
    // Its view key is "rep-row-" and the id.
    std::optional<QString> id;
    // Its text in the first column, in the link colour; never printed.
    bool link = false;
    // A reminder button under the main cell.
    RepView remind;
    // Drawn in the muted ink.
    bool muted = false;
    // Printed on a roll instead of the main cell.
    std::optional<QString> rollText;
};

// One step of the trail down to a table; the last is the table itself.
struct RepCrumb {
    QString label;
    std::function<void()> action;
};

struct RepTable {
    // What the print and file log records: "work", "dues", "money", "filled", "dash"…
    QString key;
    QString title;
    // As a rule the period in words.
    QString subtitle;
    // A hint under the table; the printed document's one note.
    QString note;
    QList<RepCrumb> crumbs;
    QList<RepCol> cols;
    QList<RepRow> rows;
    std::optional<QList<RCell>> totals;
    // Under the note, on screen only.
    RepView extra;
    // What the print is about; the subtitle when none.
    std::optional<QString> subject;
    // Beside the main column on rolls of more than 32 letters, and of 32 or fewer.
    QList<int> rollCols;
    QList<int> narrowCols;
    // Instead of rows when there are none; none: "Nothing in this time."
    std::optional<QString> empty;
    // The column that names each row.
    int main = 0;

    // The printed document of the table, in the language of `ctx`.
    ReportDoc doc(const Ctx &ctx) const;
};

// A column's share of the printed width: a fixed width by tens held to 4–30, a flexible one
// 18 for each share.
int printedWeight(const RepCol &col);
