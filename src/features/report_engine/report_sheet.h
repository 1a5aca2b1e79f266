#pragma once
// "Print or send" of any report: print it on paper or a thermal roll with a live preview of what
// comes out, keep or share it as Excel, PDF, CSV or a picture, or send a guest's ledger statement
// as a link on WhatsApp; each print and file recorded on the source's log (else the accounts
// service's). A plain header: it carries a QCoro task.

#include "report_source.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

// Opens the sheet over `context`, on the "Send or keep" side when `send`; completes when it closes.
// A job still running then goes on to its end.
QCoro::Task<> openReportSheet(ProviderContainer &container, QWidget *context, ReportSource source, bool send = false);
