#pragma once
// The help button's menu: a painted pop-up under its anchor, over the window's root view. A
// click outside, Esc, a resize of the window or a change of language closes it; Up and Down move
// between its entries. It deletes itself once closed.

#include "core/widgets/brand/themed_color.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class HelpMenu final : public QWidget {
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

    static constexpr qreal radius = 18;
    static constexpr int verticalPadding = 8;
    static constexpr int minWidth = 112;
    // Kept clear of the window's edges.
    static constexpr int edgeMargin = 8;
    static constexpr int gapBelowAnchor = 4;

    // Opens under `anchor`; `name` is what screen readers call the menu.
    HelpMenu(QWidget *anchor, const QString &name, const QList<Entry> &entries);

    // Closes the menu; the focus goes back to the anchor when it was inside.
    void dismiss();

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    bool handleKey(int key);
    void moveFocus(int step);

    QPointer<QWidget> anchor;
    QList<QWidget *> entries;
};
