#include "kept_focus.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

QTextCursor textCursorOf(QWidget *widget)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->textCursor();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return rich->textCursor();
    return {};
}

void setTextCursorOf(QWidget *widget, const QTextCursor &cursor)
{
    if (cursor.isNull())
        return;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        plain->setTextCursor(cursor);
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        rich->setTextCursor(cursor);
}

QList<QWidget *> boxesBetween(QWidget *widget, const QWidget *root)
{
    QList<QWidget *> chain;
    for (QWidget *box = widget; box && box != root; box = box->parentWidget())
        chain.prepend(box);
    return chain;
}

// Hidden on purpose, not just placed and waiting for Qt to show it.
bool hiddenOnPurpose(const QWidget *box) { return box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// True when `widget` stands in `root` and nothing between them is hidden on purpose.
bool placedIn(QWidget *widget, const QWidget *root)
{
    const QList<QWidget *> chain = boxesBetween(widget, root);
    return root->isAncestorOf(widget) && std::none_of(chain.cbegin(), chain.cend(), hiddenOnPurpose);
}

// Shows the boxes between `widget` and `root` that a layout has placed but not shown yet: Qt
// shows them only once the events waiting are handled, and a hidden box cannot take the focus.
void showPlacedBoxes(QWidget *widget, const QWidget *root)
{
    for (QWidget *box : boxesBetween(widget, root))
        if (box->isHidden())
            box->show();
}

} // namespace

KeptFocus::KeptFocus(QWidget *root)
    : root(root)
{
    // The window's focus, which it holds even while another window is active.
    QWidget *focus = root ? root->window()->focusWidget() : nullptr;
    if (!focus || focus == root || !root->isAncestorOf(focus))
        return;
    captured = true;
    focused = focus;
    name = focus->objectName();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        line = { edit->cursorPosition(), edit->selectionStart(), int(edit->selectedText().size()) };
    text = textCursorOf(focus);
    root->setFocus(Qt::OtherFocusReason);
}

KeptFocus::~KeptFocus() { giveBack(); }

QWidget *KeptFocus::successor() const
{
    if (focused && placedIn(focused, root))
        return focused;
    if (name.isEmpty())
        return nullptr;
    // A control built again in the redraw goes by the same name.
    const QList<QWidget *> named = root->findChildren<QWidget *>(name);
    const auto standing = std::find_if(named.cbegin(), named.cend(), [this](QWidget *widget) { return placedIn(widget, root); });
    return standing == named.cend() ? nullptr : *standing;
}

void KeptFocus::giveBack() const
{
    if (!root || !captured)
        return;
    QWidget *control = successor();
    // A control the redraw took away or turned off leaves the keyboard on the view, never on
    // nothing: Tab goes on from there.
    if (!control || !control->isEnabled())
        return;
    showPlacedBoxes(control, root);
    control->setFocus(Qt::OtherFocusReason);
    if (control != focused)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const int length = int(edit->text().size());
        if (line.selectionStart >= 0 && line.selectionStart + line.selectionLength <= length) {
            // The caret stays at the end of the selection it stood at.
            if (line.cursor == line.selectionStart)
                edit->setSelection(line.selectionStart + line.selectionLength, -line.selectionLength);
            else
                edit->setSelection(line.selectionStart, line.selectionLength);
        } else {
            edit->setCursorPosition(std::min(line.cursor, length));
        }
    }
    setTextCursorOf(control, text);
}
