#pragma once
// The history's sentence for what was done to guests and their IDs ("guest."), the police
// register ("register.") and the storage of ID photos ("docs."). The activity list asks it first
// for every record and words the record itself when it answers none.

#include "core/theme/ctx.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// In the context's language; none for another family, an action it does not word, or details
// that lack what the sentence needs. Never fails: any details map is read.
std::optional<QString> guestDocsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data);
