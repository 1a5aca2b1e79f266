/*
 * Ties each kind of new ledger to its group code, icon and words in two languages, and looks them
 * up both ways: from kind to group by position in one table, from group to kind by a search
 * through it. The rest are the ledger dialog's rules, which work out from the chosen group, the
 * rights and the ledger's use which fields to offer.
 */
#include "ledger_kinds.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace {

// The name, group and icon are read back as Latin-1, the labels and examples as UTF-8, so only the
// latter may hold Bengali.
struct Kind {
    LedgerKindPick kind;
    const char *name;
    const char *group;
    const char *icon;
    const char *labelEn;
    const char *labelBn;
    const char *exampleEn;
    const char *exampleBn;
};

// The rows must stand in the enum's order, because kindOf() uses the enum value as the index: loan
// is 4, so it must be the fifth row.
const Kind kinds[] {
    { LedgerKindPick::supplier, "supplier", "sundry_creditors", "local_shipping", "Supplier", "সাপ্লায়ার",
        "Maa Tara Bhandar, the fish man", "মা তারা ভান্ডার, মাছওয়ালা" },
    { LedgerKindPick::bank, "bank", "bank_accounts", "account_balance", "Bank account", "ব্যাংক অ্যাকাউন্ট",
        "State Bank, Digha branch, current account", "স্টেট ব্যাংক, দীঘা শাখা, কারেন্ট অ্যাকাউন্ট" },
    { LedgerKindPick::cost, "cost", "indirect_expenses", "build", "A cost of running", "চালানোর খরচ",
        "Generator diesel, website, ads", "জেনারেটরের ডিজেল, ওয়েবসাইট, বিজ্ঞাপন" },
    { LedgerKindPick::things, "things", "fixed_assets", "chair", "Furniture and things", "আসবাব ও জিনিস",
        "Beds, AC, generator, boat", "খাট, এসি, জেনারেটর, নৌকা" },
    { LedgerKindPick::loan, "loan", "secured_loans", "request_quote", "Loan taken", "নেওয়া লোন",
        "From a bank or a person", "ব্যাংক বা কারও কাছ থেকে" },
    { LedgerKindPick::owner, "owner", "capital", "savings", "Money the owner put in", "মালিকের দেওয়া টাকা",
        "Owner’s or a partner’s money", "মালিক বা পার্টনারের টাকা" },
    { LedgerKindPick::income, "income", "indirect_incomes", "trending_up", "Other income", "অন্য আয়",
        "Bank interest, boat hire", "ব্যাংকের সুদ, নৌকা ভাড়া" },
};

const Kind &kindOf(LedgerKindPick kind) { return kinds[int(kind)]; }

} // namespace

namespace LedgerKindPickGroups {

const QList<LedgerKindPick> &all()
{
    static const QList<LedgerKindPick> every = [] {
        QList<LedgerKindPick> list;
        for (const Kind &one : kinds)
            list << one.kind;
        return list;
    }();
    return every;
}

QString group(LedgerKindPick kind) { return QString::fromLatin1(kindOf(kind).group); }

std::optional<LedgerKindPick> of(const QString &code)
{
    // This code has no row in the table, so it is caught before the search. The way back differs:
    // group(loan) gives "secured_loans".
    if (code == u"unsecured_loans")
        return LedgerKindPick::loan;
    for (const Kind &one : kinds) {
        if (code == QLatin1String(one.group))
            return one.kind;
    }
    return std::nullopt;
}

Words words(const Ctx &ctx, LedgerKindPick kind)
{
    const Kind &one = kindOf(kind);
    return { tr2(ctx, QString::fromUtf8(one.labelEn), QString::fromUtf8(one.labelBn)),
        tr2(ctx, QString::fromUtf8(one.exampleEn), QString::fromUtf8(one.exampleBn)) };
}

QString icon(LedgerKindPick kind) { return QString::fromLatin1(kindOf(kind).icon); }

QString name(LedgerKindPick kind) { return QString::fromLatin1(kindOf(kind).name); }

} // namespace LedgerKindPickGroups

bool isPartyGroup(const QString &code)
{
    static const QStringList party { u"sundry_creditors"_s, u"sundry_debtors"_s, u"loans_advances"_s, u"loans"_s,
        u"unsecured_loans"_s, u"secured_loans"_s };
    return party.contains(code);
}

// A new ledger can take a group at once. For an existing one the answer stays false until its use
// has arrived.
bool LedgerChoice::canGroup() const { return adding() || (entryRight && use && use->canMove); }

bool LedgerChoice::showOpening(const AccBooks &books) const
{
    // The settings are tested before booksFrom is read from them, so books without settings end
    // here.
    if (!adding() || !setupRight || !books.settings || !books.isOpen(books.settings->booksFrom))
        return false;
    const QString nature = books.natureOf(group);
    return nature == u"asset" || nature == u"liability";
}

// An existing ledger shows the party fields whatever its group.
bool LedgerChoice::showParty() const { return !adding() || isPartyGroup(group); }
