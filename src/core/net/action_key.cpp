/*
 * Decides whether a press reuses the last write's key: keyFor records what is being sent, and
 * settle keeps that record only after an unconfirmed failure.
 */
#include "action_key.h"

#include "api_exception.h"

bool leftUnconfirmed(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException &api) {
        return api.isUnconfirmedWrite();
    } catch (...) {
        return false;
    }
}

WriteKey ActionKey::keyFor(const QJsonValue &draft)
{
    if (!pending || pending->draft != draft)
        pending.reset();
    // A copy, so isUnconfirmed stays true until settle has the new outcome.
    sent = pending ? *pending : Pending{draft, WriteKey::fresh()};
    return sent->key;
}

void ActionKey::settle(std::exception_ptr failure)
{
    pending.reset();
    if (leftUnconfirmed(failure))
        pending = std::exchange(sent, std::nullopt);
    sent.reset();
}
