/*
 * Keeps widgets by key so a column can be rebuilt around them without making them again. control
 * finds or makes one, refill swaps the column's contents and moves dropped controls to home, and
 * showPlaced then shows those parented elsewhere and hides those at home. The pointers are
 * guarded, so a control that was destroyed reads as null and control makes a new one.
 */
#include "kept_controls.h"

#include "core/widgets/form/setup_input.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

KeptControls::KeptControls(QWidget *home)
    : home(home)
{
}

QWidget *KeptControls::control(const QString &key, const std::function<QWidget *()> &make, QWidget *maker)
{
    if (QWidget *known = find(key))
        return known;
    QWidget *made = make();
    if (!made->parentWidget()) {
        // Made where it stays: Qt styles a widget again each time it moves under the root's sheet.
        made->setParent(maker ? maker : home.data());
        made->hide();
    }
    // An input's key names its inner editor.
    if (made->objectName().isEmpty() && !dynamic_cast<SetupInput *>(made))
        made->setObjectName(key);
    insert(key, made);
    return made;
}

void KeptControls::insert(const QString &key, QWidget *control) { controls.insert(key, control); }

QWidget *KeptControls::find(const QString &key) const { return controls.value(key); }

bool KeptControls::holds(const QWidget *widget) const
{
    return std::any_of(controls.cbegin(), controls.cend(), [widget](const QPointer<QWidget> &held) { return held == widget; });
}

void KeptControls::refill(QBoxLayout *column, const QList<QWidget *> &views)
{
    QList<QWidget *> keptBefore;
    while (QLayoutItem *item = column->takeAt(0)) {
        QWidget *widget = item->widget();
        // Deleting the layout item leaves its widget alive, still a child of its parent.
        delete item;
        if (!widget)
            continue;
        if (holds(widget)) {
            keptBefore.append(widget);
            continue;
        }
        // A discarded view may contain held controls, which would be destroyed with it unless they
        // move to home first.
        for (const QPointer<QWidget> &held : std::as_const(controls))
            if (held && widget->isAncestorOf(held))
                held->setParent(home);
        widget->hide();
        widget->deleteLater();
    }
    for (QWidget *view : views)
        column->addWidget(view);
    // A control that is also among the new views keeps its parent here, since setParent would hide
    // it.
    for (QWidget *widget : std::as_const(keptBefore))
        if (!views.contains(widget))
            widget->setParent(home);
}

void KeptControls::showPlaced() const
{
    for (const QPointer<QWidget> &held : controls)
        if (held && held->parentWidget())
            held->setVisible(held->parentWidget() != home);
}
