#pragma once
// The sentences of each family of actions, asked in turn by activitySentence. Each gives none for
// a key that is not its own, or when the details lack what its sentence needs.

#include "core/theme/ctx.h"

#include <QJsonObject>
#include <QString>

#include <optional>

using MaybeText = std::optional<QString>;

// Hotel details, room types, rooms and floors.
MaybeText setupSentence(const Ctx &ctx, const QString &action, const MaybeText &subject, const MaybeText &oldValue,
    const MaybeText &newValue, const QJsonObject &data);
// Seasons and their rates.
MaybeText seasonSentence(const Ctx &ctx, const QString &action, const MaybeText &subject, const MaybeText &oldValue,
    const MaybeText &newValue, const QJsonObject &data);
// The account books.
MaybeText accountsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data);
// Reports printed, exported or sent.
MaybeText reportsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data);
// Bills and guest money.
MaybeText billSentence(const Ctx &ctx, const QString &action, const QJsonObject &data);
// Bookings, the front desk and booking money.
MaybeText bookingSentence(
    const Ctx &ctx, const QString &action, const MaybeText &oldValue, const MaybeText &newValue, const QJsonObject &data);
