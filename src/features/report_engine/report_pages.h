#pragma once
// A report cut into pages of a sheet, each a PNG image at 2.6 image pixels a logical pixel, ready
// for the PDF writer; and the whole report as one picture for chats. Layouts are plain document
// boxes, so both may run off the UI thread.

#include "report_doc.h"

#include "core/doc/png_file.h"
#include "core/paper/page_breaks.h"
#include "core/paper/sheet_size.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

struct BillHotel;

// Where the pages break: rows from and to, page by page.
QList<Paper::RowRange> reportPageRanges(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy);
// Rows are never split: a row or last page too tall for the paper stays on its page and is cut
// at the paper's edge. The pages are laid out once and painted several at a time, each kept in
// the fewest bytes that hold it exactly. Doc::DocError when a part cannot be measured or a page
// not encoded.
QList<Doc::PngRows> reportPageRows(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy);
// The same pages as PNG files.
QList<QByteArray> reportPages(const ReportDoc &doc, const Paper::SheetSize &sheet, const QDateTime &time,
    const BillHotel &hotel, const QString &printedBy);

struct ReportPicture {
    QByteArray png;
    // The report was longer than a picture may be and is cut there.
    bool cut = false;
};

// On standing A4, as tall as the report, at 2.2 image pixels a logical pixel.
ReportPicture reportPicture(const ReportDoc &doc, const QDateTime &time, const BillHotel &hotel,
    const QString &printedBy);

// The pages and the picture made on a worker, from copies: the screen's thread stays free while a
// long report is laid out and painted.
QCoro::Task<QList<QByteArray>> reportPagesOnWorker(
    ReportDoc doc, Paper::SheetSize sheet, QDateTime time, BillHotel hotel, QString printedBy);
// The pages as one PDF titled with the report's title, made on a worker.
QCoro::Task<QByteArray> reportPdfOnWorker(
    ReportDoc doc, Paper::SheetSize sheet, QDateTime time, BillHotel hotel, QString printedBy);
QCoro::Task<ReportPicture> reportPictureOnWorker(ReportDoc doc, QDateTime time, BillHotel hotel, QString printedBy);
