#pragma once
// An alert dialog whose title ends in the guide's help icon: an optional icon over the title,
// the content, and the actions aligned to the end. Open it with showHelpDialog; its actions
// close it with Overlay::close.

#include "core/help/help_dialog.h"

#include <QList>

struct HelpAlertParts {
    QString slug;
    // Optional, centred over the title.
    QWidget *icon = nullptr;
    QWidget *title = nullptr;
    QWidget *content = nullptr;
    QList<QWidget *> actions;
};

class HelpAlertDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int actionGap = 8;

    // `container` outlives the dialog.
    HelpAlertDialog(ProviderContainer &container, HelpAlertParts parts, QWidget *parent = nullptr);
};
