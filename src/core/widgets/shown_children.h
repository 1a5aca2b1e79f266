#pragma once
// What screen readers see under a view: only the children shown. A view kept hidden until it is
// needed ("No hotel matches that.", a loader) stays off the accessibility tree meanwhile, and so
// does what an open panel covers.

#include <QAccessibleWidget>

class ShownChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// Once for the program: plain container views list only their shown children.
void installShownChildren();
