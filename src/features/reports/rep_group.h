#pragma once
// The groups the report kinds are shown in, in their order.

#include <QString>

#include <array>
#include <optional>

enum class RepGroup { dash, rooms, guests, money, staff };

inline constexpr std::array<RepGroup, 5> repGroups { RepGroup::dash, RepGroup::rooms, RepGroup::guests,
    RepGroup::money, RepGroup::staff };

// The word of locations and keys: "dash", "rooms", "guests", "money", "staff".
QString repGroupName(RepGroup group);
// The group of exactly that name; none for any other text.
std::optional<RepGroup> repGroupOf(const QString &name);
