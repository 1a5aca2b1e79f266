#pragma once
// The app's own words for the actions it tells of (the live toast, the history rows): what
// follows the actor's first name, in the context's language.

#include <QString>

#include <optional>

struct Ctx;

// " checked guests in" for "booking.checked_in"; none for an action it has no words for.
std::optional<QString> actionWords(const Ctx &ctx, const QString &action);

// The first word of a display name: who the sentence is about.
QString actorOf(const QString &displayName);
