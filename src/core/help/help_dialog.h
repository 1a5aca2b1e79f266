#pragma once
// What the help dialogs share: a title row with the guide's help icon at its end, and the
// looks of a dialog's title and text for the views callers put in.

#include "core/widgets/controls/text_look.h"

#include <QMargins>
#include <QWidget>

class ProviderContainer;

class HelpDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr TextLook titleLook { .size = 24, .weight = QFont::Normal, .lineHeight = 1.33 };
    static constexpr TextLook contentLook { .size = 14.5, .weight = QFont::Normal, .lineHeight = 1.45 };
    // The card's inner margin at its sides.
    static constexpr int side = 24;
    static constexpr int gapBeforeIcon = 8;
    static constexpr int maxWidth = 560;

    QString slug() const { return guide; }

protected:
    HelpDialog(const QString &slug, QWidget *title, QWidget *parent);

    // The title filling the width, 8 of space and the help icon, aligned at the top.
    QWidget *titleRow(ProviderContainer &container, QMargins margins) const;
    // Screen readers call the dialog by its title.
    void showEvent(QShowEvent *event) override;

private:
    QString guide;
    QWidget *title;
};
