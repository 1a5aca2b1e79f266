#pragma once
// A widget as assistive technology sees it.

#include <QAccessible>
#include <QWidget>

inline QAccessibleInterface *accessible(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }
