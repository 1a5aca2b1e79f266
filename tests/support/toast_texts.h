#pragma once
// What the toasts over a window say, for tests of the screens that show them.

#include <QStringList>

class QWidget;

QStringList toastTexts(const QWidget &window);
