/*
 * Steps back month by month from today's month: books from 10 January, seen on 5 March, give 1
 * March, 1 February and 1 January.
 */
#include "book_months.h"

#include "features/accounts/accounts_words.h"

QList<QDate> bookMonths(const AccBooks &books)
{
    const QDate start = monthStart(books.settings ? books.settings->booksFrom : books.today);
    QList<QDate> months;
    // An invalid date sorts before the valid ones, so with an invalid start the loop below would
    // not end at the books' first month.
    if (!start.isValid() || !books.today.isValid())
        return months;
    for (QDate month = monthStart(books.today); month >= start; month = month.addMonths(-1))
        months.append(month);
    return months;
}
