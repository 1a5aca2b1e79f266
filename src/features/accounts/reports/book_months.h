#pragma once
// The books' months, newest first: from the month of the books' today back to the month they
// start in (their settings' first day, else today).

#include "features/accounts/books/books.h"

#include <QDate>
#include <QList>

// First days of months; empty only when the books start after their today.
QList<QDate> bookMonths(const AccBooks &books);
