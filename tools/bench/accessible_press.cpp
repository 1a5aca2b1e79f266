/*
 * Walks the widget and then its descendants, and stops at the first one whose accessible interface
 * lists the press action.
 */
#include "accessible_press.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

bool pressAccessibly(QWidget *root)
{
    QList<QWidget *> widgets { root };
    widgets << root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Either interface can be null, and such a widget is passed over.
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
        QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
        if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            actions->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}
