/*
 * Builds the books from the service's JSON and answers lookups over them: ledgers by id, groups up
 * their chain of parents, and months by day. AccBooks::fromJson reads the nested records through
 * their own fromJson, and an exception from one of them ends the whole read. Ledger lookups use an
 * index that is built on first use and shared between copies. It stores positions in one
 * particular list, so it is passed over when the list differs. Climbs through the groups are
 * bounded, so parents that form a loop still come to an end.
 */
#include "books.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

#include <QHash>

#include <mutex>

using namespace acc_fields;
using namespace Qt::StringLiterals;

namespace G {

bool cashOrBank(const QString &groupCode)
{
    // Only the code itself is compared, not its parents: a group lying under "bank_accounts" with
    // a code of its own gives false.
    return groupCode == u"cash_in_hand"_s || groupCode == u"bank_accounts"_s || groupCode == u"bank_od"_s;
}

} // namespace G

AccSettings AccSettings::fromJson(const QJsonObject &json)
{
    // The values fill the members by position, here and in the three readers below, so their order
    // must match the struct. Two texts swapped by mistake would still compile.
    return { dayAt(json, u"booksFrom"_s), text(json, u"filing"_s), text(json, u"cashLedgerId"_s),
        text(json, u"upiLedgerId"_s), text(json, u"cardLedgerId"_s), text(json, u"bankLedgerId"_s),
        text(json, u"startedBy"_s), num(json, u"deskLimit"_s), texts(json, u"deskHeads"_s),
        flagUnlessFalse(json, u"openingOpen"_s), flag(json, u"cashOpeningMissing"_s) };
}

AccMonth AccMonth::fromJson(const QJsonObject &json)
{
    return { monthAt(json, u"month"_s), dayAt(json, u"closesOn"_s), text(json, u"status"_s),
        textOrNone(json, u"reopenedBy"_s), textOrNone(json, u"reason"_s) };
}

AccGroup AccGroup::fromJson(const QJsonObject &json)
{
    return { text(json, u"code"_s), text(json, u"tally"_s), text(json, u"en"_s), text(json, u"bn"_s),
        text(json, u"nature"_s), textOrNone(json, u"parent"_s), whole(json, u"position"_s) };
}

AccLedger AccLedger::fromJson(const QJsonObject &json)
{
    return { text(json, u"id"_s), text(json, u"name"_s), text(json, u"nameBn"_s), text(json, u"group"_s),
        text(json, u"mobile"_s), text(json, u"gstin"_s), textOrNone(json, u"system"_s), flag(json, u"auto"_s),
        num(json, u"opening"_s), num(json, u"balance"_s), flag(json, u"removed"_s), flag(json, u"deskHead"_s),
        textOrNone(json, u"joinedInto"_s) };
}

qint64 AccLedger::openingPaise() const { return paiseOf(opening); }

qint64 AccLedger::balancePaise() const { return paiseOf(balance); }

bool AccLedger::guest() const { return isAuto && group == u"sundry_debtors"_s; }

// A ledger without a system code gives false, since an empty optional equals no text.
bool AccLedger::profitLoss() const { return system == u"profit_loss"_s; }

QString AccLedger::nameIn(const QString &language) const
{
    return language == u"bn"_s && !nameBn.isEmpty() ? nameBn : name;
}

// The position of each ledger id's first ledger, for the list it was built from. A copy whose
// list was changed apart from it (another list under the same books) is searched instead.
struct AccBooks::LedgerIndex {
    // Several threads may make the first lookup at once; one builds the index and the others wait
    // for it.
    std::once_flag built;
    // Kept for comparing addresses only, not for reading ledgers through it.
    const AccLedger *builtFor = nullptr;
    qsizetype count = 0;
    QHash<QString, qsizetype> positions;

    bool fits(const QList<AccLedger> &ledgers) const
    {
        // Copies of the books that still share the list's storage have the same address and count
        // and may use the positions. A list that was changed and so detached has storage of its
        // own.
        return builtFor == ledgers.constData() && count == ledgers.size();
    }
};

AccBooks::AccBooks()
    : index(std::make_shared<LedgerIndex>())
{ }

AccBooks AccBooks::fromJson(const QJsonObject &json)
{
    AccBooks books;
    books.started = flag(json, u"started"_s);
    books.hasGstin = flag(json, u"hasGstin"_s);
    books.settings = recordOrNone<AccSettings>(json, u"settings"_s);
    books.groups = list<AccGroup>(json, u"groups"_s);
    // No ledger may be looked up before this list is set, as the index is built only once, from
    // the list it first sees.
    books.ledgers = list<AccLedger>(json, u"ledgers"_s);
    books.guestsSettled = whole(json, u"guestsSettled"_s);
    books.months = list<AccMonth>(json, u"months"_s);
    books.today = dayAt(json, u"today"_s);
    books.earliestStart = dayAt(json, u"earliestStart"_s);
    books.hotelState = text(json, u"hotelState"_s);
    return books;
}

