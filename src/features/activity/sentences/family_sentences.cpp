#include "family_sentences.h"

// Until these families are worded, their actions show the service's summary.

MaybeText setupSentence(const Ctx &, const QString &, const MaybeText &, const MaybeText &, const MaybeText &,
    const QJsonObject &)
{
    return std::nullopt;
}

MaybeText seasonSentence(const Ctx &, const QString &, const MaybeText &, const MaybeText &, const MaybeText &,
    const QJsonObject &)
{
    return std::nullopt;
}

MaybeText accountsSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }

MaybeText reportsSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }

MaybeText billSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }

MaybeText bookingSentence(const Ctx &, const QString &, const MaybeText &, const MaybeText &, const QJsonObject &)
{
    return std::nullopt;
}
