#pragma once
// The one short message after an action, over the whole window. One at a time: a new toast
// replaces the current one at once. It slides in, stays, and 2800 ms after it was shown makes
// its 500 ms exit. It animates whatever reduced motion says.

#include <QString>

#include <chrono>

class QWidget;

class Toast {
public:
    static constexpr std::chrono::milliseconds shown{2800};
    static constexpr std::chrono::milliseconds transition{500};
    static constexpr int phoneBottom = 104;
    static constexpr int bottom = 32;

    // Shows `text` over the window of `context`; nothing without a context. `error` marks a failure.
    static void show(QWidget *context, const QString &text, bool error = false);
    // A bar near the window's bottom that toasts rise above while it is shown, where they would
    // cover it.
    static void keepClear(QWidget *bar);
};
