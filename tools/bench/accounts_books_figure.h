#pragma once
// accounts.books.read.5000 and .10000: books of that many ledgers (and 200 groups) read from the
// service's answer text into their record, in milliseconds, with their ratio, which stays near 2
// while reading grows with the ledgers alone; accounts.books.ledger_lookups.10000: 10,000
// AccBooks::ledger lookups on books just read, the index built by the first of them.
// accounts.daybook.page.500 and .1000: a day-book page of that many entries read from its text,
// with their ratio.

#include "figure.h"

QList<FigureLine> measureAccountsBooks(const RunPlan &plan);
QList<FigureLine> measureDayBookPage(const RunPlan &plan);
