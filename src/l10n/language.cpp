#include "language.h"

std::optional<Language> supportedLanguage(const QLocale &locale)
{
    // QLocale keeps the language in canonical form (deprecated codes already replaced).
    switch (locale.language()) {
    case QLocale::English:
        return Language::En;
    case QLocale::Bengali:
        return Language::Bn;
    default:
        return std::nullopt;
    }
}
