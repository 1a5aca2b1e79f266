#include "something_else.h"

QCoro::Task<> openSortSomethingElse(ProviderContainer &, QWidget *, QDate) { co_return; }
