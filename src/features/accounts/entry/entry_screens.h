#pragma once
// One entry of the books, opened from any list: in the accounts page's side drawer on desktops,
// else on a page of its own; and what the entry view opens or shows elsewhere: the cancel
// dialog, the photo chip of an expense and the panel that adds its photo later.

#include "features/accounts/books/voucher.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class ProviderContainer;
class Router;

// On a desktop the drawer shows it (the day book is gone to from outside the accounts); elsewhere
// its page, whose back returns to `context`'s location.
void openVoucher(ProviderContainer &container, Router &router, QWidget *context, const QString &voucherId);

// The entry's own page at "/app/accounts/entry/" + the id.
QWidget *voucherPage(ProviderContainer &container, Router &router, const QString &voucherId);
// What the accounts page's drawer holds for the entry; `autofocus` when it covers the page.
QWidget *voucherDrawer(ProviderContainer &container, Router &router, const QString &voucherId, bool autofocus);

// Asks for a reason and cancels the entry; done when the dialog closes.
QCoro::Task<> openCancelEntry(ProviderContainer &container, QWidget *context, Voucher entry);

// The photo state of an expense; `head` its first debit ledger's name. None for an entry that is
// no expense or is cancelled.
QWidget *photoChip(ProviderContainer &container, const Voucher &entry, const QString &head);
// The phone sheet, else the QR window that adds the photo of a saved expense.
QCoro::Task<> openAddPhoto(ProviderContainer &container, QWidget *context, Voucher entry, QString head);
