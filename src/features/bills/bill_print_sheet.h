#pragma once
// "Print or send" of a saved bill: print it on paper or a roll with a live preview of what comes
// out, keep it as a PDF or picture, or send the guest a WhatsApp link to it. A plain header: it
// carries a QCoro task.

#include "bill.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

// Opens the sheet over `context`, on the "Send or keep" side when `send`; completes when it closes.
// A job still running then goes on to its end.
QCoro::Task<> openPrintSheet(ProviderContainer &container, QWidget *context, Bill bill, bool send = false);
