#pragma once
// A report on a thermal roll, always from the English document: the hotel, the title, a label
// column with the roll's number columns beside it, the notes and who printed it, as ESC/POS
// bytes and the lines the roll preview draws.

#include "report_doc.h"

#include "core/print/thermal.h"

#include <QByteArray>
#include <QDateTime>

struct BillHotel;

struct ReportRoll {
    QByteArray bytes;
    RollLines lines;
};

// The letters of the label and of each number column on a roll of `letters` letters a line.
struct RollColumns {
    QList<int> numbers;
    QList<int> widths;
    int label = 0;
};

// `letters`: 32 on the 2-inch roll, 42 or 48 on the 3-inch one. The number columns start 14
// letters wide (12 from three columns, 11 on a 2-inch roll) and widen to their longest cell
// while the label keeps its smallest width (14, 10 on a 2-inch roll); columns that leave the
// label no room at all share what is left beside its smallest width.
RollColumns rollColumns(const ReportDoc &doc, int letters);

ReportRoll reportRoll(const ReportDoc &doc, const QDateTime &time, const BillHotel &hotel, const QString &printedBy,
    int letters);

// The runs of words a roll would print as "?" (Bengali words, say), each once in the order met:
// in the hotel's name and address and in the rows' labels and notes.
QStringList rollMisses(const ReportDoc &doc, const BillHotel &hotel);
