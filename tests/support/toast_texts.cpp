/*
 * Finds toasts by object name at any depth and reads their accessible names.
 */
#include "toast_texts.h"

#include <QWidget>

QStringList toastTexts(const QWidget &window)
{
    QStringList texts;
    for (const QWidget *toast : window.findChildren<QWidget *>(QStringLiteral("toast")))
        texts << toast->accessibleName();
    return texts;
}
