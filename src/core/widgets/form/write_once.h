#pragma once
// One write of a window under the window's action key, however often it is pressed. A write that
// got no sure answer may have been stored, so what it changed is read back first: when that shows
// the write stored, the press ends as answered and the window shows what is stored. Otherwise the
// key stays, and pressing again with the same inputs repeats it, so the service answers with its
// first answer instead of taking or giving the money twice. A plain header: it carries QCoro tasks.

#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/net/action_key.h"
#include "core/theme/ctx.h"

#include <qcoro/qcorotask.h>

#include <QJsonValue>

#include <exception>
#include <functional>
#include <optional>

// After a write left unconfirmed: what is stored now, read back, as the write's answer when it
// shows the write was stored; none when it does not, or could not be read.
template <typename T> using StoredAnswer = std::function<QCoro::Task<std::optional<T>>()>;

namespace WriteOnce {

// The failure's words for the user.
inline QString wordsOf(const Ctx &ctx, const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return errorText(ctx, error);
    } catch (...) {
        return errorText(ctx, QString());
    }
}

template <typename T> QCoro::Task<std::optional<T>> readBack(StoredAnswer<T> stored)
{
    try {
        auto reading = stored();
        co_return co_await reading;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace WriteOnce

// The answer, or none with `failure` holding its words (unless `owner` went meanwhile).
template <typename T>
QCoro::Task<std::optional<T>> writeOnce(QObject *owner, ActionKey &action, QJsonValue draft,
    std::function<QCoro::Task<T>(WriteKey)> send, std::function<const Ctx &()> words, QString &failure,
    StoredAnswer<T> stored = {})
{
    const Alive alive(owner);
    std::exception_ptr failed;
    std::optional<T> answer;
    try {
        auto writing = send(action.keyFor(draft));
        answer = co_await writing;
    } catch (const std::exception &) {
        failed = std::current_exception();
    }
    if (alive && stored && leftUnconfirmed(failed)) {
        auto looking = WriteOnce::readBack(stored);
        answer = co_await looking;
        if (answer)
            failed = {};
    }
    if (!alive)
        co_return answer;
    if (failed)
        failure = WriteOnce::wordsOf(words(), failed);
    action.settle(failed);
    co_return answer;
}
