#pragma once
// Painted controls tell screen readers (and tests walking the accessibility tree) what they are;
// their name is the widget's accessibleName.

#include <QAccessible>

#include <functional>

class QKeyEvent;
class QWidget;

// Space, Return or Enter, not held down: the keys that press the control with the focus.
bool pressesByKey(const QKeyEvent *event);

void setAccessibleRole(QWidget *widget, QAccessible::Role role);
// With a press: screen readers can also press it, as they press any button.
void setAccessibleRole(QWidget *widget, QAccessible::Role role, std::function<void()> press);
