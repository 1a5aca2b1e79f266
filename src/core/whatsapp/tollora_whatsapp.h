#pragma once
// The chat with Tollora's support number (a setting of the build) on WhatsApp.

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;
struct Ctx;

namespace TolloraWhatsApp {

// The click-to-chat link to the support number with `text`.
QUrl link(const QString &text);
// Opens the support chat; when it does not open and `context` is still on screen, an error
// toast names the number. Never throws.
QCoro::Task<> open(ProviderContainer &container, QWidget *context, QString text);

// "Hi Tollora, I need help with my hotel app.", the help a desk asks for on the support chat.
QString helpMessage(const Ctx &ctx);

// The support number as people read it: "+91 98765 43210".
QString shownNumber();
// "WhatsApp did not open. Message us on +91 98765 43210.", for every screen whose chat did not open.
QString notOpened(const Ctx &ctx);

} // namespace TolloraWhatsApp
