/*
 * Keeps preferences in a hash; a write is counted and stored even when it is reported as refused.
 */
#include "memory_prefs.h"

std::optional<QString> MemoryPrefs::getString(const QString &key) const
{
    const auto found = values.constFind(key);
    return found == values.cend() ? std::nullopt : std::optional<QString>(*found);
}

bool MemoryPrefs::setString(const QString &key, const QString &value)
{
    ++writes;
    values.insert(key, value);
    return !refuseWrites;
}
