#pragma once
// The short history of one entry: up to six recorded actions about it or its bill, read once when
// the view is made; nothing while it loads, when none matches or when the read fails.

#include "features/accounts/books/voucher.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

class ProviderContainer;

class EntryHistory final : public QWidget {
    Q_OBJECT
public:
    EntryHistory(ProviderContainer &container, const Voucher &entry, const QString &hotelId, QWidget *parent = nullptr);

    // The recorded actions shown.
    int shownCount() const { return count; }

private:
    QCoro::Task<> read(ProviderContainer &container, Voucher entry, QString hotelId);

    int count = 0;
};
