#pragma once
// Reading and typing into the command palette open over a window.

#include "features/shell/command_palette/command_palette_panel.h"
#include "palette_labels.h"
#include "shoot.h"

#include <QLineEdit>
#include <QTest>

struct PaletteProbe {
    const QWidget *over;

    // The first palette open over the window.
    CommandPalettePanel *panel() const { return over->findChild<CommandPalettePanel *>(); }
    QLineEdit *query() const { return panel()->findChild<QLineEdit *>(QStringLiteral("palette_query")); }
    QString selectedLabel() const { return panel()->rows().at(panel()->selectedRow()).item.label; }

    void type(const QString &text) const
    {
        QTest::keyClicks(query(), text);
        settle();
    }
    void press(Qt::Key key) const
    {
        QTest::keyClick(query(), key);
        settle();
    }
};
