#include "books_not_started.h"

BooksNotStarted::BooksNotStarted(ProviderContainer &, bool, const QString &, QWidget *parent)
    : QWidget(parent)
{ }
