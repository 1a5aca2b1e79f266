#pragma once
// Painted controls tell screen readers (and tests walking the accessibility tree) what they are;
// their name is the widget's accessibleName.

#include <QAccessible>

class QWidget;

void setAccessibleRole(QWidget *widget, QAccessible::Role role);
