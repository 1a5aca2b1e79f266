#pragma once
// The owner's side of the desk's "Something else" expenses: the overview card that counts the
// month's, and the panel that moves the ticked ones into a head the desk has or a new one.

#include "features/accounts/books/figures.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QWidget>

class ProviderContainer;

// The month's "Something else": its total, what it was for and "Sort them".
class SomethingElseCard final : public QWidget {
public:
    // `month`: any day of the month.
    SomethingElseCard(ProviderContainer &container, SomethingElse summary, QDate month, QWidget *parent = nullptr);

private:
    ProviderContainer &container;
    SomethingElse summary;
    QDate month;
};

// The sorting panel for the month of `month`; completes when it closes.
QCoro::Task<> openSortSomethingElse(ProviderContainer &container, QWidget *context, QDate month);
