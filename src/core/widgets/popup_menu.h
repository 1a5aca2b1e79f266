#pragma once
// A painted pop-up under its anchor (above it when only there it fits), over the window's root view: the rows it is given on the
// surface colour, rounded, with a soft shadow, as wide as its widest row within a range. A click
// outside, Esc, a resize of the window, a change of language or the anchor going away closes it;
// Up and Down move between the rows that take focus. It deletes itself once closed.

#include "core/theme/tollora_colors.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class PopupMenu : public QWidget {
    Q_OBJECT
public:
    struct Shape {
        int minWidth = 112;
        int maxWidth = 400;
        // Between the anchor's bottom and the menu's top.
        int gap = 4;
        qreal cornerRadius = 18;
        // The border: a colour of the set at an opacity.
        QColor TolloraColors::*border = &TolloraColors::line;
        qreal borderOpacity = 1;
        bool shadow = true;
    };

    static constexpr qreal radius = 18;
    static constexpr int verticalPadding = 8;
    // Kept clear of the window's edges.
    static constexpr int edgeMargin = 8;

    // Opens under `anchor` with `rows`, which it owns; `name` is what screen readers call it.
    PopupMenu(QWidget *anchor, const QString &name, const QList<QWidget *> &rows, Shape shape);

    // Closes the menu; the focus goes back to the anchor when it was inside.
    void dismiss();
    // Closes the menu holding `row`, then runs `action`: what a chosen row does.
    static void choose(QWidget *row, const std::function<void()> &action);

    QList<QWidget *> rows() const { return rowList; }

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
    QList<QWidget *> rowList;
    Shape shape;
};

// Opens and closes one menu under an anchor.
class MenuToggle {
public:
    // Opens the menu `make` builds under `anchor`, or closes the one open.
    void toggle(const std::function<PopupMenu *()> &make);
    // The menu while it is open; one closed and on its way out counts as none.
    PopupMenu *menu() const;

private:
    QPointer<PopupMenu> open;
};
