#pragma once
// The stay of a booking that arrives today or has any room stay: the desk's actions on it, a row
// for every room its guests occupy or occupied, the rooms waiting with a number, and what is
// still to give; and the stay mark of the detail's head.

#include "detail_kit.h"

// The mark for the head; none when there is no mark.
QWidget *stayChip(const Ctx &ctx, const Booking &booking, const QDate &today);
QWidget *staySection(const DetailParts &parts);
