#pragma once
// The bookings list's figures: a list of 2,000 bookings on a desktop window built, laid out and
// painted (per run), one screenful scrolled and painted (per step), and the memory a fresh
// process holds with 500 and with 2,000 bookings listed, which should grow in proportion.

#include "figure.h"

QList<FigureLine> measureBookingsList(const RunPlan &plan);
QList<FigureLine> measureBookingsResident500(const RunPlan &plan);
QList<double> bookingsResident500Inside(const RunPlan &plan);
QList<FigureLine> measureBookingsResident2000(const RunPlan &plan);
QList<double> bookingsResident2000Inside(const RunPlan &plan);
