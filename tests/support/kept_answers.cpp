/*
 * Remembers answers to writes by their idempotency key and hands them back when the key returns.
 * `replay` is meant to be asked before a request is run and `keep` told afterwards; both take the
 * key from `keyOf`, which is empty for reads.
 */
#include "kept_answers.h"

#include "core/async/clock.h"

namespace {

QByteArray keyOf(const FakeRequest &request)
{
    const bool write = request.method != "GET" && request.method != "HEAD";
    return write ? request.header("idempotency-key") : QByteArray();
}

bool mayHaveDoneTheWork(const FakeAnswer &answer)
{
    return (answer.status >= 200 && answer.status < 300) || answer.status >= 500;
}

} // namespace

std::optional<FakeAnswer> KeptAnswers::replay(const FakeRequest &request)
{
    forgetExpired();
    const auto found = answers.constFind(keyOf(request));
    if (found == answers.cend() || found.key().isEmpty())
        return std::nullopt;
    FakeAnswer again = found->answer;
    // The first answer may have been kept with another delivery or a delay; the repeat arrives
    // plainly and at once.
    again.delivery = FakeAnswer::Delivery::Answer;
    again.delay = {};
    return again;
}

void KeptAnswers::keep(const FakeRequest &request, const FakeAnswer &answer)
{
    const QByteArray key = keyOf(request);
    if (!key.isEmpty() && mayHaveDoneTheWork(answer))
        answers.insert(key, Kept{answer, Clock::current().elapsedMs()});
}

void KeptAnswers::forgetExpired()
{
    const qint64 now = Clock::current().elapsedMs();
    // An answer aged exactly `keptForMs` is already dropped.
    answers.removeIf([now](const auto &kept) { return now - kept.value().keptAtMs >= keptForMs; });
}
