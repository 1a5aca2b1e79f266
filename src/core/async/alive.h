#pragma once

#include <QObject>
#include <QPointer>

// Taken before a co_await, tested after it: a coroutine never touches an owner that was
// destroyed while it waited.
//
//     const Alive alive(this);
//     auto answer = co_await api.get(path);
//     if (!alive) co_return;
class Alive {
public:
    explicit Alive(const QObject *owner) : owner(owner) {}
    explicit operator bool() const { return !owner.isNull(); }

private:
    QPointer<const QObject> owner;
};
