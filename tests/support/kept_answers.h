#pragma once
// The service's side of Idempotency-Key: a write answered once is answered again, unchanged and
// without running again, when its key comes back within a day. Only answers after which the work
// may have been done are kept (2xx and 5xx); a refusal (4xx) did nothing, so a repeat runs anew.

#include "fake_service.h"

#include <QHash>

#include <optional>

class KeptAnswers {
public:
    static constexpr qint64 keptForMs = 24 * 60 * 60 * 1000;

    // The first answer of the request's key, sent at once; none for a new key or a read.
    std::optional<FakeAnswer> replay(const FakeRequest &request);
    void keep(const FakeRequest &request, const FakeAnswer &answer);

private:
    struct Kept {
        FakeAnswer answer;
        qint64 keptAtMs = 0;
    };
    void forgetExpired();

    QHash<QByteArray, Kept> answers;
};
