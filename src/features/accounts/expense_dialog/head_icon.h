#pragma once
// The picture of an expense head, by the code of the head the books keep by themselves: the
// desk's head tiles, the settings' head chips and the expenses all draw the same one.

#include "features/accounts/books/books.h"

#include <QString>

// A Material Icons name; the long receipt for any other code or none.
QString headIcon(const AccLedger &ledger);
