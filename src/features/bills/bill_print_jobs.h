#pragma once
// What the print sheet does with a saved bill, apart from its screen: the first print choice of
// an opening, the bill as a file, printing it on paper or a roll, recording the print, and which
// share link to show. Nothing here holds a window, so a job goes on after its sheet closed.

#include "bill.h"
#include "bill_hotel.h"
#include "bill_settings.h"
#include "core/print/roll_printer.h"
#include "print_choice.h"

#include <QByteArray>
#include <qcoro/qcorotask.h>

#include <optional>

class BillApi;
class ProviderContainer;
struct Ctx;

// The bill as it prints in one job: the choice, the hotel's facts and who prints it.
struct BillPrint {
    Bill bill;
    BillHotel hotel;
    QString printedBy;
    PrintChoice choice;
};

struct BillFile {
    QByteArray bytes;
    QString mimeType;
    QString name;
};

// The settings' paper, copies, language and roll letters (else A5, 1, the bill's own language
// and 48), standing, 100 × 150 mm; a cancellation charge starts on A5 rather than on a roll.
PrintChoice firstPrintChoice(const std::optional<BillSettings> &settings, const Bill &bill);

// Letters a line of the roll chosen: 32 on 58 mm.
int rollLettersOf(const PrintChoice &choice);

// `ext` "pdf" or "png".
QString billSheetFileName(const BillPrint &print, const QString &ext);
// `kind` "pdf" (one copy) or "picture"; a roll choice gives an A5 standing file.
QCoro::Task<BillFile> billFile(BillPrint print, QString kind);

// Paper through the print dialog (the copies as pages), or the roll's bytes once per copy, one
// after the other, stopping at the first failure (RollError). False when the dialog was
// cancelled: nothing went out.
QCoro::Task<bool> printBill(ProviderContainer &container, BillPrint print, std::optional<RollPrinter> printer);

// Records a print that went out; the failure's words when the record failed (the print stands).
QCoro::Task<std::optional<QString>> recordPrint(std::shared_ptr<BillApi> api, BillPrint print, Ctx words);

// The link the sheet shows: the bill's as the service has it, unless the sheet made a newer one.
std::optional<ShareLink> shownLink(const std::optional<ShareLink> &billLink, const std::optional<ShareLink> &madeHere);
// The link after the guest's chat opened with it: sent now, working, not opened or stopped.
ShareLink sentLink(const ShareLink &link, const QDateTime &now);
