#pragma once
// A day-book-shaped report in English or Bengali, of any length: groups of days with their
// entries (notes, a struck one, a subtotal) and a total, with its hotel; what the report engine's
// tests, the gallery and the benchmark lay out.

#include "features/bills/bill_hotel.h"
#include "features/report_engine/report_doc.h"

// `rows` entries at least, in groups of eight, each group headed and subtotalled, then the total.
ReportDoc sampleReport(bool bengali, int rows = 24);
BillHotel sampleReportHotel(bool bengali);
