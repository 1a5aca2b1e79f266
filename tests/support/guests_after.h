#pragma once
// A check-in or a walk-in finishes only once the guests window it opens is closed.

#include "core/overlay/overlay.h"

#include <QTest>
#include <QWidget>

// Waits for the guests window over `root` and closes it; false when none opened.
inline bool closeGuestsWindow(QWidget &root)
{
    QWidget *guests = nullptr;
    if (!QTest::qWaitFor([&] { return (guests = root.findChild<QWidget *>(QStringLiteral("guests-window"))) != nullptr; }))
        return false;
    Overlay::close(guests);
    return true;
}
