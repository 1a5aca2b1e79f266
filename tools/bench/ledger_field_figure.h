#pragma once
// accounts.ledgerfield.5000 and .20000: one keystroke's local pass of the ledger field over books
// of that many ledgers (24 in 25 of them guests), on average over a name and a mobile typed a
// letter at a time: the fitting ledgers matched to the text and the first ten by name; their ratio.
// accounts.ledgerfield.5000.popup: a letter typed into the field on a desktop window to the window
// painted with the list open, as the next frame shows it.

#include "figure.h"

QList<FigureLine> measureLedgerField(const RunPlan &plan);
