#pragma once
// What the entry view decides from the entry, the books, the rights and who is signed in: whether
// the entry may be changed, why it is locked, who or what made it, the bills and bookings it
// opens, which recorded actions are about it, and who may add a photo to an expense.

#include "features/accounts/accounts_screens.h"
#include "features/activity/activity_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

struct EntryFacts {
    // A desk expense the signed-in user made.
    bool ownExpense = false;
    // ... on the books' today.
    bool ownExpenseToday = false;
    // Its day still takes entries.
    bool open = false;
    bool mayChange = false;

    bool operator==(const EntryFacts &) const = default;
};

// `me`: the signed-in user's id, empty when none.
EntryFacts entryFacts(const Voucher &entry, const AccBooks &books, const AccPerms &perms, const QString &me);

// Why the entry cannot be changed; none when it can, and for a cancelled entry.
std::optional<QString> lockLine(const Ctx &ctx, const Voucher &entry, const EntryFacts &facts);

// The maker note's title: which event made an automatic entry, else who entered it on what.
QString makerTitle(const Ctx &ctx, const Voucher &entry);

// The distinct bills the entry paid or made, the entry's own first, then its lines', at most 3.
QStringList entryBillIds(const Voucher &entry);
// The distinct bookings, the same way, at most 2.
QStringList entryBookingIds(const Voucher &entry);

// "Changed once", "Changed 3 times".
QString versionsTitle(const Ctx &ctx, qsizetype count);

// The photo of a paper bill may be added to this expense by this user.
bool canAddPhoto(const Voucher &entry, const AccPerms &perms, const QString &me);

// The item is about the entry: its subject is the entry's id, or "Bill " and its bill's number.
bool isAboutEntry(const ActivityItem &item, const Voucher &entry);
// The first six of the items about the entry, in their order.
QList<ActivityItem> entryHistoryOf(const QList<ActivityItem> &items, const Voucher &entry);

// "Payment 12": the type word and the number.
QString entryRef(const Ctx &ctx, const Voucher &entry);
