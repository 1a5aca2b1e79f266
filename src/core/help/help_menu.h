#pragma once
// The help button's menu: a pop-up under its anchor (PopupMenu) with one entry per way to get
// help, each an icon and a line of text.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/popup_menu.h"

#include <QList>

#include <functional>

class HelpMenu final : public PopupMenu {
    Q_OBJECT
public:
    struct Entry {
        // The entry's object name.
        QString key;
        // A Material Icons name, drawn at iconSize.
        QString icon;
        ThemedColor iconColor = &TolloraColors::ink;
        QString text;
        // Run once the menu has closed.
        std::function<void()> action;
    };

    static constexpr int minWidth = 112;
    static constexpr int gapBelowAnchor = 4;

    // Opens under `anchor`; `name` is what screen readers call the menu.
    HelpMenu(QWidget *anchor, const QString &name, const QList<Entry> &entries);
};
