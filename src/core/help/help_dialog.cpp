/*
 * Keeps the guide's slug and the title view for the derived dialogs, whose constructors call
 * titleRow to place them. The title's accessible name is copied only when the dialog is shown, so
 * one set after construction still counts.
 */
#include "help_dialog.h"

#include "core/help/help_icon.h"
#include "core/widgets/accessible_role.h"

#include <QHBoxLayout>

HelpDialog::HelpDialog(const QString &slug, QWidget *title, QWidget *parent)
    : QWidget(parent)
    , guide(slug)
    , title(title)
{
    setAccessibleRole(this, QAccessible::Dialog);
}

QWidget *HelpDialog::titleRow(ProviderContainer &container, QMargins margins) const
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(margins);
    row->setSpacing(gapBeforeIcon);
    if (title)
        row->addWidget(title, 1, Qt::AlignTop);
    row->addWidget(new HelpIcon(container, guide), 0, Qt::AlignTop | Qt::AlignRight);
    return box;
}

void HelpDialog::showEvent(QShowEvent *event)
{
    // A name the dialog already has is kept.
    if (title && accessibleName().isEmpty())
        setAccessibleName(title->accessibleName());
    QWidget::showEvent(event);
}
