#pragma once

#include <QByteArray>

// The Idempotency-Key of one user action. Every write carries one; the same action sent again
// carries the same key, so the service stores it once and answers the repeat with its first
// answer.
class WriteKey {
public:
    // A new random key (a UUID).
    static WriteKey fresh();

    const QByteArray &text() const { return value; }
    bool operator==(const WriteKey &other) const = default;

private:
    explicit WriteKey(QByteArray value) : value(std::move(value)) {}
    QByteArray value;
};
