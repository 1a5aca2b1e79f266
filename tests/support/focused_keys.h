#pragma once
// Keys as a person sends them: each to the widget that holds the focus at that moment, so a test
// types where the keyboard really is, not into the box it means. Between two keys the program
// handles what is waiting, as it does between a person's keystrokes: a redraw a key brought runs
// before the next key lands.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

// Clicks into `box` once it shows, in its window made active, as a person starts typing there;
// true when the box (or the editor inside it) holds the focus after the click.
inline bool clickInto(QWidget *box)
{
    if (!box || !QTest::qWaitFor([box] { return box->isVisible(); }))
        return false;
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

// False when nothing holds the focus.
inline bool pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

inline bool typeOnFocus(const QString &text)
{
    for (const QChar letter : text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        // A letter beyond ASCII (a Bengali digit) has no key code: it comes as the key's text alone.
        if (letter.unicode() > 127)
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        else
            QTest::keyClicks(focus, QString(letter));
        QCoreApplication::processEvents();
    }
    return true;
}

// Types `text` into `box` as a person does: a click into it, what it holds selected and typed
// over key by key. True when every key landed where the focus was.
inline bool typeInto(QWidget *box, const QString &text)
{
    return clickInto(box) && pressOnFocus(Qt::Key_A, Qt::ControlModifier) && typeOnFocus(text);
}

// Types `text` after what `box` holds, as a person clicking into it and going to its end.
inline bool appendInto(QWidget *box, const QString &text)
{
    return clickInto(box) && pressOnFocus(Qt::Key_End, Qt::ControlModifier) && typeOnFocus(text);
}
