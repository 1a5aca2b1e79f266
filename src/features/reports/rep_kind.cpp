/*
 * Holds the name, group and icon of each report kind in one table and answers lookups from it. The
 * kind's enum value is the row index, so the table and RepKind::Value must change together and in
 * the same order. Searches by name or group walk all(), which is why their results keep that
 * order.
 */
#include "rep_kind.h"

#include <array>

namespace {

struct KindFacts {
    const char *name;
    RepGroup group;
    const char *icon;
};

// In the order of RepKind::Value.
constexpr std::array<KindFacts, 13> facts { {
    { "filled", RepGroup::rooms, "hotel" },
    { "books", RepGroup::rooms, "event_available" },
    { "rooms", RepGroup::rooms, "meeting_room" },
    { "seasons", RepGroup::rooms, "wb_sunny" },
    { "register", RepGroup::guests, "menu_book" },
    { "police", RepGroup::guests, "local_police" },
    { "operators", RepGroup::guests, "tour" },
    { "cancelled", RepGroup::guests, "event_busy" },
    { "money", RepGroup::money, "payments" },
    { "dues", RepGroup::money, "hourglass_bottom" },
    { "billsreg", RepGroup::money, "receipt_long" },
    { "acc", RepGroup::money, "account_balance" },
    { "work", RepGroup::staff, "badge" },
} };

// Indexed by RepGroup, so it has to follow that enum's order.
constexpr std::array<const char *, 5> groupNames { "dash", "rooms", "guests", "money", "staff" };

} // namespace

QString repGroupName(RepGroup group) { return QString::fromLatin1(groupNames[std::size_t(group)]); }

// The comparison is exact: "Rooms" finds nothing.
std::optional<RepGroup> repGroupOf(const QString &name)
{
    for (RepGroup group : repGroups) {
        if (name == repGroupName(group))
            return group;
    }
    return std::nullopt;
}

std::optional<RepKind> RepKind::of(const QString &name)
{
    for (RepKind kind : all()) {
        if (name == kind.name())
            return kind;
    }
    return std::nullopt;
}

// The table's size sets how many kinds there are; a value without a row would not be listed.
QList<RepKind> RepKind::all()
{
    QList<RepKind> kinds;
    for (std::size_t i = 0; i < facts.size(); ++i)
        kinds << RepKind(Value(i));
    return kinds;
}

// RepGroup::money gives money, dues, billsreg and acc; no row names dash, so its list is empty.
QList<RepKind> RepKind::inGroup(RepGroup group)
{
    QList<RepKind> kinds;
    for (RepKind kind : all()) {
        if (kind.group() == group)
            kinds << kind;
    }
    return kinds;
}

QString RepKind::name() const { return QString::fromLatin1(facts[kind].name); }

RepGroup RepKind::group() const { return facts[kind].group; }

QString RepKind::icon() const { return QString::fromLatin1(facts[kind].icon); }

Location repLoc(RepKind kind, const Location::QueryItems &query)
{
    return Location(QStringLiteral("/app/reports/") + kind.name(), query);
}
