/*
 * Stacks the title row and then the children, in the order given, in one column; the column itself
 * adds no margin at the sides.
 */
#include "help_simple_dialog.h"

#include <QVBoxLayout>

HelpSimpleDialog::HelpSimpleDialog(
    ProviderContainer &container, const QString &slug, QWidget *title, QList<QWidget *> children, QWidget *parent)
    : HelpDialog(slug, title, parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(titleRow(container, { side, side, side, 0 }));
    column->addSpacing(12);
    for (QWidget *child : children)
        column->addWidget(child);
}
