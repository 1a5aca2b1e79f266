#pragma once
// Checks a shown screen as a keyboard user and a screen reader meet it. Each returns the faults
// found, one line each, empty when there are none.

#include <QStringList>

class QWidget;

// Over the accessibility tree under `root`: a control that takes focus or a press without a role
// or a name, a text field without a name, a stepper without a value, a button-like control
// without a press action.
QStringList accessFaults(QWidget *root);
// The controls Tab should reach under `scope`: shown, enabled and taking Tab (a view that takes
// focus only to hold keys takes it by click or code, and is none).
QList<QWidget *> tabStops(QWidget *scope);
// Presses Tab from the first stop under `scope`: every stop is reached once, focus never leaves
// `scope`, and after the last stop it comes back to the first.
QStringList tabWalkFaults(QWidget *scope);
// For a column of rows (a phone sheet): Tab from the first stop under `scope` brings each control
// into sight and never goes back up to a row above the one it leaves.
QStringList readingOrderFaults(QWidget *scope);
