#pragma once
// The one table-shaped document every printed report is made of: the day book, vouchers,
// statements, the account tabs, the reports' tables and the police register. Builders fill it;
// the report engine reads it to draw pages, a picture, files and a roll slip, and never changes it.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a row is drawn.
enum class RKind {
    row,     // an ordinary line
    group,   // heads a group: shaded and bold on paper, bold on the roll and in the workbook
    sub,     // a subtotal: semi-bold on paper
    total,   // ruled above and below on paper, a dashed line before it on the roll, bold
    opening, // an opening balance: bold on paper
};

struct RCell {
    // Shown on paper and on the roll, formatted by the builder.
    QString text;
    // The amount behind the text; read in a numeric column by the CSV file and the workbook.
    std::optional<double> number;
    // The date behind the text; wins over the number in files.
    std::optional<QDate> date;

    // A cell of text alone; t("") is the empty cell, which stands for a missing one.
    static RCell t(const QString &text) { return { text, std::nullopt, std::nullopt }; }
};

struct RCol {
    QString title;
    // The column's share of the page width, at least 1.
    int weight = 1;
    // Amounts: right-aligned, scaled down when too wide on paper, numbers in files.
    bool numeric = false;
    // In the spreadsheet's character units.
    double xlsxWidth = 12;
};

struct RRow {
    // One per column at most; a shorter row shows its missing cells empty.
    QList<RCell> cells;
    RKind kind = RKind::row;
    // Indent level of the label in the tree column.
    int depth = 0;
    // A small line about the row, shown with its label.
    QString note;
    // Void (a cancelled entry): grey and struck through on paper only.
    bool struck = false;
    // The roll's label instead of the tree column's text.
    std::optional<QString> rollLabel;

    // The cell of `column`, the empty cell past the row's end.
    RCell cell(int column) const { return column < cells.size() ? cells[column] : RCell::t({}); }
    // What the roll prints as the row's label: its roll label, else its tree cell's text.
    QString rollText(int tree) const { return rollLabel.value_or(cell(tree).text); }
};

struct ReportDoc {
    // The report's kind ("day", "tb", "stmt", "police"…): what the log records, never printed.
    QString key;
    QString title;
    QString subtitle;
    // What the report is about (a ledger's name); the log sends the subtitle when empty.
    QString subject;
    // Who the report is given to ("Given to …"): under the subtitle on every page and in the
    // workbook's title rows; nothing when empty.
    QString recipient;
    QList<RCol> cols;
    QList<RRow> rows;
    // Lines after the table: paper, roll and workbook.
    QStringList notes;
    // Built in Bengali: the Bengali type first and Bengali digits in the paper's foot.
    bool bn = false;
    // The column of the row labels: indented by depth, with the row's note.
    int tree = 0;
    // Columns printed on a roll beside the label, in order; empty: labels only.
    QList<int> rollCols;
    // The same for rolls of at most 32 letters; `rollCols` when none.
    std::optional<QList<int>> rollColsNarrow;
    // Further sheets of the workbook (no other output reads them).
    QList<ReportDoc> parts;
    // The second line of the WhatsApp statement message; the title when none.
    std::optional<QString> waTitle;

    QString logSubject() const { return subject.isEmpty() ? subtitle : subject; }
    bool isNumeric(int column) const { return column < cols.size() && cols[column].numeric; }
    // The tree column's text of a row as files write it: indented, the note after it in brackets.
    QString treeText(const RRow &row, int indentPerLevel) const;
};

// "Tollora - <hotel> - <title> - <subtitle>.<extension>" without the characters file systems
// refuse (\ / : * ? " < > |), the separators kept when a part is empty.
QString reportFileName(const ReportDoc &doc, const QString &hotelName, const QString &extension);
