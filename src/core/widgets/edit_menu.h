#pragma once
// Text fields' own context menu. The stock one speaks only English here (no Bengali Qt
// translation ships), so every line and plain-text editor gets this one: Undo, Redo, Cut, Copy,
// Paste, Delete and Select all in the app's language, drawn as the pop-up menus are.

class QMenu;
class QWidget;

namespace EditMenu {

// Answers the context-menu request of every text editor of the application; once is enough.
void install();
// The menu for a QLineEdit or QPlainTextEdit, each entry enabled as the editor allows; none for
// any other widget. The caller owns it.
QMenu *menuFor(QWidget *editor);

} // namespace EditMenu
