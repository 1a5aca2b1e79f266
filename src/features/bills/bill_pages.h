#pragma once
// A paper bill as it leaves the program: page images (PNG) for a PDF, the print window or a
// share, and one picture of the whole bill. A bill a little too long for one page is drawn
// smaller to stay on it; a longer one is cut into pages between rows.

#include "bill_doc.h"
#include "bill_paper_view.h"
#include "core/paper/paper_slice.h"
#include "core/paper/sheet_size.h"

#include <QByteArray>
#include <QList>

#include <qcoro/qcorotask.h>

// One page of a paper bill: its part of the bill, and how much larger a paper it is laid out on
// (1 to 2.5) to be painted back at the sheet's size.
struct BillPage {
    Paper::PaperSlice slice;
    qreal scale = 1;
    bool operator==(const BillPage &) const = default;
};

// Where the pages of the bill break and their scales: the whole bill on one page at the first of
// 1.0 to 1.5 it fits at, else cut between rows, each page at the first scale its rows fit at.
QList<BillPage> billPagePlan(const BillDoc &doc, const Paper::SheetSize &sheet);

// The view of one planned page, for print.
BillPaperView billPageView(const BillDoc &doc, const Paper::SheetSize &sheet, const BillPage &page);

// Every page as a PNG of the sheet at 2.6 pixels a logical pixel, in page order, laid out and
// painted on a worker. Doc::DocError when a part that pages are cut by was not laid out.
QCoro::Task<QList<QByteArray>> billPages(BillDoc doc, Paper::SheetSize sheet);

// The whole bill as one PNG, the sheet's width at 2.2 pixels a logical pixel, as tall as the bill;
// made on a worker.
QCoro::Task<QByteArray> billPicture(BillDoc doc, Paper::SheetSize sheet);
