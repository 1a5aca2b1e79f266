#pragma once
// The keyboard's place inside a view across a redraw. A redraw that moves a kept input into a new
// box hides it for a moment, and Qt hands the focus to the next control; this notes the input,
// its caret and its selection first and gives all three back once the redraw is done, before any
// further key is handled.

#include <QPointer>
#include <QString>
#include <QTextCursor>

class QWidget;

class KeptFocus {
public:
    // Notes where the keyboard stands inside `root`, and holds it on `root` while the redraw runs,
    // so no other control takes it meanwhile.
    explicit KeptFocus(QWidget *root);
    // Gives the focus back to the control that held it when it still stands in `root`, shown and
    // on, else to the control of its name the redraw built: the boxes the redraw put it in are
    // shown first, so it can take the focus at once.
    ~KeptFocus();

    KeptFocus(const KeptFocus &) = delete;
    KeptFocus &operator=(const KeptFocus &) = delete;

private:
    struct LineCaret {
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    QWidget *successor() const;
    void giveBack() const;

    QPointer<QWidget> root;
    bool captured = false;
    QPointer<QWidget> focused;
    QString name;
    LineCaret line;
    QTextCursor text;
};
