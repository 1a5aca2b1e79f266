/*
 * Builds the dialog once, in its constructor, as one column: icon, title row, content, actions,
 * leaving out the parts that are absent. The title row's margins depend on its neighbours, so the
 * gaps stay even whichever parts are given.
 */
#include "help_alert_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

HelpAlertDialog::HelpAlertDialog(ProviderContainer &container, HelpAlertParts parts, QWidget *parent)
    : HelpDialog(parts.slug, parts.title, parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (parts.icon) {
        auto *iconRow = new QHBoxLayout;
        iconRow->setContentsMargins(side, side, side, 16);
        iconRow->addWidget(parts.icon, 0, Qt::AlignHCenter);
        column->addLayout(iconRow);
    }
    // Under an icon the top margin is 0, as the icon row already leaves 16; without one it is 24.
    // The bottom is 0 when content follows with its own 16, else 20.
    column->addWidget(titleRow(container, { side, parts.icon ? 0 : side, side, parts.content ? 0 : 20 }));
    if (parts.content) {
        auto *contentRow = new QVBoxLayout;
        contentRow->setContentsMargins(side, 16, side, side);
        contentRow->addWidget(parts.content);
        column->addLayout(contentRow);
    }
    if (!parts.actions.isEmpty()) {
        auto *actionRow = new QHBoxLayout;
        actionRow->setContentsMargins(side, 0, side, side);
        actionRow->setSpacing(actionGap);
        actionRow->addStretch(1);
        for (QWidget *action : parts.actions)
            actionRow->addWidget(action, 0, Qt::AlignVCenter);
        column->addLayout(actionRow);
    }
}
