#pragma once
// The accountant's entry dialog: a receipt, payment, contra or journal written into the books by
// hand, or one changed. Saved, it refreshes the accounts, toasts and opens the entry.

#include "features/accounts/books/voucher.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QWidget;

// Lines another dialog proposes for a new entry, with its note.
struct EntryPrefill {
    QList<VLine> lines;
    QString note;
};

// The icon of an entry type.
QString entryTypeIcon(const QString &type);

// `type` "receipt", "payment", "contra" or "journal"; `change` the entry to change (it keeps its
// type). A desk panel 1000 wide, a tall sheet on phones; done when it closes.
QCoro::Task<> openEntry(ProviderContainer &container, QWidget *context, QString type,
    std::optional<Voucher> change = std::nullopt, std::optional<EntryPrefill> prefill = std::nullopt);
