#include "rep_kind.h"

#include <array>

namespace {

// In the order of RepKind::Value.
constexpr std::array<const char *, 13> names { "filled", "books", "rooms", "seasons", "register", "police", "operators",
    "cancelled", "money", "dues", "billsreg", "acc", "work" };

} // namespace

std::optional<RepKind> RepKind::of(const QString &name)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return RepKind(Value(i));
    }
    return std::nullopt;
}

QString RepKind::name() const { return QString::fromLatin1(names[kind]); }
