#include "prefs.h"

#include <stdexcept>

const Provider<std::shared_ptr<Prefs>> sharedPrefsProvider(
    [](Ref &) -> std::shared_ptr<Prefs> { throw std::logic_error("override in main"); });

std::optional<bool> Prefs::getBool(const QString &key) const
{
    const auto text = getString(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool Prefs::setBool(const QString &key, bool value)
{
    return setString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}
