#pragma once
// One money write of a bill window under the window's action key: a write that got no sure answer
// may have been stored, so pressing again with the same inputs repeats its key and the service
// answers with the first answer instead of taking or giving the money twice. A plain header: it
// carries QCoro tasks.

#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/net/action_key.h"
#include "core/theme/ctx.h"

#include <qcoro/qcorotask.h>

#include <QJsonValue>

#include <functional>
#include <optional>

// The answer, or none with `failure` holding its words (unless `owner` went meanwhile).
template <typename T>
QCoro::Task<std::optional<T>> writeOnce(QObject *owner, ActionKey &action, QJsonValue draft,
    std::function<QCoro::Task<T>(WriteKey)> send, std::function<const Ctx &()> words, QString &failure)
{
    const Alive alive(owner);
    std::exception_ptr failed;
    std::optional<T> answer;
    try {
        auto writing = send(action.keyFor(draft));
        answer = co_await writing;
    } catch (const std::exception &e) {
        failed = std::current_exception();
        if (alive)
            failure = errorText(words(), e);
    }
    if (alive)
        action.settle(failed);
    co_return answer;
}
