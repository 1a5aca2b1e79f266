#pragma once
// A simple dialog (a title and a column of choices, scrolling when long) whose title ends in the
// guide's help icon. Open it with showHelpDialog; a choice closes it with Overlay::close.

#include "core/help/help_dialog.h"

#include <QList>

class HelpSimpleDialog final : public HelpDialog {
    Q_OBJECT
public:
    // `container` outlives the dialog.
    HelpSimpleDialog(ProviderContainer &container, const QString &slug, QWidget *title, QList<QWidget *> children,
        QWidget *parent = nullptr);
};
