#pragma once
// A report drawn as printed paper: the hotel and the title on the first page (a one-line head on
// later ones), who it is given to under the subtitle of every page, the column headings, the page's rows, the notes on the last page and a foot with
// who printed it, when, the page number and the wordmark. The sheet's preview, the picture and
// every page image are this one view.

#include "report_doc.h"

#include "core/doc/doc_box.h"
#include "core/paper/paper_marks.h"
#include "core/paper/paper_slice.h"
#include "core/paper/sheet_size.h"

#include <QDateTime>

struct BillHotel;

// Which rows a page shows and where it stands: the first page carries the head, the last the notes.
using ReportSlice = Paper::PaperSlice;
// The laid-out parts of a view by key: "head", "recipient", "tableHead", "row" and each row's
// index in the whole report, "tail" and "foot".
using ReportMarks = Paper::PaperMarks;

// How wide each column is set and at what size of type, worked out once per report and sheet:
// each column's share is by its weight, but one narrower than its longest word (a heading, an ID
// number, a name) takes the room it needs from the columns that can spare it; when they cannot,
// its type is set smaller, so no word is ever cut inside.
struct ReportColumnFit {
    QList<qreal> widths;
    // 1, or less for a column whose longest word only fits smaller.
    QList<qreal> scales;

    static ReportColumnFit of(const ReportDoc &doc, const Paper::SheetSize &sheet);
};

struct ReportPaperView {
    const ReportDoc &doc;
    const BillHotel &hotel;
    // "" when nobody is signed in.
    QString printedBy;
    QDateTime time;
    Paper::SheetSize sheet;
    ReportSlice slice = ReportSlice::whole();
    // As high as the paper with the foot at its bottom; else as high as its content.
    bool fixed = false;
    // Where the view records its parts; none when nothing is measured.
    ReportMarks *marks = nullptr;
    // The columns as worked out for the whole report; none: worked out for this view.
    const ReportColumnFit *columns = nullptr;

    // The view's boxes, laid out by the caller at the sheet's width.
    Doc::BoxPtr box() const;
    // The foot's words before the wordmark: who printed it, when, and the page of how many.
    QString footText() const;
};
