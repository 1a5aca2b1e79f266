#pragma once
// Runs its work once at the end of this turn of the event loop, however often it is asked for
// meanwhile: a view told of several changes in one turn draws itself once. Nothing runs once
// the owner is gone.

#include <QObject>

#include <functional>

class OncePerTurn {
public:
    OncePerTurn(QObject *owner, std::function<void()> work);

    void ask();

private:
    QObject *owner;
    std::function<void()> work;
    bool asked = false;
};
