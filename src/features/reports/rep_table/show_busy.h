#pragma once
// The wait card of a report action: a modal card over the window that neither Esc nor a click
// outside closes, until its caller is done.

#include <QString>

#include <functional>

class QWidget;

// Opens the card over the window of `context` with `message`; the function returned closes
// that card on its first call, whatever else is open by then, and does nothing after.
std::function<void()> showBusy(QWidget *context, const QString &message);
