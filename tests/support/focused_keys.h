#pragma once
// Keys as a person sends them: each to the widget that holds the focus at that moment, so a test
// types where the keyboard really is, not into the box it means.

#include <QApplication>
#include <QTest>
#include <QWidget>

// False when nothing holds the focus.
inline bool pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

inline bool typeOnFocus(const QString &text)
{
    for (const QChar letter : text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClicks(focus, QString(letter));
    }
    return true;
}
