/*
 * Catches context-menu events through a filter on the application and answers those meant for a
 * text editor with a menu of its own. The filter finds the editor and asks menuFor, which reads
 * the editor's state into Entries and pairs it with the calls in Actions. build then turns both
 * into a QMenu, which the filter pops up at the event's position. The enabled flags are a snapshot
 * from the moment the menu is built.
 */
#include "edit_menu.h"

#include "core/format/l10n_x.h"
#include "core/theme/app_fonts.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Each arg() call fills the lowest numbers still open, so the calls must keep this order: three
// colours take %1 to %3, then radius, families and pixel size take %4 to %6, and the last two
// colours %7 and %8. The families are joined with quotes inside the sheet's own quotes, so A and B
// come out as "A", "B".
QString menuSheet(const TolloraColors &c)
{
    const QFont font = AppFonts::text(MenuLook::textSize);
    return u"QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; padding: 8px;"
           " font-family: \"%5\"; font-size: %6px; }\n"
           "QMenu::item { padding: 8px 16px; border-radius: 8px; }\n"
           "QMenu::item:selected { background: %7; }\n"
           "QMenu::item:disabled { color: %8; }\n"
           "QMenu::separator { height: 1px; background: %3; margin: 6px 8px; }\n"_s
        .arg(cssColor(c.surface), cssColor(c.ink), cssColor(c.line))
        .arg(MenuLook::radius)
        .arg(font.families().join(u"\", \""_s))
        .arg(font.pixelSize())
        .arg(cssColor(c.barHover), cssColor(c.muted));
}

// Both entriesOf overloads fill this by position, so a changed field order must be carried into
// them; all fields are bool and the compiler would not notice.
struct Entries {
    bool undo, redo, cut, copy, paste, remove, selectAll;
};

bool clipboardHasText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

Entries entriesOf(const QLineEdit *line)
{
    const bool writable = !line->isReadOnly();
    // A field that masks its text offers neither Cut nor Copy, while Paste and Delete stay
    // available because they reveal nothing.
    const bool shown = line->echoMode() == QLineEdit::Normal;
    const bool selected = line->hasSelectedText();
    // Select all goes grey once the whole text is selected, as well as on an empty field.
    return { line->isUndoAvailable() && writable, line->isRedoAvailable() && writable, selected && writable && shown,
        selected && shown, writable && clipboardHasText(), selected && writable,
        !line->text().isEmpty() && line->selectedText() != line->text() };
}

Entries entriesOf(const QPlainTextEdit *edit)
{
    const bool writable = !edit->isReadOnly();
    const bool selected = edit->textCursor().hasSelection();
    const QTextDocument *document = edit->document();
    // Here a document that is not empty is enough for Select all, even when it is already selected
    // whole; comparing would mean copying out the full text.
    return { document->isUndoAvailable() && writable, document->isRedoAvailable() && writable, selected && writable,
        selected, writable && edit->canPaste(), selected && writable, !document->isEmpty() };
}

// Same order as Entries, since menuFor fills this by position too.
struct Actions {
    std::function<void()> undo, redo, cut, copy, paste, remove, selectAll;
};

// The editor becomes the menu's parent, so the menu dies with it and the actions' bare editor
// pointers do not outlive their target.
QMenu *build(QWidget *editor, const Entries &on, const Actions &run)
{
    const Ctx &ctx = Ctx::of(editor);
    auto *menu = new QMenu(editor);
    menu->setObjectName(u"edit-menu"_s);
    // Round corners need the window's own transparency.
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setWindowFlag(Qt::FramelessWindowHint);
    menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    menu->setStyleSheet(menuSheet(ctx.colors));
    auto add = [&](const QString &en, const QString &bn, bool enabled, const std::function<void()> &action) {
        QAction *entry = menu->addAction(tr2(ctx, en, bn), action);
        entry->setEnabled(enabled);
    };
    add(u"Undo"_s, u"পূর্বাবস্থায় ফেরান"_s, on.undo, run.undo);
    add(u"Redo"_s, u"আবার করুন"_s, on.redo, run.redo);
    menu->addSeparator();
    add(u"Cut"_s, u"কাটুন"_s, on.cut, run.cut);
    add(u"Copy"_s, u"কপি করুন"_s, on.copy, run.copy);
    add(u"Paste"_s, u"পেস্ট করুন"_s, on.paste, run.paste);
    add(u"Delete"_s, u"মুছুন"_s, on.remove, run.remove);
    menu->addSeparator();
    add(u"Select all"_s, u"সব বেছে নিন"_s, on.selectAll, run.selectAll);
    return menu;
}

class Catcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
            return false;
        // A plain-text editor gets the request on its viewport.
        auto *widget = static_cast<QWidget *>(watched);
        // A request from the keyboard can reach the editor itself, in which case the widget is
        // used as it is. The cast also takes a null parent, so a top-level widget passes through
        // here unharmed.
        QWidget *editor = qobject_cast<QPlainTextEdit *>(widget->parentWidget()) ? widget->parentWidget() : widget;
        QMenu *menu = EditMenu::menuFor(editor);
        // Returning false leaves other widgets to their own context-menu handling.
        if (!menu)
            return false;
        // popup() returns at once, so the menu has to delete itself on closing; otherwise one
        // would pile up under the editor for each request.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Consuming the event keeps the stock menu from opening as well.
        return true;
    }
};

} // namespace

namespace EditMenu {

void install()
{
    // The static's initialiser runs on the first call alone, so later calls add no second filter.
    // The application object must exist by then, as it is both the filtered object and the
    // filter's parent.
    static const bool installed = [] {
        qApp->installEventFilter(new Catcher(qApp));
        return true;
    }();
    Q_UNUSED(installed)
}

QMenu *menuFor(QWidget *editor)
{
    // del() without a selection would remove the character after the cursor, but its entry is
    // enabled only with a selection.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return build(line, entriesOf(line),
            { [line] { line->undo(); }, [line] { line->redo(); }, [line] { line->cut(); }, [line] { line->copy(); },
                [line] { line->paste(); }, [line] { line->del(); }, [line] { line->selectAll(); } });
    // textCursor() returns a copy, yet removing through it edits the shared document, so it need
    // not be set back.
    if (auto *edit = qobject_cast<QPlainTextEdit *>(editor))
        return build(edit, entriesOf(edit),
            { [edit] { edit->undo(); }, [edit] { edit->redo(); }, [edit] { edit->cut(); }, [edit] { edit->copy(); },
                [edit] { edit->paste(); }, [edit] { edit->textCursor().removeSelectedText(); },
                [edit] { edit->selectAll(); } });
    return nullptr;
}

} // namespace EditMenu
