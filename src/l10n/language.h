#pragma once
// The two languages of the program.

#include <QLocale>
#include <QMetaType>

#include <optional>

enum class Language { En, Bn };
// Test rows and queued calls carry it.
Q_DECLARE_METATYPE(Language)

// The language of a locale when it is one of ours, by its language alone (en_US is English,
// bn_IN Bengali); none for any other.
std::optional<Language> supportedLanguage(const QLocale &locale);
