#pragma once
// The desk's expense dialog: what it was for, the amount, how and to whom it was paid, the day
// and a photo of the paper bill; adds an expense or changes one. Done when it closes.

#include "features/accounts/books/voucher.h"

#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QWidget;

// `change`: the expense to change, none to add one. A desk panel 760 wide, a tall sheet on phones.
QCoro::Task<> openExpense(ProviderContainer &container, QWidget *context, std::optional<Voucher> change = std::nullopt);
