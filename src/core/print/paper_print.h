#pragma once
// A paper document on the printer the user picks in the print dialog: each page image over a
// whole page of the paper (its size in millimetres, no margins), the pages once per copy, the job
// named as the document's file.

#include "core/paper/sheet_size.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

class ProviderContainer;

// True when the pages went to the printer, false when the dialog was cancelled (nothing to record
// or say). Raises std::runtime_error when they could not be printed or this build cannot print.
QCoro::Task<bool> printPaperPages(
    ProviderContainer &container, QList<QByteArray> pngPages, Paper::SheetSize sheet, int copies, QString jobName);
