/*
 * Defers the signal through a zero timer, which dies with the gate.
 */
#include "settled_value.h"

#include <QTimer>

void SettleGate::openSoon()
{
    QTimer::singleShot(0, this, [this] { Q_EMIT opened(); });
}
