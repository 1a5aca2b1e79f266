#include "help_simple_dialog.h"

#include "core/widgets/fit_scroll.h"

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
    // A long list of choices scrolls under the title rather than running off the window.
    auto *choices = new QWidget;
    auto *list = new QVBoxLayout(choices);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (QWidget *child : children)
        list->addWidget(child);
    column->addWidget(new FitScroll(choices), 1);
}
