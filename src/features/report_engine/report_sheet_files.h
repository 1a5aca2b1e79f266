#pragma once
// What leaves the report sheet: the paper a report prints on, each kind of file made from it, the
// roll slip, the print itself and the message that carries a statement's link. Nothing here
// holds a window, so a job goes on after its sheet closed.

#include "report_doc.h"

#include "core/paper/sheet_size.h"
#include "core/print/roll_printer.h"
#include "features/bills/bill_hotel.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;

// What the sheet has chosen and who prints it, everything a page, a slip or a file is drawn from.
struct ReportPrint {
    // In the print's language; what paper and files carry.
    ReportDoc doc;
    // In English; what a roll carries.
    ReportDoc docEn;
    BillHotel hotel;
    QString printedBy;
    QDateTime time;
    // "a4", "a5", "letter", or the rolls "r80" and "r58".
    QString paper = QStringLiteral("a4");
    bool landscape = false;
    int copies = 1;
    // Of the 3-inch roll: 48 or 42.
    int rollLetters = 48;

    bool roll() const;
    // The paper sheet; A4 standing for a roll.
    Paper::SheetSize size() const;
    // Letters a line of the roll chosen: 32 on the 2-inch one.
    int rollWidth() const;
};

// A paper's size by its code, A4 for any code not a paper sheet; turned when `landscape`.
Paper::SheetSize reportSheetSize(const QString &paper, bool landscape);

struct ReportFile {
    QByteArray bytes;
    QString contentType;
    QString name;
    // A picture of a report longer than a picture may be, cut there.
    bool cut = false;
};

// `kind`: "xlsx", "csv", "picture" or "pdf" (one copy of the pages on the chosen paper, A4
// standing for a roll), always from the print's language. Pages and pictures are made on a worker.
QCoro::Task<ReportFile> reportFile(ReportPrint print, QString kind);

// The English slip on the chosen roll.
QByteArray reportRollBytes(const ReportPrint &print);

// A roll slip once per copy to `printer`, or the pages through the print dialog with the copies
// one after another. False when the print dialog was cancelled or no roll printer was given:
// nothing went out.
QCoro::Task<bool> printReport(ProviderContainer &container, ReportPrint print, std::optional<RollPrinter> printer);

// "*Hotel*", the report's WhatsApp title, and "Your statement: " with the link, in `language`
// ("en" or "bn") whatever the screen's language.
QString statementMessage(const ReportPrint &print, const QString &language, const QString &url);