const AccLedger *AccBooks::ledger(const std::optional<QString> &id) const
{
    if (!id)
        return nullptr;
    std::call_once(index->built, [this] {
        index->builtFor = ledgers.constData();
        index->count = ledgers.size();
        index->positions.reserve(ledgers.size());
        // Inserting replaces an earlier position, so walking backwards leaves the first one: an id
        // at 2 and 5 is stored as 5, then as 2. This agrees with the plain search below.
        for (qsizetype at = ledgers.size() - 1; at >= 0; --at)
            index->positions.insert(ledgers[at].id, at);
    });
    if (index->fits(ledgers)) {
        const auto found = index->positions.constFind(*id);
        return found == index->positions.cend() ? nullptr : &ledgers[*found];
    }
    // Reached when the index belongs to another list; slower, but with the same result, the first
    // match.
    for (const AccLedger &one : ledgers)
        if (one.id == *id)
            return &one;
    return nullptr;
}

// The pointer leads into the given list and is good only while that list lives unchanged.
const AccGroup *groupIn(const QList<AccGroup> &groups, const QString &code)
{
    for (const AccGroup &one : groups)
        if (one.code == code)
            return &one;
    return nullptr;
}

const AccGroup *AccBooks::group(const QString &code) const { return groupIn(groups, code); }

QString AccBooks::root(const QString &code) const
{
    const AccGroup *reached = group(code);
    if (!reached)
        return code;
    // A chain longer than the groups has come round on itself.
    for (qsizetype steps = 0; reached->parent; ++steps) {
        reached = group(*reached->parent);
        // A parent the books lack, or a loop, gives back the code asked for and not the last group
        // reached.
        if (!reached || steps > groups.size())
            return code;
    }
    return reached->code;
}

bool AccBooks::under(const QString &code, const QString &ancestor) const
{
    const AccGroup *at = group(code);
    // The climb starts at the group itself, so a known group is under itself. With 3 groups at
    // most 4 steps are taken, enough for any chain without a loop.
    for (qsizetype steps = 0; at && steps <= groups.size(); ++steps) {
        if (at->code == ancestor)
            return true;
        if (!at->parent)
            return false;
        at = group(*at->parent);
    }
    return false;
}

QString AccBooks::natureOf(const QString &code) const
{
    const QString liability = u"liability"_s;
    if (code.isEmpty())
        return liability;
    // root can return a code the books lack, so the group may be null. For a broken chain it
    // returns the code given, and that group's own nature is then used.
    const AccGroup *top = group(root(code));
    return top && !top->nature.isEmpty() ? top->nature : liability;
}

const AccMonth *AccBooks::monthOf(const QDate &day) const
{
    // The year is compared as well, so April 2024 does not answer for April 2025.
    for (const AccMonth &one : months)
        if (one.month.year() == day.year() && one.month.month() == day.month())
            return &one;
    return nullptr;
}

bool AccBooks::isOpen(const QDate &day) const
{
    // Only the status "closed" shuts a month; a reopened month, or one the books do not list, goes
    // on to the test of the first day.
    if (const AccMonth *itsMonth = monthOf(day); itsMonth && itsMonth->status == u"closed"_s)
        return false;
    return !settings || day >= settings->booksFrom;
}

AccBooks AccBooks::withLedgers(const QList<AccLedger> &more) const
{
    QList<AccLedger> taken;
    for (const AccLedger &one : more)
        if (!ledger(one.id))
            taken.append(one);
    if (taken.isEmpty())
        return *this;
    AccBooks grown = *this;
    grown.ledgers.append(taken);
    // The copy shares the old index, which describes the shorter list. With a new one, the grown
    // list gets an index of its own at its first lookup, and the old books keep theirs.
    grown.index = std::make_shared<LedgerIndex>();
    return grown;
}

bool AccBooks::sameAs(const AccBooks &other) const
{
    // Compares addresses, not contents, so it costs little. Two separate reads of the same answer
    // can be equal by == and still give false here.
    return index == other.index && ledgers.constData() == other.ledgers.constData();
}

bool AccBooks::operator==(const AccBooks &other) const
{
    return started == other.started && hasGstin == other.hasGstin && settings == other.settings
        && groups == other.groups && ledgers == other.ledgers && guestsSettled == other.guestsSettled
        && months == other.months && today == other.today && earliestStart == other.earliestStart
        && hotelState == other.hotelState;
}
