#pragma once
// month.workbook.60: a 60-room hotel's month (about 1,900 night rows, 450 bookings, 350 bills, 700
// payments, 200 expenses, 450 guests and 80 dues) made into the bytes of its workbook on the UI
// thread, in milliseconds; `.120`, the same month of twice the rows; and their ratio, which stays
// near 2 while the making grows with the rows alone.

#include "figure.h"

QList<FigureLine> measureMonthWorkbook(const RunPlan &plan);
