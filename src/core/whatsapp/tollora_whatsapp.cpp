/*
 * Builds the support link and the words around it from one configured number, and opens the chat.
 * The country code is put in front here, both for the link and for display, so the setting has to
 * hold the mobile without it.
 */
#include "tollora_whatsapp.h"

#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_url.h"
#include "core/whatsapp/whatsapp_links.h"
#include "core/widgets/toast.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace TolloraWhatsApp {

QUrl link(const QString &text)
{
    return WhatsAppLinks::clickToChat(WhatsAppLinks::countryCode + AppConfig::supportWhatsApp(), text);
}

QCoro::Task<> open(ProviderContainer &container, QWidget *context, QString text)
{
    // The widget may be destroyed while the opening is awaited; the pointer is then null and the
    // toast is skipped.
    const QPointer<QWidget> screen(context);
    auto opening = openUrl(container, link(text));
    if (co_await opening)
        co_return;
    if (screen && screen->isVisible())
        Toast::show(screen, notOpened(Ctx::of(screen)), true);
}

QString helpMessage(const Ctx &ctx)
{
    return tr2(ctx, u"Hi Tollora, I need help with my hotel app."_s, u"নমস্কার Tollora, হোটেলের অ্যাপে সাহায্য লাগবে।"_s);
}

QString shownNumber()
{
    const QString digits = AppConfig::supportWhatsApp();
    // Splits after the fifth digit, so "9876543210" reads "+91 98765 43210".
    return u"+"_s + WhatsAppLinks::countryCode + u' ' + digits.left(5) + u' ' + digits.mid(5);
}

QString notOpened(const Ctx &ctx)
{
    const QString number = shownNumber();
    return tr2(ctx, u"WhatsApp did not open. Message us on "_s + number + u'.',
        u"হোয়াটসঅ্যাপ খুলল না। "_s + number + u" নম্বরে মেসেজ করুন।"_s);
}

} // namespace TolloraWhatsApp
