#pragma once
// What leaves the report sheet: the paper a report prints on, and each kind of file made from it.

#include "report_doc.h"

#include "core/paper/sheet_size.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct BillHotel;

// What the sheet has chosen and who prints it, everything a page or a file is drawn from.
struct ReportPrint {
    ReportDoc doc;
    BillHotel const *hotel;
    QString printedBy;
    QDateTime time;
    // "a4", "a5" or "letter".
    QString paper = QStringLiteral("a4");
    bool landscape = false;

    Paper::SheetSize size() const;
};

// A paper's size by its code, A4 for any code not a paper sheet; turned when `landscape`.
Paper::SheetSize reportSheetSize(const QString &paper, bool landscape);

struct ReportFile {
    QByteArray bytes;
    QString contentType;
    QString name;
};

// `kind`: "xlsx", "csv", "picture" or "pdf" (one copy of the pages on the chosen paper).
ReportFile reportFile(const ReportPrint &print, const QString &kind);
