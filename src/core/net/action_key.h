#pragma once

#include "write_key.h"

#include <QJsonValue>

#include <exception>
#include <optional>

// The key of a window's one write across its presses. A write that got no sure answer may have
// been stored, so pressing again with the same draft sends the same key (the service answers
// it with the first answer, storing nothing new); another draft, or any press after a sure
// answer, is a new action with a new key.
//
//     const WriteKey key = saves.keyFor(draft);
//     try { booking = co_await api.create(draft, key); } catch (...) { saves.settle(std::current_exception()); throw; }
//     saves.settle();
class ActionKey {
public:
    WriteKey keyFor(const QJsonValue &draft);
    // The write answered: the next press is a new action. A failure that leaves the write
    // unconfirmed keeps the key for the same draft.
    void settle(std::exception_ptr failure = {});

    bool isUnconfirmed() const { return pending.has_value(); }

private:
    struct Pending {
        QJsonValue draft;
        WriteKey key;
    };
    std::optional<Pending> sent;
    std::optional<Pending> pending;
};

// The failure of a write that may have been stored (ApiException::isUnconfirmedWrite).
bool leftUnconfirmed(const std::exception_ptr &failure);
