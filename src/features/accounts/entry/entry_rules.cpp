/*
 * Decides what may be done with an entry and words the reasons, without touching widgets or stored
 * data. entryFacts condenses the entry, books, permissions and user into a few flags, and lockLine
 * turns those flags into the explanation shown, so both must be given the same entry. The
 * remaining functions word who made an entry, collect its linked ids and pick the recorded actions
 * that concern it.
 */
#include "entry_rules.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype billsAtMost = 3;
constexpr qsizetype bookingsAtMost = 2;
constexpr qsizetype historyAtMost = 6;

// Collects ids in order of first appearance, the entry's own id first, skipping missing, empty and
// repeated ones. With own id a, line ids a, b, c, d and a limit of 3, the result is a, b, c.
QStringList distinctIds(const std::optional<QString> &own, const QList<VLine> &lines,
    std::optional<QString> VLine::*field, qsizetype atMost)
{
    QStringList ids;
    const auto add = [&ids, atMost](const std::optional<QString> &id) {
        if (id && !id->isEmpty() && !ids.contains(*id) && ids.size() < atMost)
            ids << *id;
    };
    add(own);
    for (const VLine &line : lines)
        add(line.*field);
    return ids;
}

} // namespace

EntryFacts entryFacts(const Voucher &entry, const AccBooks &books, const AccPerms &perms, const QString &me)
{
    EntryFacts facts;
    facts.open = books.isOpen(entry.day);
    facts.ownExpense = entry.expense && !me.isEmpty() && entry.madeByUserId == me;
    // Compares the local date on which the entry was made, not the day it is booked under. An
    // expense written today for yesterday still counts as today's.
    facts.ownExpenseToday = facts.ownExpense && entry.madeAt.toLocalTime().date() == books.today;
    // Automatic, cancelled and closed-month entries stay locked even for someone with the change
    // permission. The other way in needs both an own expense made today and the expense
    // permission.
    facts.mayChange = !entry.isAuto && entry.status != u"cancelled"_s && facts.open
        && (perms.change() || (facts.ownExpenseToday && perms.expense()));
    return facts;
}

// The order of the checks picks the reason. Automatic entries come first, so they point to their
// source even when cancelled or in a closed month. No text means either that the entry is
// cancelled or that it may be changed.
std::optional<QString> lockLine(const Ctx &ctx, const Voucher &entry, const EntryFacts &facts)
{
    if (entry.isAuto) {
        if (entry.join())
            return tr2(ctx, u"Made from a join. Undo the join on the ledger’s statement to cancel it."_s,
                u"জোড়া থেকে বানানো। বাতিল করতে খাতার স্টেটমেন্টে “জোড়া খুলুন”।"_s);
        if (entry.accountMove())
            return tr2(ctx, u"Made from a booking’s account. To move it back, change whose account it is on the booking."_s,
                u"বুকিংয়ের খাতা বদল থেকে বানানো। ফেরাতে বুকিংয়েই আবার খাতা বদলান।"_s);
        if (entry.type == u"sales"_s)
            return tr2(ctx, u"Made from the bill. To change it, change the bill while its month is open; this entry follows by itself."_s,
                u"বিল থেকে তৈরি। বদলাতে হলে মাস খোলা থাকতে বিলটা বদলান; এই এন্ট্রি নিজে থেকেই বদলাবে।"_s);
        // Reached by automatic entries that are no join, account move or sale.
        return tr2(ctx, u"Made from the money taken or given back. To undo it, give the money back on the bill or booking."_s,
            u"নেওয়া বা ফেরত দেওয়া টাকা থেকে তৈরি। ফেরাতে হলে বিল বা বুকিং থেকে টাকা ফেরত দিন।"_s);
    }
    if (entry.status == u"cancelled"_s)
        return std::nullopt;
    if (!facts.open) {
        const QString month = AccWordsX::monthName(ctx, entry.day);
        return tr2(ctx, month + u" is closed. Make a new entry to put it right."_s,
            month + u" বন্ধ। ঠিক করতে নতুন এন্ট্রি করুন।"_s);
    }
    if (facts.mayChange)
        return std::nullopt;
    if (facts.ownExpense)
        return tr2(ctx, u"You can change your own expense on the day you added it. Later, ask the manager."_s,
            u"নিজের খরচ যেদিন লিখেছেন সেদিন বদলাতে পারবেন। পরে ম্যানেজারকে বলুন।"_s);
    return tr2(ctx, u"Only the owner, an admin or the manager changes entries."_s,
        u"শুধু মালিক, অ্যাডমিন বা ম্যানেজার এন্ট্রি বদলান।"_s);
}

