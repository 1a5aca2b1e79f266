#pragma once
// A dues reminder on WhatsApp for one party. With the accounts right and a ledger, the message
// carries a link to the party's statement, made on the spot as a PDF and uploaded; otherwise it
// lists the unpaid bills. The service is told it went out. The wait card shows until the
// message is ready and is closed on every way out.

#include "features/reports/reports_api/rep_records.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

// Runs to its end even when `screen` goes: from then on it shows nothing, and once gone before
// the message is made it sends nothing. Never throws: the outcome is a toast.
QCoro::Task<> remindOnWhatsApp(ProviderContainer &container, QWidget *screen, RepDueRow party);
