#pragma once
// Many asks in one turn of the event loop become one call on the next turn, so a view that several
// answers change in a row draws once. A call made at once in between answers the asks before it.

#include <QObject>

#include <functional>

class NextTurn {
public:
    // The call goes with its owner: one still waiting when the owner is destroyed never runs.
    NextTurn(QObject *owner, std::function<void()> run);

    void ask();
    void runNow();
    bool asked() const { return pending; }

private:
    QObject *owner;
    std::function<void()> run;
    bool pending = false;
};
