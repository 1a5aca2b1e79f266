#pragma once
// The test sign-in sheet: an e-mail address and a name for the service's test sign-in, offered
// only where the service allows it. A plain header: it carries QCoro tasks.

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

struct DevSignInAnswer {
    QString email;
    QString name;
};

// The test address the sheet starts with.
inline const QString devTestEmail = QStringLiteral("platform.owner@tollora.example");
inline const QString devTestName = QStringLiteral("Platform Owner");

// Opens the sheet over the window of `context`; the answers, trimmed, when "Test sign-in" was
// pressed, none when the sheet was dismissed.
QCoro::Task<std::optional<DevSignInAnswer>> askDevSignIn(QWidget *context);
