/*
 * Runs a panel's submit action from Enter or the main button, one run at a time. A filter on the
 * whole application catches Enter, takesEnter decides whether the key belongs to this panel, and
 * submit starts the coroutine that marks the panel busy, awaits the action and shows a failure in
 * the error box. While busy, the panel refuses both another submit and a close.
 */
#include "panel_submit.h"

#include "busy_button.h"
#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/theme/ctx.h"
#include "notes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

bool isSubmitKey(const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, which is dropped here so it counts;
    // Shift+Enter or Ctrl+Enter does not.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    return enter && held == Qt::NoModifier;
}

SubmitPanel::SubmitPanel(SubmitAction action, QWidget *parent)
    : QWidget(parent)
    , action(std::move(action))
    , error(new DangerBox({}, {}))
{
    error->hide();
    // The parameter of the same name has been moved from, so the member is tested.
    if (this->action) {
        // Taken as the panel opens, so Enter works at once; Tab goes to its fields, not to it.
        setFocusPolicy(Qt::ClickFocus);
        qApp->installEventFilter(this);
    }
}

SubmitPanel::~SubmitPanel()
{
    // The box is made without a parent and a layout gives it one; if none did, nothing else would
    // delete it.
    if (!error->parent())
        delete error;
}

QString SubmitPanel::errorShown() const { return error->isHidden() ? QString() : error->text(); }

void SubmitPanel::setMainButton(QWidget *button)
{
    // Null for another kind of widget, which then shows no busy state. A button with its own press
    // action keeps it.
    mainButton = dynamic_cast<BusyButton *>(button);
    if (mainButton && action && !mainButton->hasOnPressed())
        mainButton->setOnPressed([this] { submit(); });
}

void SubmitPanel::submit()
{
    if (busy || !action)
        return;
    // The task starts at once and goes on by itself although its handle is dropped.
    run();
}

QCoro::Task<> SubmitPanel::run()
{
    // The panel may be deleted while the action is awaited, so after that point no member is
    // touched before this is checked.
    const Alive alive(this);
    setBusy(true);
    error->hide();
    QString failure;
    try {
        co_await action();
    } catch (const std::exception &e) {
        failure = alive ? errorText(Ctx::of(this), e) : QString();
    } catch (...) {
        failure = alive ? errorText(Ctx::of(this), QString()) : QString();
    }
    if (!alive)
        co_return;
    setBusy(false);
    if (!failure.isEmpty()) {
        error->setText(failure);
        error->show();
    }
}

void SubmitPanel::setBusy(bool value)
{
    busy = value;
    if (mainButton)
        mainButton->setBusy(value);
}

void SubmitPanel::closeEvent(QCloseEvent *event) { event->setAccepted(!busy); }

void SubmitPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A field that took the focus as it showed keeps it (the window's, active or not yet).
    if (action && !isAncestorOf(window()->focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

bool SubmitPanel::takesEnter(QObject *receiver, const QKeyEvent *key) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!enterSubmits || !widget || (widget != this && !isAncestorOf(widget)) || !isSubmitKey(key))
        return false;
    // A multi-line field makes a new line.
    for (QWidget *up = widget; up && up != this; up = up->parentWidget()) {
        // Checked on each box upward, as the key may reach a child of the field. A read-only field
        // does not hold Enter back.
        if (auto *text = qobject_cast<QPlainTextEdit *>(up); text && !text->isReadOnly())
            return false;
        if (auto *text = qobject_cast<QTextEdit *>(up); text && !text->isReadOnly())
            return false;
    }
    return true;
}

bool SubmitPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && takesEnter(watched, static_cast<QKeyEvent *>(event))) {
        submit();
        // The key is used up even when submit ignores it because a run is under way, so a focused
        // button does not get it either.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
