#pragma once
// The one sentence of a recorded action, in the voice of the person who acted, in the context's
// language: the first that a family of actions gives, else the service's summary.

#include "core/theme/ctx.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

// `names`: lower-case e-mails of team members to the names to show for them.
QString activitySentence(const Ctx &ctx, const QString &action, const std::optional<QJsonObject> &data,
    const QHash<QString, QString> &names, const std::optional<QString> &newValue,
    const std::optional<QString> &oldValue, const std::optional<QString> &subject, const QString &summary);