// The more specific origins are tested first and the first match wins; an entry made in Accounts
// is worded that way whatever its type.
QString makerTitle(const Ctx &ctx, const Voucher &entry)
{
    const QString &by = entry.madeBy;
    if (!entry.isAuto)
        return tr2(ctx, u"Entered by "_s + by + u" on the "_s + platformLabel(ctx, entry.madePlatform),
            by + u' ' + platformLabel(ctx, entry.madePlatform) + u"-এ লিখেছেন"_s);
    if (entry.madeInAccounts)
        return tr2(ctx, u"Made by "_s + by + u" in Accounts. It paid the bills below, oldest first, as Take money on Bills & dues does."_s,
            by + u" হিসাব থেকে করেছেন। এটা নিচের বিলগুলো মেটাল, পুরনোটা আগে, “বিল ও বাকি”-র টাকা নেওয়ার মতো।"_s);
    if (entry.join())
        return tr2(ctx, u"Made by Tollora when "_s + by + u" joined two ledgers: each booking’s money moved with it."_s,
            by + u" দুটো খাতা জোড়ার সময় Tollora এটা বানিয়েছে: প্রতিটা বুকিংয়ের টাকা সাথে সরেছে।"_s);
    if (entry.accountMove()) {
        const QString number = L10nX::n(ctx, double(entry.bookingNumber.value_or(0)));
        return tr2(ctx, u"Made by Tollora when "_s + by + u" put booking "_s + number + u" in another ledger."_s,
            by + u" বুকিং "_s + number + u" অন্য খাতায় দেওয়ার সময় Tollora এটা বানিয়েছে।"_s);
    }
    // Sales must be handled before the general reversal check below, or a cancelled bill would be
    // described as a removed money entry.
    if (entry.type == u"sales"_s)
        return entry.reversal
            ? tr2(ctx, u"Made by Tollora when "_s + by + u" cancelled bill "_s + entry.billNumber,
                  by + u" বিল "_s + entry.billNumber + u" বাতিল করার সময় Tollora নিজে করেছে"_s)
            : tr2(ctx, u"Made by Tollora when "_s + by + u" saved bill "_s + entry.billNumber,
                  by + u" বিল "_s + entry.billNumber + u" সেভ করার সময় Tollora নিজে করেছে"_s);
    if (entry.reversal)
        return tr2(ctx, u"Made by Tollora when "_s + by + u" removed a wrong money entry"_s,
            by + u" টাকার ভুল এন্ট্রি সরানোর সময় Tollora নিজে করেছে"_s);
    if (entry.type == u"receipt"_s)
        return tr2(ctx, u"Made by Tollora when "_s + by + u" took the money"_s, by + u" টাকা নেওয়ার সময় Tollora নিজে করেছে"_s);
    return tr2(ctx, u"Made by Tollora when "_s + by + u" gave the money back"_s,
        by + u" টাকা ফেরত দেওয়ার সময় Tollora নিজে করেছে"_s);
}

QStringList entryBillIds(const Voucher &entry) { return distinctIds(entry.billId, entry.lines, &VLine::billId, billsAtMost); }

QStringList entryBookingIds(const Voucher &entry)
{
    return distinctIds(entry.bookingId, entry.lines, &VLine::bookingId, bookingsAtMost);
}

// Meant for one or more changes; a count of zero would read as changed 0 times.
QString versionsTitle(const Ctx &ctx, qsizetype count)
{
    if (count == 1)
        return tr2(ctx, u"Changed once"_s, u"একবার বদলানো"_s);
    const QString shown = L10nX::n(ctx, double(count));
    return tr2(ctx, u"Changed "_s + shown + u" times"_s, shown + u" বার বদলানো"_s);
}

// An entry that already has a photo is refused. Unlike mayChange, neither the month nor the day it
// was made matters, so the maker with the expense permission can add a photo on a later day.
bool canAddPhoto(const Voucher &entry, const AccPerms &perms, const QString &me)
{
    if (!entry.expense || entry.status == u"cancelled"_s || entry.photoId)
        return false;
    if (perms.change())
        return true;
    return !me.isEmpty() && entry.madeByUserId == me && perms.expense();
}

// Matches the entry's id or the literal text "Bill " plus its number, such as "Bill 42"; this is
// compared with stored data and must not be translated. The check for an empty number keeps
// entries without a bill from matching a bare "Bill ".
bool isAboutEntry(const ActivityItem &item, const Voucher &entry)
{
    if (!item.subject)
        return false;
    return *item.subject == entry.id || (!entry.billNumber.isEmpty() && *item.subject == u"Bill "_s + entry.billNumber);
}

// Keeps the given order and stops at six matches, so the caller's order decides which actions are
// shown.
QList<ActivityItem> entryHistoryOf(const QList<ActivityItem> &items, const Voucher &entry)
{
    QList<ActivityItem> kept;
    for (const ActivityItem &item : items) {
        if (kept.size() == historyAtMost)
            break;
        if (isAboutEntry(item, entry))
            kept << item;
    }
    return kept;
}

QString entryRef(const Ctx &ctx, const Voucher &entry)
{
    return AccWordsX::vType(ctx, entry.type) + u' ' + AccWordsX::vNo(ctx, entry);
}
