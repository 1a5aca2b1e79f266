#pragma once
// The parts of a document's view that its pages are cut by, recorded under a key while the view is
// made: "tableHead", "foot", "tail" and "row" followed by each row's index.

#include "core/doc/doc_box.h"
#include "core/doc/offscreen.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Paper {

struct PaperMarks {
    QHash<QString, Doc::BoxRef> boxes;

    // Records `box` under `key` and hands it back, so a view can mark a part where it makes it.
    Doc::BoxPtr mark(const QString &key, Doc::BoxPtr box);

    Doc::BoxRef tableHead() const { return boxes.value(QStringLiteral("tableHead")); }
    Doc::BoxRef foot() const { return boxes.value(QStringLiteral("foot")); }
    Doc::BoxRef tail() const { return boxes.value(QStringLiteral("tail")); }
    Doc::BoxRef row(int index) const { return boxes.value(rowKey(index)); }

    static QString rowKey(int index) { return QStringLiteral("row") + QString::number(index); }
};

// A measured table-shaped document: its table head, foot and tail, its rows' heights in row
// order, and where the table ends (the last row's bottom, or the head's without rows).
struct MeasuredTable {
    Doc::Span tableHead;
    Doc::Span foot;
    Doc::Span tail;
    QList<double> rowHeights;
    double tableEnd = 0;
};

// Reads the marked parts of `layout`; Doc::DocError when one of them was not laid out in it.
MeasuredTable measureTable(const Doc::Offscreen &layout, const PaperMarks &marks, int rows);

} // namespace Paper
