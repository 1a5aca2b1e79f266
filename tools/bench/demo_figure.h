#pragma once
// The demo service's answers for a hotel of 200 rooms and 2,000 bookings (demo_hotel_folder.h):
// its first read (the board asked of a freshly started service, which makes the hotel's bookings
// and bills whole) per run; then the demo-service program started on that folder, signed in as the
// hotel's owner, and each answer
// the desk reads asked in turn per run, timed from the request to its last byte: the board, and
// again just after a payment is written (its index made again), the 60-night calendar and its day
// totals, the bookings list's coming and past tabs, the bills list, today's bookings and money,
// and free rooms for a stay and by day over 60 days. Goal: the first read within 200 ms.

#include "figure.h"

QList<FigureLine> measureDemoAnswers(const RunPlan &plan);
