#pragma once
// The sentences of the team's and the hotel's own actions: members, roles, opening the hotel.

#include "family_sentences.h"

// `who`: the subject as the names map gives it. None for another key or a missing value.
MaybeText teamSentence(const Ctx &ctx, const QString &action, const MaybeText &who, const MaybeText &oldValue,
    const MaybeText &newValue);
