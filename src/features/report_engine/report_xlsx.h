#pragma once
// A report as a workbook for the accountant: a sheet for the report and one for each of its parts,
// headed by the hotel, the title and the subtitle, the column titles frozen in view.

#include "report_doc.h"

#include <QByteArray>

struct BillHotel;

QByteArray reportXlsx(const ReportDoc &doc, const BillHotel &hotel);
