#include "family_sentences.h"

// Until these families are worded, their actions show the service's summary.

MaybeText accountsSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }

MaybeText reportsSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }

MaybeText billSentence(const Ctx &, const QString &, const QJsonObject &) { return std::nullopt; }
