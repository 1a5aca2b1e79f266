#pragma once
// Painted controls tell screen readers (and tests walking the accessibility tree) what they are;
// their name is the widget's accessibleName.

#include <QAccessible>

#include <functional>

class QWidget;

void setAccessibleRole(QWidget *widget, QAccessible::Role role);
// With a press: screen readers can also press it, as they press any button.
void setAccessibleRole(QWidget *widget, QAccessible::Role role, std::function<void()> press);
