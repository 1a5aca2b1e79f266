#include "stock_windows_language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

void speakStockWindowsIn(Language language)
{
    // Held by the application while Bengali is chosen; a translator leaves the application as it
    // is deleted.
    static QPointer<QTranslator> bengali;
    if ((language == Language::Bn) == !bengali.isNull())
        return;
    if (bengali) {
        delete bengali;
        return;
    }
    bengali = new QTranslator(QCoreApplication::instance());
    if (!bengali->load(QStringLiteral(":/l10n/qt_bn.qm")))
        qWarning("The Bengali words of Qt's windows are missing; those windows show in English.");
    QCoreApplication::installTranslator(bengali);
}
