#pragma once
// LibreOffice Calc as a reader of the workbooks we write: run headless on a profile of its own
// that works every formula out again as the file opens, it writes each sheet as CSV the way it
// shows the cells, and those are held against the results and dates the file stores.

#include "core/print/xlsx_writer.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTemporaryDir;

using ShownSheet = QList<QStringList>;

// Whether soffice is on the path (tools/install-deps puts it there).
bool calcInstalled();
// Each sheet of the workbook at `path` as Calc shows it, in the workbook's order, its files
// made in `dir`; empty when Calc could not read it.
QList<ShownSheet> calcSheets(const QString &path, const QTemporaryDir &dir);
// One line for each formula whose result Calc works out otherwise than the sheet stores it, each
// date that Calc does not show as that day, and each sheet it does not show.
QStringList recalculationFaults(const QList<XlsxSheet> &sheets, const QList<ShownSheet> &shown);
